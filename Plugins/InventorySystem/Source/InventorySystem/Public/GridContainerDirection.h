#pragma once

#include "CoreMinimal.h"
#include "GridContainerDirection.generated.h"

/** The order in which a grid walks its cells when it looks for room. */
UENUM(BlueprintType)
enum class EGridContainerDirection : uint8
{
	/** Y first, wrapping at MaxRows; then X. */
	Horizontal,
	/** X first, wrapping at MaxCollumns; then Y. */
	Vertical,
};
