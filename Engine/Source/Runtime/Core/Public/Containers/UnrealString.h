#pragma once

#include "Containers/Array.h"
#include "Misc/CString.h"
#include "Misc/PrintfArgs.h"
#include "Templates/TypeHash.h"

struct FStringFormatArg;
/** Arguments of FString::Format by position: "{0}" is the first (Containers/StringFormatArg.h). */
using FStringFormatOrderedArguments = TArray<FStringFormatArg>;

/**
 * A string of TCHARs. Comparison with == and < ignores case, like the engine; Equals and Compare take the case rule.
 * The characters are kept with a terminator, so operator* never returns null (an empty string gives u"").
 */
class CORE_API FString
{
public:
	using ElementType = TCHAR;

	FString() = default;
	FString(const TCHAR* Str);
	FString(const ANSICHAR* Str);
	FString(int32 Count, const TCHAR* Str);
	explicit FString(const std::u16string& Str);
	FString(const FString&) = default;
	FString(FString&&) noexcept = default;
	FString& operator=(const FString&) = default;
	FString& operator=(FString&&) noexcept = default;
	FString& operator=(const TCHAR* Str);

	// Access

	const TCHAR* operator*() const { return Data.Num() ? Data.GetData() : u""; }
	TCHAR& operator[](int32 Index)
	{
		checkf(IsValidIndex(Index), TEXT("String index out of bounds: %d in a string of length %d"), Index, Len());
		return Data.GetData()[Index];
	}
	const TCHAR& operator[](int32 Index) const
	{
		checkf(IsValidIndex(Index), TEXT("String index out of bounds: %d in a string of length %d"), Index, Len());
		return Data.GetData()[Index];
	}
	/** The characters followed by the terminator (empty when the string is empty). */
	TArray<TCHAR>& GetCharArray() { return Data; }
	const TArray<TCHAR>& GetCharArray() const { return Data; }

