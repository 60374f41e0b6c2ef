/*
 * Checks how a quality selector fills its list of options and picks the current one. A table of
 * cases calls Init or InitDefaults on a fresh selector, then compares the option texts read back
 * and the selected index. The level count caps how many names are added, and a current level
 * without a matching option leaves nothing selected.
 */
#include "CoreMinimal.h"
#include "Settings/QualitySelector.h"
#include "UObject/Package.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using ::testing::ElementsAreArray;

namespace
{
	std::vector<std::string> OptionsOf(const UQualitySelector* Selector)
	{
		std::vector<std::string> Options;
		for (int32 Index = 0; Index < Selector->GetOptionCount(); ++Index)
		{
			// Copied into a std::string at once, as the converted text lives only until the end of
			// the statement.
			Options.emplace_back(TCHAR_TO_UTF8(*Selector->GetOptionAtIndex(Index)));
		}
		return Options;
	}

	TArray<FText> Names(std::initializer_list<const TCHAR*> Strings)
	{
		TArray<FText> Texts;
		for (const TCHAR* String : Strings)
		{
			Texts.Add(FText::FromString(String));
		}
		return Texts;
	}
}

// Each call appends at most as many names as it has, then selects the current level if it is an option.
TEST(QualitySelector, InitAndInitDefaultsAppendNamesAndSelectTheCurrentLevel)
{
	const std::vector<std::string> Builtin = {"Low", "Medium", "High", "Epic", "Cinematic"};
	struct FCase
	{
		const char* Name;
		std::function<void(UQualitySelector*)> Fill;
		std::vector<std::string> Options;
		int32 Selected;
	};
	// With 3 levels the indices are 0 to 2, so a current level of 4 selects nothing. A second call
	// appends to the first five names, giving ten, and index 2 is still the first High. Seven
	// levels stop at the five built-in names.
	const FCase Cases[] = {
		{"five levels, current 2", [](UQualitySelector* S) { S->InitDefaults(5, 2); }, Builtin, 2},
		{"three levels, current 4", [](UQualitySelector* S) { S->InitDefaults(3, 4); }, {"Low", "Medium", "High"}, INDEX_NONE},
		{"called twice", [](UQualitySelector* S) { S->InitDefaults(5, 2); S->InitDefaults(5, 2); },
			{"Low", "Medium", "High", "Epic", "Cinematic", "Low", "Medium", "High", "Epic", "Cinematic"}, 2},
		{"seven levels", [](UQualitySelector* S) { S->InitDefaults(7, 0); }, Builtin, 0},
		{"minus one levels", [](UQualitySelector* S) { S->InitDefaults(-1, 0); }, {}, INDEX_NONE},
		{"override names", [](UQualitySelector* S) { S->Init(Names({TEXT("Off"), TEXT("On")}), 5, 1); }, {"Off", "On"}, 1},
		{"override, fewer levels", [](UQualitySelector* S) { S->Init(Names({TEXT("Off"), TEXT("On")}), 1, 1); }, {"Off"}, INDEX_NONE},
		{"override, no names", [](UQualitySelector* S) { S->Init({}, 3, 0); }, {}, INDEX_NONE},
		{"negative current level", [](UQualitySelector* S) { S->InitDefaults(2, -1); }, {"Low", "Medium"}, INDEX_NONE},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UQualitySelector* Selector = NewObject<UQualitySelector>(GetTransientPackage());

		Case.Fill(Selector);

		EXPECT_THAT(OptionsOf(Selector), ElementsAreArray(Case.Options));
		EXPECT_EQ(Selector->GetSelectedIndex(), Case.Selected);
	}
	// There is no fixture to do this, so it waits until the last selector has been read.
	UE::CoreUObject::ShutdownObjectSystem();
}
