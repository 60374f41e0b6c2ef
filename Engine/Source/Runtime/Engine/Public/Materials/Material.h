#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"
#include "Material.generated.h"

/** A material asset with default scalar parameter values. */
UCLASS(BlueprintType)
class ENGINE_API UMaterial : public UMaterialInterface
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = Material)
	TMap<FName, float> ScalarParameterDefaults;

	//~ Begin UMaterialInterface Interface
	bool GetScalarParameterValue(FName ParameterName, float& OutValue) const override;
	//~ End UMaterialInterface Interface
};
