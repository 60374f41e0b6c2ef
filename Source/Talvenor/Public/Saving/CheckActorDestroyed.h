#pragma once

#include "CoreMinimal.h"
#include "CheckActorDestroyed.generated.h"

/** Whether a saved level actor is gone for good; for the content. */
UENUM(BlueprintType)
enum class ECheckActorDestroyed : uint8
{
	Destroyed = 0,
	Exist = 1,
};
