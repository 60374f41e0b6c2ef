#pragma once

#include "CoreMinimal.h"
#include "Components/ComboBoxString.h"
#include "QualitySelector.generated.h"

/** The settings menu's combo box of graphics quality levels; the content fills it and reacts to its selection. */
UCLASS()
class TALVENOR_API UQualitySelector : public UComboBoxString
{
	GENERATED_BODY()

public:
	/** Appends the first QualityLevels of the given names and selects CurrentQualityLevel. */
	UFUNCTION(BlueprintCallable, Category = "Quality")
	void Init(TArray<FText> QualityLevelsNamesOverride, int32 QualityLevels, int32 CurrentQualityLevel);

	/** Appends the first QualityLevels of the built-in names (Low to Cinematic) and selects CurrentQualityLevel. */
	UFUNCTION(BlueprintCallable, Category = "Quality")
	void InitDefaults(int32 QualityLevels, int32 CurrentQualityLevel);
};
