/*
 * Checks a tag name and builds a corrected one in the same pass, reporting the first problem met.
 */
#include "GameplayTagStringRules.h"

namespace UE::GameplayTags
{
	static bool IsWhitespace(TCHAR Char)
	{
		return Char == TEXT(' ') || Char == TEXT('\t') || Char == TEXT('\r') || Char == TEXT('\n');
	}

	// These would break the quoted text forms that configs and saves use for tags.
	static bool IsForbiddenInside(TCHAR Char)
	{
		return IsWhitespace(Char) || Char == TEXT(',') || Char == TEXT('"') || Char == TEXT('\'');
	}

	// Returns true only if nothing had to change. For " A..B C. " the ends are trimmed, the second
	// dot is dropped, the inner space becomes an underscore and the last dot goes, giving "A.B_C";
	// the error names the outer whitespace, which was noticed first. Either output may be null.
	bool CheckTagString(const FString& TagString, FText* OutError, FString* OutFixedString)
	{
		const TCHAR* Problem = nullptr;
		auto NoteProblem = [&Problem](const TCHAR* Message)
		{
			if (!Problem)
			{
				Problem = Message;
			}
		};

		int32 Begin = 0;
		int32 End = TagString.Len();
		while (Begin < End && IsWhitespace(TagString[Begin]))
		{
			++Begin;
		}
		while (End > Begin && IsWhitespace(TagString[End - 1]))
		{
			--End;
		}
		if (Begin > 0 || End < TagString.Len())
		{
			NoteProblem(TEXT("Tag starts or ends with whitespace"));
		}

		FString Fixed;
		for (int32 Index = Begin; Index < End; ++Index)
		{
			TCHAR Char = TagString[Index];
			if (IsForbiddenInside(Char))
			{
				NoteProblem(TEXT("Tag contains whitespace, a comma or a quote"));
				Char = TEXT('_');
			}
			if (Char == TEXT('.') && Fixed.IsEmpty())
			{
				NoteProblem(TEXT("Tag starts with ."));
				continue;
			}
			// Fixed has at least one character here, because a dot met while it was empty was
			// skipped above.
			if (Char == TEXT('.') && Fixed[Fixed.Len() - 1] == TEXT('.'))
			{
				NoteProblem(TEXT("Tag contains .."));
				continue;
			}
			Fixed += Char;
		}
		if (!Fixed.IsEmpty() && Fixed[Fixed.Len() - 1] == TEXT('.'))
		{
			NoteProblem(TEXT("Tag ends with ."));
			// Removing one dot is enough, since runs of dots were already collapsed to one.
			Fixed = Fixed.Left(Fixed.Len() - 1);
		}
		if (Fixed.IsEmpty())
		{
			// Replaces any earlier problem: nothing usable is left, as with "...", and the fixed
			// string is empty too.
			Problem = TEXT("Tag is empty");
		}

		if (OutError)
		{
			*OutError = Problem ? FText::FromString(FString(Problem)) : FText::GetEmpty();
		}
		if (OutFixedString)
		{
			*OutFixedString = Fixed;
		}
		return Problem == nullptr;
	}
}
