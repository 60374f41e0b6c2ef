#pragma once

#include "CoreMinimal.h"

class ACharacter;
class UClass;

/** The demo's combat content, shared by the hero and the enemy. */
namespace DemoCombat
{
	/** The hero's combat component class: spawns the slot's sword and plays the montages it is asked for. */
	UClass* LoadHeroCombatClass();
	/** Binds the attack input to the sword combo. */
	void BindAttackInput(ACharacter* Hero);
	/** The sword the hero's right-hand slot starts with. */
	UClass* LoadSwordClass();
}
