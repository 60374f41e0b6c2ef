#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SoundConcurrency.generated.h"

/** How many plays of a sound may overlap; only passed through to the recorded play. */
UCLASS(BlueprintType)
class ENGINE_API USoundConcurrency : public UObject
{
	GENERATED_BODY()
};
