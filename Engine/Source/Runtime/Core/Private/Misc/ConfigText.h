#pragma once

#include "CoreMinimal.h"

struct FConfigValue;
class FConfigSection;

// The ini line grammar shared by the reader and the writers, so that whatever is written
// reads back the same.
namespace UE::ConfigText
{
	// Longer lines are skipped when read and refused when set.
	inline constexpr int32 MaxLineLength = 65536;

	// Not empty, shorter than an FName may be, no control characters, no '=', no surrounding
	// whitespace and no leading character that would make the line a comment, header or operator.
	bool IsValidKey(const FString& Key);
	// Not empty and no control characters.
	bool IsValidSectionName(const FString& Name);
	// No control characters other than tab and line breaks, and the line fits MaxLineLength.
	bool IsWritableValue(const FString& Key, const FString& Value);

	enum class ELineKind : uint8
	{
		Ignored, // blank, comment, over-long or binary garbage
		Header,
		BadHeader, // starts with '[' but names no section; the lines under it are dropped
		Entry,
	};
	// OutText receives the section name of a Header and the trimmed text of an Entry.
	ELineKind ClassifyLine(const FString& Line, FString& OutText);

	// A value that starts and ends with a double quote loses the quotes and has \" \\ \n \r
	// unescaped; anything else is kept verbatim.
	FString UnquoteValue(const FString& Raw);

	// "Key=Value" for a single value; otherwise (after "!Key=ClearArray" when bClearFirst)
	// "+Key=" per value, "." for a value that repeats an earlier one.
	void AppendKeyValues(FString& Out, const FString& Key, const TArray<FConfigValue>& Values, bool bClearFirst, const TCHAR* LineEnd);
	// The lines that make a section read back as Contents within a single file.
	void AppendSectionBody(FString& Out, const FConfigSection& Contents, const TCHAR* LineEnd);
}
