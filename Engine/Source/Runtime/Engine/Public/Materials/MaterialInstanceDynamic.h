#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"
#include "MaterialInstanceDynamic.generated.h"

/** A material instance made at run time whose scalar parameters override its parent's. */
UCLASS(BlueprintType)
class ENGINE_API UMaterialInstanceDynamic : public UMaterialInterface
{
	GENERATED_BODY()

public:
	/** A new instance of ParentMaterial (in the transient package when InOuter is null); null without a parent. */
	static UMaterialInstanceDynamic* Create(UMaterialInterface* ParentMaterial, UObject* InOuter, FName Name = NAME_None);

	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	void SetScalarParameterValue(FName ParameterName, float Value);

	/** The instance's value, else the parent's, else 0. */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material", meta = (DisplayName = "Get Scalar Parameter Value"))
	float K2_GetScalarParameterValue(FName ParameterName);

	UMaterialInterface* GetParent() const { return Parent; }

	//~ Begin UMaterialInterface Interface
	bool GetScalarParameterValue(FName ParameterName, float& OutValue) const override;
	//~ End UMaterialInterface Interface

protected:
	UPROPERTY(VisibleAnywhere, Category = MaterialInstance)
	TObjectPtr<UMaterialInterface> Parent;

	UPROPERTY(VisibleAnywhere, Category = MaterialInstance)
	TMap<FName, float> ScalarParameterValues;
};
