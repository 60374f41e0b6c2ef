#pragma once

#include "CoreMinimal.h"

class ACharacter;
class UClass;
class UClimbingComponent;

/** The demo's climbing content: the hero's climbing component, its handlers and montages, and the walls it climbs. */
namespace DemoClimbing
{
	/** The hero's climbing component class: climbs up onto walls tagged "Climbable", shimmies along "Ledge" walls. */
	UClass* LoadHeroClimbingClass();
	/** The hero's handlers, smoothing, move-handling types and input actions, set on its component's template. */
	void SetUpHeroClimbing(UClimbingComponent* Climbing);
	/** While the hero walks, it looks ahead for something to climb; the climbing component tells the story. */
	void BindClimbing(ACharacter* Hero);
}
