/*
 * Implements a growable UTF-16 string whose non-empty buffer ends in a null terminator.
 * Constructors and appends funnel into AppendChars, which keeps that terminator last. Searching,
 * prefix tests and splitting share MatchesAt, while ordering and equality by length share
 * CompareRanges. Case changes, quote trimming, reversal and replacement do their work in the
 * inline form, and the const form runs it on a copy; whitespace trimming is the other way round.
 * The ==, < and hash functions ignore case and have to stay in agreement.
 */
#include "Containers/UnrealString.h"

#include "Containers/StringConv.h"
#include "Misc/Char.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
	bool CharsEqual(TCHAR A, TCHAR B, ESearchCase::Type SearchCase)
	{
		return SearchCase == ESearchCase::CaseSensitive ? A == B : FChar::ToLower(A) == FChar::ToLower(B);
	}

	// Does no bounds check on Text: the caller must make sure PatternLen characters remain there.
	// An empty pattern matches.
	bool MatchesAt(const TCHAR* Text, const TCHAR* Pattern, int32 PatternLen, ESearchCase::Type SearchCase)
	{
		for (int32 Index = 0; Index < PatternLen; ++Index)
		{
			if (!CharsEqual(Text[Index], Pattern[Index], SearchCase))
			{
				return false;
			}
		}
		return true;
	}

	// Only the sign of the result carries meaning. When one range is a prefix of the other, the
	// shorter sorts first.
	int32 CompareRanges(const TCHAR* A, int32 LenA, const TCHAR* B, int32 LenB, ESearchCase::Type SearchCase)
	{
		const int32 Common = std::min(LenA, LenB);
		for (int32 Index = 0; Index < Common; ++Index)
		{
			const int32 CharA = SearchCase == ESearchCase::CaseSensitive ? A[Index] : FChar::ToLower(A[Index]);
			const int32 CharB = SearchCase == ESearchCase::CaseSensitive ? B[Index] : FChar::ToLower(B[Index]);
			if (CharA != CharB)
			{
				return CharA - CharB;
			}
		}
		return LenA - LenB;
	}
}

FString::FString(const TCHAR* Str)
{
	AppendChars(Str, FCString::Strlen(Str));
}

// Decodes the bytes as UTF-8, so the resulting length can be smaller than the byte count.
FString::FString(const ANSICHAR* Str)
{
	if (Str && *Str)
	{
		const FUTF8ToTCHAR Converted(Str);
		AppendChars(Converted.Get(), Converted.Length());
	}
}

FString::FString(int32 Count, const TCHAR* Str)
{
	if (Str && Count > 0)
	{
		AppendChars(Str, Count);
	}
}

FString::FString(const std::u16string& Str)
{
	AppendChars(Str.data(), static_cast<int32>(Str.size()));
}

FString& FString::operator=(const TCHAR* Str)
{
	// Str may point into this string.
	FString Copy(Str);
	*this = MoveTemp(Copy);
	return *this;
}

void FString::Reset(int32 NewReservedSize)
{
	// The extra slot is for the terminator.
	Data.Reset(NewReservedSize > 0 ? NewReservedSize + 1 : 0);
}

FString& FString::AppendChar(TCHAR InChar)
{
	return AppendChars(&InChar, 1);
}

FString& FString::AppendChars(const TCHAR* Str, int32 Count)
{
	if (Str == nullptr || Count <= 0)
	{
		return *this;
	}
	// Str may point into Data, which Append copies before releasing the old block.
	const int32 OldLen = Len();
	// The old terminator has to go before the new characters are added, or it would end up in the
	// middle. Appending "de" to "abc" takes the buffer from 4 elements to 3, then 5, then 6 with
	// the new terminator. A string with no storage has no terminator to remove.
	if (Data.Num() > 0)
	{
		Data.RemoveAt(OldLen);
	}
	Data.Append(Str, Count);
	Data.Add(0);
	return *this;
}

FString& FString::Append(const TCHAR* Str)
{
	return AppendChars(Str, FCString::Strlen(Str));
}

// Adds a slash only where neither side supplies one, and does not merge slashes already there. An
// empty Str just makes sure that a non-empty path ends in a slash.
FString& FString::PathAppend(const TCHAR* Str, int32 StrLength)
{
	if (StrLength <= 0)
	{
		if (!IsEmpty() && (*this)[Len() - 1] != u'/')
		{
			AppendChar(u'/');
		}
		return *this;
	}
	if (!IsEmpty() && (*this)[Len() - 1] != u'/' && Str[0] != u'/')
	{
		AppendChar(u'/');
	}
	return AppendChars(Str, StrLength);
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	// Comparing lengths first spares the character walk for strings that cannot be equal.
	return Len() == Other.Len() && Compare(Other, SearchCase) == 0;
}

