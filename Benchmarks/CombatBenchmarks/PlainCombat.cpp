/*
 * Ticks the attacks in a plain combat component's set and deletes them with it.
 */
#include "PlainCombat.h"

FPlainCombatComponent::~FPlainCombatComponent()
{
	for (FPlainAttack* Attack : ActiveAttacks)
	{
		delete Attack;
	}
}

void FPlainCombatComponent::TickComponent(float DeltaTime)
{
	for (FPlainAttack* Attack : ActiveAttacks)
	{
		Attack->Tick(DeltaTime);
	}
}
