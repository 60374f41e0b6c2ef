/*
 * Fills a selector with quality names, lowest first, and selects the current level; InitDefaults
 * supplies five localized names and passes them to Init.
 */
#include "Settings/QualitySelector.h"

#define LOCTEXT_NAMESPACE "Scalability"

void UQualitySelector::Init(TArray<FText> QualityLevelsNamesOverride, int32 QualityLevels, int32 CurrentQualityLevel)
{
	// Stops at the shorter of the two counts: 4 levels with five names add Low to Epic.
	for (int32 Index = 0; Index < QualityLevels && Index < QualityLevelsNamesOverride.Num(); ++Index)
	{
		AddOption(QualityLevelsNamesOverride[Index].ToString());
	}
	SetSelectedIndex(CurrentQualityLevel);
}

void UQualitySelector::InitDefaults(int32 QualityLevels, int32 CurrentQualityLevel)
{
	const TArray<FText> DefaultNames = {
		LOCTEXT("QualityLowLabel", "Low"),
		LOCTEXT("QualityMediumLabel", "Medium"),
		LOCTEXT("QualityHighLabel", "High"),
		LOCTEXT("QualityEpicLabel", "Epic"),
		LOCTEXT("QualityCineLabel", "Cinematic"),
	};
	Init(DefaultNames, QualityLevels, CurrentQualityLevel);
}

#undef LOCTEXT_NAMESPACE
