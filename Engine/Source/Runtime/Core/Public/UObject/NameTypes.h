#pragma once

#include "Containers/UnrealString.h"

/**
 * An interned, case-insensitive name with a number suffix. "Attack_3" is stored as the plain name "Attack" with the
 * internal number 4 (0 means no number); "Attack_03" keeps its digits in the plain name. Equal names ignore case, but
 * each FName keeps the casing it was made with for display.
 */
class CORE_API FName
{
public:
	constexpr FName() = default;
	FName(const TCHAR* Name);
	FName(const ANSICHAR* Name);
	FName(const FString& Name);
	/** Name is taken whole as the plain name; InNumber is the internal number (external number + 1). */
	FName(const TCHAR* Name, int32 InNumber);
	FName(const FName& Other, int32 InNumber)
		: ComparisonIndex(Other.ComparisonIndex)
		, DisplayIndex(Other.DisplayIndex)
		, Number(static_cast<uint32>(InNumber))
	{
	}

	FString ToString() const;
	void ToString(FString& Out) const;
	void AppendString(FString& Out) const;
	FString GetPlainNameString() const;

	int32 GetNumber() const { return static_cast<int32>(Number); }
	void SetNumber(int32 InNumber) { Number = static_cast<uint32>(InNumber); }
	bool IsNone() const { return ComparisonIndex == 0 && Number == 0; }

	bool operator==(const FName& Other) const { return ComparisonIndex == Other.ComparisonIndex && Number == Other.Number; }
	bool operator!=(const FName& Other) const { return !(*this == Other); }
	/** Case-insensitive against the full text, number included. */
	bool operator==(const TCHAR* Other) const;
	bool operator!=(const TCHAR* Other) const { return !(*this == Other); }

	/** Alphabetical (ignoring case), then by number: <0, 0 or >0. */
	int32 Compare(const FName& Other) const;
	bool LexicalLess(const FName& Other) const { return Compare(Other) < 0; }
	/** A stable order that is cheap but not alphabetical. */
	bool FastLess(const FName& Other) const
	{
		return ComparisonIndex != Other.ComparisonIndex ? ComparisonIndex < Other.ComparisonIndex : Number < Other.Number;
	}

	friend uint32 GetTypeHash(const FName& Name) { return HashCombineFast(Name.ComparisonIndex, Name.Number); }

private:
	void Init(const TCHAR* Name, int32 Length, uint32 InNumber);

	uint32 ComparisonIndex = 0;
	uint32 DisplayIndex = 0;
	uint32 Number = 0;
};

inline constexpr FName NAME_None;

struct FNameLexicalLess
{
	bool operator()(const FName& A, const FName& B) const { return A.LexicalLess(B); }
};

struct FNameFastLess
{
	bool operator()(const FName& A, const FName& B) const { return A.FastLess(B); }
};

inline FString LexToString(const FName& Name) { return Name.ToString(); }
inline void LexFromString(FName& OutValue, const TCHAR* Buffer) { OutValue = FName(Buffer); }

#define NAME_NO_NUMBER_INTERNAL 0
#define NAME_INTERNAL_TO_EXTERNAL(x) ((x) - 1)
#define NAME_EXTERNAL_TO_INTERNAL(x) ((x) + 1)
