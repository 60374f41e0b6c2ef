#pragma once

#include "CoreMinimal.h"
#include "WalkingSubMovementMode.generated.h"

/** The variant of walking a character is in, which picks its walking speed. */
UENUM(BlueprintType)
enum class EWalkingSubMovementMode : uint8
{
	None = 0,
	/** Through water: slower, and the player cannot jump. */
	Wading = 1,
};
