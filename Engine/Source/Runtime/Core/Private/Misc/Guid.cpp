/*
 * Creates, prints, parses and orders 128-bit identifiers held as four 32-bit words. New ones draw
 * two 64-bit values from a single process-wide state that each draw advances, so a given seed
 * replays the same sequence. Parse picks the format by length and passes on to ParseExact, which
 * strips the punctuation with ExtractDigits and converts four groups of eight digits. ToString
 * writes the words in the same order, so its output parses back to the same value.
 */
#include "Misc/Guid.h"

#include "Misc/AssertionMacros.h"

namespace
{
	constexpr uint64 DefaultGuidSeed = 0x5EED0F6C1D5EED01ull;

	uint64& GuidSequenceState()
	{
		static uint64 State = DefaultGuidSeed;
		return State;
	}

	// A Weyl sequence through a bijective mixer: distinct states give distinct outputs.
	uint64 NextGuidBits()
	{
		// The step is odd, so the state passes through all 2^64 values before it repeats.
		uint64 Z = (GuidSequenceState() += 0x9E3779B97F4A7C15ull);
		Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ull;
		Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBull;
		return Z ^ (Z >> 31);
	}

	int32 HexDigitValue(TCHAR Char)
	{
		if (Char >= TEXT('0') && Char <= TEXT('9')) { return Char - TEXT('0'); }
		if (Char >= TEXT('A') && Char <= TEXT('F')) { return Char - TEXT('A') + 10; }
		if (Char >= TEXT('a') && Char <= TEXT('f')) { return Char - TEXT('a') + 10; }
		return INDEX_NONE;
	}

	// Reads exactly eight hex digits; the characters come from a string already checked for length.
	bool ParseHex32(const TCHAR* Chars, uint32& OutValue)
	{
		uint32 Value = 0;
		for (int32 Index = 0; Index < 8; ++Index)
		{
			const int32 Digit = HexDigitValue(Chars[Index]);
			if (Digit == INDEX_NONE)
			{
				return false;
			}
			// Each digit moves the earlier ones up four bits, so the first is the most
			// significant: "0000001F" gives 31.
			Value = (Value << 4) | uint32(Digit);
		}
		OutValue = Value;
		return true;
	}

	// The 32 digits of a guid with its punctuation taken out, or false if the length or punctuation is wrong.
	bool ExtractDigits(const FString& GuidString, EGuidFormats Format, TCHAR (&OutDigits)[32])
	{
		const bool bBraces = Format == EGuidFormats::DigitsWithHyphensInBraces;
		const bool bHyphens = bBraces || Format == EGuidFormats::DigitsWithHyphens;
		// The lengths are 32 for bare digits, 36 with hyphens and 38 with braces as well.
		const int32 ExpectedLen = 32 + (bHyphens ? 4 : 0) + (bBraces ? 2 : 0);
		if (GuidString.Len() != ExpectedLen)
		{
			return false;
		}
		const TCHAR* Chars = *GuidString;
		if (bBraces && (Chars[0] != TEXT('{') || Chars[ExpectedLen - 1] != TEXT('}')))
		{
			return false;
		}
		const int32 First = bBraces ? 1 : 0;
		int32 DigitCount = 0;
		for (int32 Index = First; Index < ExpectedLen - First; ++Index)
		{
			// Pos counts from the first character inside the braces, so the hyphen places of the
			// 8-4-4-4-12 layout are the same in both forms. Other characters are copied unchecked;
			// ParseHex32 rejects those that are not hex.
			const int32 Pos = Index - First;
			if (bHyphens && (Pos == 8 || Pos == 13 || Pos == 18 || Pos == 23))
			{
				if (Chars[Index] != TEXT('-'))
				{
					return false;
				}
				continue;
			}
			OutDigits[DigitCount++] = Chars[Index];
		}
		return true;
	}
}

FGuid FGuid::NewGuid()
{
	FGuid Guid;
	// A default guid is invalid, so the loop is always entered. One pass is enough, since two
	// successive draws differ and cannot both be zero.
	while (!Guid.IsValid())
	{
		const uint64 High = NextGuidBits();
		const uint64 Low = NextGuidBits();
		Guid = FGuid(uint32(High >> 32), uint32(High), uint32(Low >> 32), uint32(Low));
	}
	return Guid;
}

void FGuid::SetNewGuidSeedForTesting(uint64 Seed)
{
	GuidSequenceState() = Seed;
}

FString FGuid::ToString(EGuidFormats Format) const
{
	switch (Format)
	{
	case EGuidFormats::DigitsWithHyphens:
		// B and C are split into halves to fit the hyphens: B = 0x12345678 prints as 1234-5678.
		return FString::Printf(TEXT("%08X-%04X-%04X-%04X-%04X%08X"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
	case EGuidFormats::DigitsWithHyphensInBraces:
		return FString::Printf(TEXT("{%08X-%04X-%04X-%04X-%04X%08X}"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
	case EGuidFormats::Digits:
	default:
		return FString::Printf(TEXT("%08X%08X%08X%08X"), A, B, C, D);
	}
}

bool FGuid::Parse(const FString& GuidString, FGuid& OutGuid)
{
	switch (GuidString.Len())
	{
	case 32: return ParseExact(GuidString, EGuidFormats::Digits, OutGuid);
	case 36: return ParseExact(GuidString, EGuidFormats::DigitsWithHyphens, OutGuid);
	case 38: return ParseExact(GuidString, EGuidFormats::DigitsWithHyphensInBraces, OutGuid);
	default: return false;
	}
}

bool FGuid::ParseExact(const FString& GuidString, EGuidFormats Format, FGuid& OutGuid)
{
	TCHAR Digits[32];
	// Parsing into a local keeps OutGuid unchanged when a later group fails.
	FGuid Parsed;
	if (!ExtractDigits(GuidString, Format, Digits) || !ParseHex32(Digits, Parsed.A) || !ParseHex32(Digits + 8, Parsed.B)
		|| !ParseHex32(Digits + 16, Parsed.C) || !ParseHex32(Digits + 24, Parsed.D))
	{
		return false;
	}
	OutGuid = Parsed;
	return true;
}

uint32& FGuid::operator[](int32 Index)
{
	check(Index >= 0 && Index < 4);
	// An index other than 0, 1 and 2 selects D, so the check is what catches a bad one.
	return (Index == 0) ? A : (Index == 1) ? B : (Index == 2) ? C : D;
}

const uint32& FGuid::operator[](int32 Index) const
{
	check(Index >= 0 && Index < 4);
	return (Index == 0) ? A : (Index == 1) ? B : (Index == 2) ? C : D;
}

bool FGuid::operator<(const FGuid& Other) const
{
	// Words compare unsigned from A down to D, which matches the order of the upper-case digit
	// text.
	if (A != Other.A) { return A < Other.A; }
	if (B != Other.B) { return B < Other.B; }
	if (C != Other.C) { return C < Other.C; }
	return D < Other.D;
}
