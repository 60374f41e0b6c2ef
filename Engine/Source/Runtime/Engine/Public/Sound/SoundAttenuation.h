#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SoundAttenuation.generated.h"

/** How a sound fades with distance; only passed through to the recorded play. */
UCLASS(BlueprintType)
class ENGINE_API USoundAttenuation : public UObject
{
	GENERATED_BODY()
};
