/*
 * Counts native damage-scale calls, and heals by raising MaxHealth itself.
 */
#include "ContentTestTypes.h"

float UContentHero::GetDamageScale_Implementation(FName /*Zone*/)
{
	++NativeCalls;
	return 1.f;
}

void UContentHero::Heal(float Amount)
{
	MaxHealth += Amount;
}
