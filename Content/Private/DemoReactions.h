#pragma once

#include "CoreMinimal.h"
#include "Characters/TagedAnimMontage.h"

/** The hero's reaction montages: a stagger when hit from behind and a death for a fall into the void. */
namespace DemoReactions
{
	TArray<FTagedAnimMontage> LoadHeroDamageMontages();
	TArray<FTagedAnimMontage> LoadHeroDeathMontages();
}
