#pragma once

#include "CoreMinimal.h"

class AActor;
class ACharacter;
class UWorld;

/** Loot lying in the level: pickup actors that a character takes into its backpack when it touches them. */
namespace DemoPickup
{
	/** The enemy's loot, dropped where it fell. */
	void DropLoot(UWorld* World, const FVector& Location);
	/** Takes the pickup into the hero's backpack when it is one to use, and removes it from the level. */
	void TryPickUp(ACharacter* Hero, AActor* Touched);
}
