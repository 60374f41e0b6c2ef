#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MaterialInterface.generated.h"

/** Anything a brush or mesh can be drawn with: a material or an instance of one. Headless, it holds parameters only. */
UCLASS(Abstract, BlueprintType)
class ENGINE_API UMaterialInterface : public UObject
{
	GENERATED_BODY()

public:
	/** The value of a scalar parameter along the instance chain; false when no link sets it. */
	virtual bool GetScalarParameterValue(FName ParameterName, float& OutValue) const;
};
