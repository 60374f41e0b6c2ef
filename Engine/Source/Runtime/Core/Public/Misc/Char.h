/*
 * Classifies and converts single characters by fixed code ranges, without consulting the locale;
 * the combined tests and ToLower build on IsUpper, IsLower and IsDigit.
 */
#pragma once

#include "HAL/Platform.h"

/** Character classes and case mapping for TCHAR: ASCII and Latin-1, the same on every machine. */
struct FChar
{
	static constexpr bool IsUpper(TCHAR Char)
	{
		/* 0xD7 is the multiplication sign, which sits among the capital letters. */
		return (Char >= u'A' && Char <= u'Z') || (Char >= 0xC0 && Char <= 0xDE && Char != 0xD7);
	}

	static constexpr bool IsLower(TCHAR Char)
	{
		/* 0xF7 is the division sign. */
		return (Char >= u'a' && Char <= u'z') || (Char >= 0xDF && Char <= 0xFF && Char != 0xF7);
	}

	static constexpr TCHAR ToUpper(TCHAR Char)
	{
		/* The range is narrower than in IsLower because 0xDF and 0xFF have no capital in Latin-1;
		   they come back unchanged. Otherwise the cases lie 32 apart: 0xE9 becomes 0xC9. */
		return ((Char >= u'a' && Char <= u'z') || (Char >= 0xE0 && Char <= 0xFE && Char != 0xF7)) ? static_cast<TCHAR>(Char - 32) : Char;
	}

	static constexpr TCHAR ToLower(TCHAR Char) { return IsUpper(Char) ? static_cast<TCHAR>(Char + 32) : Char; }

	static constexpr bool IsDigit(TCHAR Char) { return Char >= u'0' && Char <= u'9'; }
	static constexpr bool IsAlpha(TCHAR Char) { return IsUpper(Char) || IsLower(Char); }
	static constexpr bool IsAlnum(TCHAR Char) { return IsAlpha(Char) || IsDigit(Char); }

	static constexpr bool IsHexDigit(TCHAR Char)
	{
		return IsDigit(Char) || (Char >= u'a' && Char <= u'f') || (Char >= u'A' && Char <= u'F');
	}

	static constexpr bool IsWhitespace(TCHAR Char)
	{
		return Char == u' ' || (Char >= u'\t' && Char <= u'\r') || Char == 0x85 || Char == 0xA0 || Char == 0x1680 ||
			(Char >= 0x2000 && Char <= 0x200A) || Char == 0x2028 || Char == 0x2029 || Char == 0x202F || Char == 0x205F || Char == 0x3000;
	}
};
