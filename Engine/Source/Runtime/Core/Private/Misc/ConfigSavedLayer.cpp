/*
 * Builds the text of a saved layer by comparing two configs section by section and key by key, and
 * writing the keys whose value lists differ.
 */
#include "Misc/ConfigText.h"
#include "Misc/ConfigTypes.h"
#include "Misc/ConfigWriters.h"

namespace UE::ConfigText
{
FString MakeSavedLayerText(const FConfigFile& Merged, const FConfigFile& DefaultLayer)
{
	TArray<FString> SectionNames;
	for (const auto& Pair : Merged)
	{
		SectionNames.Add(Pair.Key);
	}
	// Sections found only in the default layer are visited too, so that their keys get cleared.
	for (const auto& Pair : DefaultLayer)
	{
		SectionNames.AddUnique(Pair.Key);
	}

	const FConfigSection NoSection;
	FString Text;
	for (const FString& SectionName : SectionNames)
	{
		const FConfigSection* Current = Merged.FindSection(SectionName);
		const FConfigSection* Default = DefaultLayer.FindSection(SectionName);
		TArray<FName> Keys;
		(Current ? Current : &NoSection)->GetKeys(Keys);
		(Default ? Default : &NoSection)->GetKeys(Keys);

		FString Body;
		for (const FName Key : Keys)
		{
			TArray<FConfigValue> Values;
			TArray<FConfigValue> DefaultValues;
			(Current ? Current : &NoSection)->MultiFind(Key, Values);
			(Default ? Default : &NoSection)->MultiFind(Key, DefaultValues);
			// Order counts as a difference. A key missing from Merged has no values here, which
			// leaves just the clearing line.
			if (Values != DefaultValues)
			{
				// Clearing first keeps the default values from mixing with a list of several.
				AppendKeyValues(Body, Key.ToString(), Values, true, TEXT("\n"));
			}
		}
		// A section of the user's own, even an empty one, must exist again after reading back.
		if (!Body.IsEmpty() || !Default)
		{
			Text += TEXT("[") + SectionName + TEXT("]\n") + Body + TEXT("\n");
		}
	}
	return Text;
}
}
