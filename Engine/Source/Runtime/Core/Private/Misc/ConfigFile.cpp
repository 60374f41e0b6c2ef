/*
 * Parses ini text into sections and serves lookups and edits of their values.
 * ProcessInputFileContents cuts the text into lines, lets ClassifyLine sort them and passes
 * entries to ApplyKeyLine for the section last opened. Nothing is cleared first, so a second text
 * read into the same object acts as a layer on top of the first. Edits obey the key and value
 * rules of the ini grammar and raise Dirty only when stored values change, while reading leaves
 * Dirty alone.
 */
#include "Misc/ConfigTypes.h"

#include "Misc/ConfigText.h"
#include "Misc/FileHelper.h"

namespace
{
	constexpr TCHAR ByteOrderMark = 0xFEFF;

	// Applies one "Key=Value" line, with its optional leading operator, to Section.
	void ApplyKeyLine(FConfigSection& Section, const FString& Line)
	{
		// Entry lines arrive trimmed and not empty, so the first character exists.
		const TCHAR Op = Line[0];
		const bool bHasOp = Op == TEXT('+') || Op == TEXT('-') || Op == TEXT('.') || Op == TEXT('!');
		const FString Body = bHasOp ? Line.Mid(1) : Line;
		// The first '=' splits the line, so "A=b=c" gives key A and value "b=c".
		const int32 Equals = Body.Find(TEXT("="));
		// Only '!' works without a value: "!Key" and "!Key=ClearArray" both clear the key.
		if (Equals == INDEX_NONE && Op != TEXT('!'))
		{
			return;
		}
		const FString Key = (Equals == INDEX_NONE ? Body : Body.Left(Equals)).TrimStartAndEnd();
		if (!UE::ConfigText::IsValidKey(Key))
		{
			return;
		}
		const FName KeyName(*Key);
		if (Op == TEXT('!'))
		{
			Section.Remove(KeyName);
			return;
		}
		// Trimming comes before unquoting, so whitespace inside the quotes survives.
		const FConfigValue Value(UE::ConfigText::UnquoteValue(Body.Mid(Equals + 1).TrimStartAndEnd()));
		if (!bHasOp)
		{
			// A plain line overrides all values that earlier lines or layers gave the key.
			Section.Replace(KeyName, Value);
		}
		else if (Op == TEXT('+'))
		{
			Section.AddUnique(KeyName, Value);
		}
		else if (Op == TEXT('.'))
		{
			Section.Add(KeyName, Value);
		}
		else
		{
			Section.Remove(KeyName, Value);
		}
	}

	// Order counts: the same values in another sequence are a change.
	bool ValuesEqual(const TArray<FConfigValue>& Current, const TArray<FString>& Wanted)
	{
		if (Current.Num() != Wanted.Num())
		{
			return false;
		}
		for (int32 Index = 0; Index < Current.Num(); ++Index)
		{
			if (Current[Index] != FConfigValue(Wanted[Index]))
			{
				return false;
			}
		}
		return true;
	}
}

void FConfigFile::ProcessInputFileContents(const FString& Contents)
{
	const TCHAR* Text = *Contents;
	const int32 Len = Contents.Len();
	FString SectionName;
	bool bInSection = false;

	// Editors that add a mark to a file that already has one leave several; all of them are encoding, not text.
	int32 Start = 0;
	while (Start < Len && Text[Start] == ByteOrderMark)
	{
		++Start;
	}
	while (Start < Len)
	{
		int32 End = Start;
		while (End < Len && Text[End] != TEXT('\n') && Text[End] != TEXT('\r'))
		{
			++End;
		}
		FString LineText;
		switch (UE::ConfigText::ClassifyLine(Contents.Mid(Start, End - Start), LineText))
		{
		case UE::ConfigText::ELineKind::Header:
			SectionName = LineText;
			bInSection = true;
			// The section is created at its header, so one without entries still exists.
			FindOrAdd(SectionName);
			break;
		case UE::ConfigText::ELineKind::BadHeader:
			// Entries are dropped until the next valid header instead of landing in the previous
			// section.
			bInSection = false;
			break;
		case UE::ConfigText::ELineKind::Entry:
			if (bInSection)
			{
				ApplyKeyLine(FindOrAdd(SectionName), LineText);
			}
			break;
		case UE::ConfigText::ELineKind::Ignored:
			break;
		}
		// Steps over one character only; the LF of a CR LF pair then forms an empty line, which is
		// ignored.
		Start = End + 1;
	}
}

void FConfigFile::Read(const FString& Filename)
{
	FString Contents;
	// A file that fails to load leaves the sections as they were.
	if (FFileHelper::LoadFileToString(Contents, *Filename))
	{
		ProcessInputFileContents(Contents);
	}
}

bool FConfigFile::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value) const
{
	TArray<FString> Values;
	// With several values the first stored one wins. Value is left untouched when the key is
	// missing, and a key stored with an empty value still counts as found.
	if (GetArray(Section, Key, Values) == 0)
	{
		return false;
	}
	Value = Values[0];
	return true;
}

int32 FConfigFile::GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& OutValues) const
{
	OutValues.Reset();
	const FConfigSection* Found = Section ? FindSection(Section) : nullptr;
	if (!Found || !Key || !UE::ConfigText::IsValidKey(Key))
	{
		return 0;
	}
	TArray<FConfigValue> Values;
	Found->MultiFind(FName(Key), Values);
	for (const FConfigValue& Value : Values)
	{
		OutValues.Add(Value.GetValue());
	}
	return OutValues.Num();
}

void FConfigFile::SetString(const TCHAR* Section, const TCHAR* Key, const FString& Value)
{
	SetArray(Section, Key, TArray<FString>{Value});
}

void FConfigFile::SetArray(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Values)
{
	if (Values.IsEmpty())
	{
		RemoveKey(Section, Key);
		return;
	}
	if (!Section || !Key || !UE::ConfigText::IsValidSectionName(Section) || !UE::ConfigText::IsValidKey(Key))
	{
		return;
	}
	// All values are checked before anything is stored, so one unwritable value rejects the whole
	// call.
	for (const FString& Value : Values)
	{
		if (!UE::ConfigText::IsWritableValue(Key, Value))
		{
			return;
		}
	}

	const FName KeyName(Key);
	// May create the section, but only on the way to a real change: a new section has no values
	// and Values is not empty here.
	FConfigSection& Target = FindOrAdd(Section);
	TArray<FConfigValue> Current;
	Target.MultiFind(KeyName, Current);
	if (ValuesEqual(Current, Values))
	{
		return;
	}
	// The first value takes the place of the key's first pair and the other old pairs go. The rest
	// are added with Add, not AddUnique, so that repeated values are kept.
	Target.Replace(KeyName, Values[0]);
	for (int32 Index = 1; Index < Values.Num(); ++Index)
	{
		Target.Add(KeyName, Values[Index]);
	}
	Dirty = true;
}

bool FConfigFile::RemoveKey(const TCHAR* Section, const TCHAR* Key)
{
	FConfigSection* Found = Section ? Find(Section) : nullptr;
	if (!Found || !Key || !UE::ConfigText::IsValidKey(Key) || Found->Remove(FName(Key)) == 0)
	{
		return false;
	}
	Dirty = true;
	return true;
}

bool FConfigFile::EmptySection(const TCHAR* Section)
{
	FConfigSection* Found = Section ? Find(Section) : nullptr;
	if (!Found)
	{
		return false;
	}
	// Must be read before Empty. The section itself stays, and emptying one that has no pairs
	// succeeds without raising Dirty.
	Dirty |= Found->Num() > 0;
	Found->Empty();
	return true;
}
