/*
 * Holds an enum's names and values as an ordered list and answers lookups between index, name,
 * value and metadata. Most lookups go through an index, so INDEX_NONE from a failed search carries
 * on into the next call and ends as NAME_None, an empty string or -1. Metadata for single
 * enumerators shares the enum's own map, under keys prefixed with the short name.
 */
#include "UObject/Enum.h"

namespace
{
	/** "EKind::Value" -> "Value"; a plain enumerator name is already short. */
	FString ToShortName(const FString& FullName)
	{
		const int32 Separator = FullName.Find(TEXT("::"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
		// In EKind::Value the separator is found at 5, so 7 characters are dropped. Searching from
		// the end strips nested scopes as well.
		return Separator == INDEX_NONE ? FullName : FullName.RightChop(Separator + 2);
	}
}

void UEnum::SetEnums(const TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm)
{
	Names = InNames;
	CppForm = InCppForm;
}

FName UEnum::GetNameByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Key : NAME_None;
}

int64 UEnum::GetValueByIndex(int32 Index) const
{
	// The failure result is -1, which an enumerator may also have as its real value; check the
	// index where that matters.
	return Names.IsValidIndex(Index) ? Names[Index].Value : INDEX_NONE;
}

int32 UEnum::GetIndexByValue(int64 InValue) const
{
	// When several enumerators share a value, the first in the list is returned.
	return Names.IndexOfByPredicate([InValue](const TPair<FName, int64>& Entry) { return Entry.Value == InValue; });
}

int32 UEnum::GetIndexByName(FName InName) const
{
	// The name as stored is tried first, so an exact entry wins over another whose short form
	// matches.
	const int32 FullMatch = Names.IndexOfByPredicate([InName](const TPair<FName, int64>& Entry) { return Entry.Key == InName; });
	if (FullMatch != INDEX_NONE)
	{
		return FullMatch;
	}
	const FString ShortName = InName.ToString();
	// A qualified name that did not match is not retried by its short part, so EOther::Value
	// cannot find EKind::Value.
	if (ShortName.Contains(TEXT("::")))
	{
		return INDEX_NONE;
	}
	return Names.IndexOfByPredicate([&ShortName](const TPair<FName, int64>& Entry) { return ToShortName(Entry.Key.ToString()) == ShortName; });
}

FName UEnum::GetNameByValue(int64 InValue) const
{
	return GetNameByIndex(GetIndexByValue(InValue));
}

FString UEnum::GetNameStringByValue(int64 InValue) const
{
	return GetNameStringByIndex(GetIndexByValue(InValue));
}

FString UEnum::GetNameStringByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? ToShortName(Names[Index].Key.ToString()) : FString();
}

int64 UEnum::GetValueByName(FName InName) const
{
	return GetValueByIndex(GetIndexByName(InName));
}

int64 UEnum::GetValueByNameString(const FString& InName) const
{
	// An empty string is turned away before it becomes an FName.
	return InName.IsEmpty() ? INDEX_NONE : GetValueByName(FName(*InName));
}

FText UEnum::GetDisplayNameTextByValue(int64 InValue) const
{
	const int32 Index = GetIndexByValue(InValue);
	if (Index == INDEX_NONE)
	{
		return FText::GetEmpty();
	}
	const FString* DisplayName = FindMetaData(GetMetaDataKey(TEXT("DisplayName"), Index));
	// Falls back to the short name when the enumerator has no DisplayName entry.
	return FText::FromString(DisplayName ? *DisplayName : GetNameStringByIndex(Index));
}

int64 UEnum::GetMaxEnumValue() const
{
	int64 MaxValue = 0;
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		// The first entry seeds the maximum, so values of -5 and -2 give -2, not 0. Only an empty
		// enum returns 0.
		MaxValue = Index == 0 || Names[Index].Value > MaxValue ? Names[Index].Value : MaxValue;
	}
	return MaxValue;
}

bool UEnum::HasMetaData(const TCHAR* Key, int32 NameIndex) const
{
	return UField::HasMetaData(GetMetaDataKey(Key, NameIndex));
}

FString UEnum::GetMetaData(const TCHAR* Key, int32 NameIndex) const
{
	return UField::GetMetaData(GetMetaDataKey(Key, NameIndex));
}

void UEnum::SetMetaData(const TCHAR* Key, const TCHAR* InValue, int32 NameIndex)
{
	// A null value is stored as an empty string, so the key still exists.
	UField::SetMetaData(GetMetaDataKey(Key, NameIndex), InValue ? FString(InValue) : FString());
}

FName UEnum::GetMetaDataKey(const TCHAR* Key, int32 NameIndex) const
{
	// INDEX_NONE addresses the enum itself. For an enumerator, key DisplayName on EKind::Value
	// becomes Value.DisplayName; an index out of range yields .DisplayName, as its short name is
	// empty.
	const FString KeyString = Key ? FString(Key) : FString();
	// Enumerator metadata lives in the enum's map as "<ShortName>.<Key>".
	return NameIndex == INDEX_NONE ? FName(*KeyString) : FName(*(GetNameStringByIndex(NameIndex) + TEXT(".") + KeyString));
}
