#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "InitialActiveSoundParams.generated.h"

/** Parameters a play starts with; only passed through to the recorded play. */
UCLASS(BlueprintType)
class ENGINE_API UInitialActiveSoundParams : public UObject
{
	GENERATED_BODY()
};
