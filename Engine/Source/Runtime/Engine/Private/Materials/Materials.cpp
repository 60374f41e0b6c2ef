/*
 * Looks up scalar parameters through a chain of materials: a dynamic instance answers from its own
 * overrides first and then asks its parent, down to the defaults of a UMaterial.
 */
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "UObject/Package.h"

bool UMaterialInterface::GetScalarParameterValue(FName, float&) const
{
	// OutValue is left untouched when nothing is found, here and in the overrides.
	return false;
}

bool UMaterial::GetScalarParameterValue(FName ParameterName, float& OutValue) const
{
	const float* Found = ScalarParameterDefaults.Find(ParameterName);
	if (!Found)
	{
		return false;
	}
	OutValue = *Found;
	return true;
}

UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* ParentMaterial, UObject* InOuter, FName Name)
{
	if (!ParentMaterial)
	{
		return nullptr;
	}
	// Without an outer the instance goes into the transient package, which is never saved.
	UMaterialInstanceDynamic* Instance = NewObject<UMaterialInstanceDynamic>(InOuter ? InOuter : GetTransientPackage(), Name);
	Instance->Parent = ParentMaterial;
	return Instance;
}

void UMaterialInstanceDynamic::SetScalarParameterValue(FName ParameterName, float Value)
{
	ScalarParameterValues.Add(ParameterName, Value);
}

float UMaterialInstanceDynamic::K2_GetScalarParameterValue(FName ParameterName)
{
	float Value = 0.f;
	// The result is ignored, so an unknown parameter reads as 0.
	GetScalarParameterValue(ParameterName, Value);
	return Value;
}

bool UMaterialInstanceDynamic::GetScalarParameterValue(FName ParameterName, float& OutValue) const
{
	if (const float* Found = ScalarParameterValues.Find(ParameterName))
	{
		OutValue = *Found;
		return true;
	}
	// An instance that is its own parent would recurse without end, hence the comparison with
	// this.
	return Parent && Parent != this && Parent->GetScalarParameterValue(ParameterName, OutValue);
}