int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	return CompareRanges(**this, Len(), *Other, Other.Len(), SearchCase);
}

// Returns the index of the match's first character in both directions. An empty SubStr matches at
// the starting limit.
int32 FString::Find(const TCHAR* SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	if (SubStr == nullptr)
	{
		return INDEX_NONE;
	}
	const int32 SubLen = FCString::Strlen(SubStr);
	const TCHAR* Text = **this;
	if (SearchDir == ESearchDir::FromStart)
	{
		const int32 First = StartPosition == INDEX_NONE ? 0 : std::clamp(StartPosition, 0, Len());
		for (int32 Index = First; Index + SubLen <= Len(); ++Index)
		{
			if (MatchesAt(Text + Index, SubStr, SubLen, SearchCase))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	// Searching backwards, StartPosition limits where a match may end, not where it may begin. In
	// "abcabc", looking for "abc" with StartPosition 5 starts at index 2 and finds 0, because the
	// match at 3 would end at 6.
	const int32 EndLimit = (StartPosition == INDEX_NONE || StartPosition > Len()) ? Len() : std::max(StartPosition, 0);
	for (int32 Index = EndLimit - SubLen; Index >= 0; --Index)
	{
		if (MatchesAt(Text + Index, SubStr, SubLen, SearchCase))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

bool FString::FindChar(TCHAR InChar, int32& OutIndex) const
{
	const TCHAR Pattern[] = {InChar, 0};
	OutIndex = Find(Pattern, ESearchCase::CaseSensitive);
	return OutIndex != INDEX_NONE;
}

bool FString::FindLastChar(TCHAR InChar, int32& OutIndex) const
{
	const TCHAR Pattern[] = {InChar, 0};
	OutIndex = Find(Pattern, ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	return OutIndex != INDEX_NONE;
}

bool FString::StartsWith(const TCHAR* Prefix, ESearchCase::Type SearchCase) const
{
	const int32 PrefixLen = FCString::Strlen(Prefix);
	// The length test must come first, since MatchesAt would otherwise read past the end of a
	// shorter string.
	return PrefixLen <= Len() && MatchesAt(**this, Prefix, PrefixLen, SearchCase);
}

bool FString::EndsWith(const TCHAR* Suffix, ESearchCase::Type SearchCase) const
{
	const int32 SuffixLen = FCString::Strlen(Suffix);
	return SuffixLen <= Len() && MatchesAt(**this + Len() - SuffixLen, Suffix, SuffixLen, SearchCase);
}

FString FString::Right(int32 Count) const
{
	const int32 Clamped = std::clamp(Count, 0, Len());
	return FString(Clamped, **this + Len() - Clamped);
}

FString FString::Mid(int32 Start, int32 Count) const
{
	// The range is computed in 64 bits so that a large Count added to Start cannot overflow. A
	// negative Start uses up part of Count: Mid(-2, 5) covers 0 to 3 and returns three characters.
	const int64 First = std::clamp<int64>(Start, 0, Len());
	const int64 Last = std::clamp<int64>(static_cast<int64>(Start) + std::max(Count, 0), First, Len());
	return FString(static_cast<int32>(Last - First), **this + First);
}

// Splits around the first or last occurrence of InS, depending on SearchDir: "a=b=c" gives "a" and
// "b=c" from the start, "a=b" and "c" from the end. Without a match the outputs are left as they
// were. Either output may be null.
bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
	const int32 Index = Find(InS, SearchCase, SearchDir);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	// Build both parts before assigning: an output may be this string.
	FString LeftPart = Left(Index);
	FString RightPart = Mid(Index + InS.Len());
	if (LeftS)
	{
		*LeftS = MoveTemp(LeftPart);
	}
	if (RightS)
	{
		*RightS = MoveTemp(RightPart);
	}
	return true;
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delim, bool bCullEmpty) const
{
	const TCHAR* const Delims[] = {Delim};
	return ParseIntoArray(OutArray, Delims, 1, bCullEmpty);
}

// Cuts the text at each delimiter, comparing case-sensitively, and returns the number of parts.
// With "," the text "a,,b" gives "a", "", "b", or just "a", "b" when culling. An empty string
// gives no parts even when empty ones are kept.
int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* const* DelimArray, int32 NumDelims, bool bCullEmpty) const
{
	OutArray.Reset();
	if (IsEmpty())
	{
		return 0;
	}
	const TCHAR* Text = **this;
	int32 PartStart = 0;
	int32 Index = 0;
	while (Index < Len())
	{
		int32 MatchedLen = 0;
		// The first delimiter in array order that matches wins, not the longest, so a delimiter
		// must be listed before any other that is its prefix.
		for (int32 DelimIndex = 0; DelimIndex < NumDelims && MatchedLen == 0; ++DelimIndex)
		{
			const int32 DelimLen = FCString::Strlen(DelimArray[DelimIndex]);
			if (DelimLen > 0 && Index + DelimLen <= Len() && MatchesAt(Text + Index, DelimArray[DelimIndex], DelimLen, ESearchCase::CaseSensitive))
			{
				MatchedLen = DelimLen;
			}
		}
		if (MatchedLen == 0)
		{
			++Index;
			continue;
		}
		if (!bCullEmpty || Index > PartStart)
		{
			OutArray.Emplace(Index - PartStart, Text + PartStart);
		}
		Index += MatchedLen;
		PartStart = Index;
	}
	// The text after the last delimiter is a part too, so "a," ends with an empty part unless
	// culling.
	if (!bCullEmpty || Len() > PartStart)
	{
		OutArray.Emplace(Len() - PartStart, Text + PartStart);
	}
	return OutArray.Num();
}

int32 FString::ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelim, bool bCullEmpty) const
{
	const TCHAR* const Delims[] = {u" ", u"\t", u"\r", u"\n", ExtraDelim ? ExtraDelim : u""};
	return ParseIntoArray(OutArray, Delims, static_cast<int32>(UE_ARRAY_COUNT(Delims)), bCullEmpty);
}

int32 FString::ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty) const
{
	// The two-character ending comes first so that it counts as one line break; after "\r" it
	// would produce an extra empty line.
	const TCHAR* const Delims[] = {u"\r\n", u"\r", u"\n"};
	return ParseIntoArray(OutArray, Delims, static_cast<int32>(UE_ARRAY_COUNT(Delims)), bCullEmpty);
}

FString FString::ToUpper() const
{
	FString Result(*this);
	Result.ToUpperInline();
	return Result;
}

FString FString::ToLower() const
{
	FString Result(*this);
	Result.ToLowerInline();
	return Result;
}

void FString::ToUpperInline()
{
	for (TCHAR& Char : *this)
	{
		Char = FChar::ToUpper(Char);
	}
}

void FString::ToLowerInline()
{
	for (TCHAR& Char : *this)
	{
		Char = FChar::ToLower(Char);
	}
}

FString FString::TrimStartAndEnd() const
{
	return TrimStart().TrimEnd();
}

FString FString::TrimStart() const
{
	int32 First = 0;
	while (First < Len() && FChar::IsWhitespace((*this)[First]))
	{
		++First;
	}
	return Mid(First);
}

FString FString::TrimEnd() const
{
	int32 End = Len();
	while (End > 0 && FChar::IsWhitespace((*this)[End - 1]))
	{
		--End;
	}
	return Left(End);
}

void FString::TrimStartAndEndInline()
{
	*this = TrimStartAndEnd();
}

void FString::TrimStartInline()
{
	*this = TrimStart();
}

void FString::TrimEndInline()
{
	*this = TrimEnd();
}

FString FString::TrimQuotes(bool* bQuotesRemoved) const
{
	FString Result(*this);
	Result.TrimQuotesInline(bQuotesRemoved);
	return Result;
}

// Removes at most one quote from each end, and each end is handled on its own, so an unmatched
// quote is removed as well.
void FString::TrimQuotesInline(bool* bQuotesRemoved)
{
	int32 Start = 0;
	int32 Count = Len();
	bool bRemoved = false;
	if (Count > 0 && (*this)[0] == u'"')
	{
		++Start;
		--Count;
		bRemoved = true;
	}
	// Requiring more than one character stops a lone quote from being counted at both ends, which
	// would make Count -1.
	if (Len() > 1 && (*this)[Len() - 1] == u'"')
	{
		--Count;
		bRemoved = true;
	}
	if (bQuotesRemoved)
	{
		*bQuotesRemoved = bRemoved;
	}
	MidInline(Start, Count);
}

FString FString::Reverse() const
{
	FString Result(*this);
	Result.ReverseString();
	return Result;
}

void FString::ReverseString()
{
	std::reverse(begin(), end());
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const
{
	FString Result(*this);
	Result.ReplaceInline(From, To, SearchCase);
	return Result;
}

int32 FString::ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase)
{
	const int32 FromLen = FCString::Strlen(From);
	if (FromLen == 0 || IsEmpty())
	{
		return 0;
	}
	// From and To may point into this string: read them from a copy.
	const FString Source(*this);
	const FString FromCopy(From);
	const FString ToCopy(To);
	FString Result;
	int32 NumReplaced = 0;
	int32 Index = 0;
	while (Index < Source.Len())
	{
		const int32 Found = Source.Find(*FromCopy, SearchCase, ESearchDir::FromStart, Index);
		if (Found == INDEX_NONE)
		{
			break;
		}
		Result.AppendChars(*Source + Index, Found - Index);
		Result.Append(ToCopy);
		// Continues after the matched text, so inserted text is never searched again and matches
		// do not overlap: replacing "aa" with "b" in "aaa" gives "ba".
		Index = Found + FromLen;
		++NumReplaced;
	}
	// Copies what follows the last match, or the whole text when nothing matched.
	Result.AppendChars(*Source + Index, Source.Len() - Index);
	*this = MoveTemp(Result);
	return NumReplaced;
}

FString FString::Chr(TCHAR Char)
{
	return FString(1, &Char);
}

FString FString::ChrN(int32 NumCharacters, TCHAR Char)
{
	FString Result;
	Result.Reserve(std::max(NumCharacters, 0));
	for (int32 Index = 0; Index < NumCharacters; ++Index)
	{
		Result.AppendChar(Char);
	}
	return Result;
}

FString FString::FromInt(int32 Num)
{
	return Printf(u"%d", Num);
}

// Prints six decimals, then drops trailing zeros down to the requested minimum. With a minimum of
// 1, 1.5 goes from "1.500000" to "1.5", and 2.0 becomes "2.0".
FString FString::SanitizeFloat(double InFloat, int32 InMinFractionalDigits)
{
	if (std::isnan(InFloat))
	{
		return FString(u"NaN");
	}
	if (std::isinf(InFloat))
	{
		return FString(InFloat < 0 ? u"-Inf" : u"Inf");
	}
	FString Result = Printf(u"%f", InFloat);
	// The upper limit is 6 because %f prints no more decimals than that.
	const int32 MinFractional = std::clamp(InMinFractionalDigits, 0, 6);
	int32 DotIndex = INDEX_NONE;
	Result.FindChar(u'.', DotIndex);
	int32 End = Result.Len();
	while (End > DotIndex + 1 + MinFractional && Result[End - 1] == u'0')
	{
		--End;
	}
	// No decimals are left, so the dot goes too: with a minimum of 0, "2.000000" ends as "2".
	if (End == DotIndex + 1)
	{
		--End;
	}
	return Result.Left(End);
}

bool operator==(const FString& A, const FString& B)
{
	return A.Equals(B, ESearchCase::IgnoreCase);
}

bool operator==(const FString& A, const TCHAR* B)
{
	// The length test rejects a string with an embedded null, where Stricmp would stop early and
	// report a match.
	return FCString::Stricmp(*A, B) == 0 && A.Len() == FCString::Strlen(B);
}

bool operator<(const FString& A, const FString& B)
{
	return A.Compare(B, ESearchCase::IgnoreCase) < 0;
}

FString operator+(const FString& A, const FString& B)
{
	FString Result;
	Result.Reserve(A.Len() + B.Len());
	// Append returns a reference, so without MoveTemp the result would be copied on return.
	return MoveTemp(Result.Append(A).Append(B));
}

// Appends into the expiring left operand, so a chain of + can keep reusing one buffer.
FString operator+(FString&& A, const FString& B)
{
	return MoveTemp(A.Append(B));
}

FString operator+(const FString& A, const TCHAR* B)
{
	return FString(A).Append(B);
}

FString operator+(FString&& A, const TCHAR* B)
{
	return MoveTemp(A.Append(B));
}

FString operator+(const TCHAR* A, const FString& B)
{
	return FString(A).Append(B);
}

FString operator+(const FString& A, TCHAR B)
{
	return FString(A).AppendChar(B);
}

FString operator+(FString&& A, TCHAR B)
{
	return MoveTemp(A.AppendChar(B));
}

FString operator/(const FString& A, const TCHAR* B)
{
	FString Result(A);
	Result /= B;
	return Result;
}

FString operator/(const FString& A, const FString& B)
{
	FString Result(A);
	Result /= B;
	return Result;
}

// Lower-casing matches the case-insensitive ==, as strings that compare equal must hash equally to
// work as keys.
uint32 GetTypeHash(const FString& String)
{
	// FNV-1a over the lower-cased characters.
	uint32 Hash = 2166136261u;
	for (const TCHAR Char : String)
	{
		Hash = (Hash ^ FChar::ToLower(Char)) * 16777619u;
	}
	return Hash;
}
