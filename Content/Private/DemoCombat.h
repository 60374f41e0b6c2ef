#pragma once

#include "CoreMinimal.h"

class ACharacter;
class UClass;

/** The demo's combat content, shared by the hero and the enemy. */
namespace DemoCombat
{
	/** The hero's combat component class: spawns the slot's sword and plays the montages it is asked for. */
	UClass* LoadHeroCombatClass();
	/** Starts the sword combo of the hero's right hand, or queues its next swing during one. */
	void StartSwordCombo(ACharacter* Hero);
	/** The sword the hero's right-hand slot starts with. */
	UClass* LoadSwordClass();
}
