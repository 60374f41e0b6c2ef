#pragma once

#include "CoreMinimal.h"
#include "ClimbingType.generated.h"

/** The climbing modes a character can be in; None is the only one native code gives a meaning, the rest are keys. */
UENUM(BlueprintType)
enum class EClimbingType : uint8
{
	None,
	ClimbUp,
	Obstacle,
	FreeClimb,
	SnuggleClimb,
	ShimmyClimb,
	Ladder,
};