	int32 Len() const { return Data.Num() ? Data.Num() - 1 : 0; }
	bool IsEmpty() const { return Data.Num() <= 1; }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }
	void Empty(int32 Slack = 0) { Data.Empty(Slack); }
	void Reset(int32 NewReservedSize = 0);
	void Reserve(int32 CharacterCount) { Data.Reserve(CharacterCount + 1); }

	TCHAR* begin() { return Data.GetData(); }
	TCHAR* end() { return Data.GetData() + Len(); }
	const TCHAR* begin() const { return Data.GetData(); }
	const TCHAR* end() const { return Data.GetData() + Len(); }

	// Appending

	FString& AppendChar(TCHAR InChar);
	FString& AppendChars(const TCHAR* Str, int32 Count);
	FString& Append(const TCHAR* Str, int32 Count) { return AppendChars(Str, Count); }
	FString& Append(const TCHAR* Str);
	FString& Append(const FString& Str) { return AppendChars(*Str, Str.Len()); }
	FString& Append(TCHAR InChar) { return AppendChar(InChar); }

	FString& operator+=(const TCHAR* Str) { return Append(Str); }
	FString& operator+=(const FString& Str) { return Append(Str); }
	FString& operator+=(TCHAR InChar) { return AppendChar(InChar); }
	/** Appends a path part, with a '/' between them when needed. */
	FString& PathAppend(const TCHAR* Str, int32 StrLength);
	FString& operator/=(const TCHAR* Str) { return PathAppend(Str, FCString::Strlen(Str)); }
	FString& operator/=(const FString& Str) { return PathAppend(*Str, Str.Len()); }

	// Comparing

	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	// Searching (case is ignored unless asked for)

	/** Index of SubStr, or INDEX_NONE. From the end, only matches that end at or before StartPosition count. */
	int32 Find(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart,
		int32 StartPosition = INDEX_NONE) const;
	int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart,
		int32 StartPosition = INDEX_NONE) const
	{
		return Find(*SubStr, SearchCase, SearchDir, StartPosition);
	}
	bool Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}
	bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(*SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}
	bool FindChar(TCHAR InChar, int32& OutIndex) const;
	bool FindLastChar(TCHAR InChar, int32& OutIndex) const;
	bool StartsWith(const TCHAR* Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool StartsWith(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const { return StartsWith(*Prefix, SearchCase); }
	bool EndsWith(const TCHAR* Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const { return EndsWith(*Suffix, SearchCase); }

	// Substrings; counts are clamped to the string

	FString Left(int32 Count) const { return Mid(0, Count); }
	FString LeftChop(int32 Count) const { return Mid(0, Len() - Count); }
	FString Right(int32 Count) const;
	FString RightChop(int32 Count) const { return Mid(Count); }
	FString Mid(int32 Start, int32 Count = MAX_int32) const;
	void LeftInline(int32 Count) { *this = Left(Count); }
	void LeftChopInline(int32 Count) { *this = LeftChop(Count); }
	void RightInline(int32 Count) { *this = Right(Count); }
	void RightChopInline(int32 Count) { *this = RightChop(Count); }
	void MidInline(int32 Start, int32 Count = MAX_int32) { *this = Mid(Start, Count); }

	/**
	 * Splits around the first (or last) InS: false, leaving the outputs alone, when InS is not found. Either output may
	 * be null.
	 */
	bool Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart) const;

	/** Splits at every Delim (matched with case); empty parts are dropped when bCullEmpty. Returns the number of parts. */
	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delim, bool bCullEmpty = true) const;
	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* const* DelimArray, int32 NumDelims, bool bCullEmpty = true) const;
	/** Splits at whitespace (and Extra, when given), dropping empty parts. */
	int32 ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelim = nullptr, bool bCullEmpty = true) const;
	/** Splits at "\r\n", "\r" and "\n". */
	int32 ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty = true) const;

	// Transforms

	FString ToUpper() const;
	FString ToLower() const;
	void ToUpperInline();
	void ToLowerInline();
	FString TrimStartAndEnd() const;
	FString TrimStart() const;
	FString TrimEnd() const;
	void TrimStartAndEndInline();
	void TrimStartInline();
	void TrimEndInline();
	/** Drops a leading and a trailing '"', each when present. */
	FString TrimQuotes(bool* bQuotesRemoved = nullptr) const;
	void TrimQuotesInline(bool* bQuotesRemoved = nullptr);
	FString Reverse() const;
	void ReverseString();

	/** Every From (not empty) replaced by To. */
	FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	/** Returns the number of replacements. */
	int32 ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	/** Empty is not numeric; otherwise FCString::IsNumeric. */
	bool IsNumeric() const { return !IsEmpty() && FCString::IsNumeric(**this); }
	bool ToBool() const { return FCString::ToBool(**this); }

	// Construction helpers

	static FString Chr(TCHAR Char);
	static FString ChrN(int32 NumCharacters, TCHAR Char);
	static FString FromInt(int32 Num);
	/** Shortest fixed-point text with at least MinFractionalDigits decimals: 1 -> "1.0", 0.25 -> "0.25". */
	static FString SanitizeFloat(double InFloat, int32 InMinFractionalDigits = 1);

	template <typename RangeType>
	static FString Join(const RangeType& Range, const TCHAR* Separator)
	{
		FString Result;
		bool bFirst = true;
		for (const auto& Element : Range)
		{
			if (!bFirst)
			{
				Result += Separator;
			}
			Result += Element;
			bFirst = false;
		}
		return Result;
	}

	/** Replaces "{0}", "{1}", ... with the arguments; an index out of range stays as written; "`" escapes the next character. */
	static FString Format(const TCHAR* InFormatString, const FStringFormatOrderedArguments& InOrderedArguments);

	/** printf with TCHAR strings: %s takes const TCHAR* (pass *MyString). */
	template <typename... Types>
	static FString Printf(const TCHAR* Format, const Types&... Args)
	{
		return FString(UE::Core::FormatPrintfArgs(Format, Args...));
	}

private:
	TArray<TCHAR> Data;
};

CORE_API bool operator==(const FString& A, const FString& B);
CORE_API bool operator==(const FString& A, const TCHAR* B);
CORE_API bool operator<(const FString& A, const FString& B);
inline bool operator!=(const FString& A, const FString& B) { return !(A == B); }
inline bool operator!=(const FString& A, const TCHAR* B) { return !(A == B); }
inline bool operator==(const TCHAR* A, const FString& B) { return B == A; }
inline bool operator!=(const TCHAR* A, const FString& B) { return !(B == A); }

CORE_API FString operator+(const FString& A, const FString& B);
CORE_API FString operator+(FString&& A, const FString& B);
CORE_API FString operator+(const FString& A, const TCHAR* B);
CORE_API FString operator+(FString&& A, const TCHAR* B);
CORE_API FString operator+(const TCHAR* A, const FString& B);
CORE_API FString operator+(const FString& A, TCHAR B);
CORE_API FString operator+(FString&& A, TCHAR B);
CORE_API FString operator/(const FString& A, const TCHAR* B);
CORE_API FString operator/(const FString& A, const FString& B);

/** Case-insensitive, matching FString's equality. */
CORE_API uint32 GetTypeHash(const FString& String);

#include "Misc/LexString.h"
