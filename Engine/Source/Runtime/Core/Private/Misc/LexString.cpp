/*
 * Converts text to numbers and booleans, accepting a value only when the whole string fits. The
 * numeric overloads rely on ToStrictAscii, which refuses null, empty, non-ASCII and space-padded
 * text, and check the form before the C library converts it. The output is written only on
 * success.
 */
#include "Misc/LexString.h"

#include "Misc/Char.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace
{
	/** The ASCII text when Buffer is non-empty, pure ASCII and has no surrounding whitespace. */
	bool ToStrictAscii(const TCHAR* Buffer, std::string& Out)
	{
		if (Buffer == nullptr || *Buffer == 0 || FChar::IsWhitespace(*Buffer))
		{
			return false;
		}
		for (const TCHAR* Char = Buffer; *Char; ++Char)
		{
			if (*Char >= 0x80)
			{
				return false;
			}
			// Characters are appended, so callers pass in an empty string.
			Out.push_back(static_cast<char>(*Char));
		}
		return !FChar::IsWhitespace(static_cast<TCHAR>(Out.back()));
	}

	bool IsPlainInteger(const std::string& Text, bool bAllowMinus)
	{
		size_t Index = 0;
		if (Text[0] == '+' || (bAllowMinus && Text[0] == '-'))
		{
			Index = 1;
		}
		// A sign with no digits after it is not a number.
		if (Index == Text.size())
		{
			return false;
		}
		for (; Index < Text.size(); ++Index)
		{
			if (Text[Index] < '0' || Text[Index] > '9')
			{
				return false;
			}
		}
		return true;
	}
}

bool LexTryParseString(int64& OutValue, const TCHAR* Buffer)
{
	std::string Text;
	if (!ToStrictAscii(Buffer, Text) || !IsPlainInteger(Text, true))
	{
		return false;
	}
	// strtoll leaves errno alone on success, so an old ERANGE would look like an overflow if it
	// were not cleared.
	errno = 0;
	const long long Value = std::strtoll(Text.c_str(), nullptr, 10);
	if (errno == ERANGE)
	{
		return false;
	}
	OutValue = Value;
	return true;
}

bool LexTryParseString(uint64& OutValue, const TCHAR* Buffer)
{
	std::string Text;
	// Minus is refused because strtoull would accept "-1" and wrap it to 18446744073709551615.
	if (!ToStrictAscii(Buffer, Text) || !IsPlainInteger(Text, false))
	{
		return false;
	}
	errno = 0;
	const unsigned long long Value = std::strtoull(Text.c_str(), nullptr, 10);
	if (errno == ERANGE)
	{
		return false;
	}
	OutValue = Value;
	return true;
}

bool LexTryParseString(double& OutValue, const TCHAR* Buffer)
{
	std::string Text;
	if (!ToStrictAscii(Buffer, Text))
	{
		return false;
	}
	// Decimal notation only: strtod would also take hex floats, "inf" and "nan".
	for (const char Char : Text)
	{
		if (!((Char >= '0' && Char <= '9') || Char == '.' || Char == '-' || Char == '+' || Char == 'e' || Char == 'E'))
		{
			return false;
		}
	}
	char* End = nullptr;
	const double Value = std::strtod(Text.c_str(), &End);
	// The character filter still lets through "1e" and "1.2.3"; strtod stops early on those and
	// End shows it. "1e999" overflows to infinity and fails the second test.
	if (End != Text.c_str() + Text.size() || !std::isfinite(Value))
	{
		return false;
	}
	OutValue = Value;
	return true;
}

bool LexTryParseString(float& OutValue, const TCHAR* Buffer)
{
	double Value = 0.0;
	// The range is tested before narrowing, so "1e39" fails here; tiny values may still round to
	// zero.
	if (!LexTryParseString(Value, Buffer) || std::fabs(Value) > std::numeric_limits<float>::max())
	{
		return false;
	}
	OutValue = static_cast<float>(Value);
	return true;
}

bool LexTryParseString(bool& OutValue, const TCHAR* Buffer)
{
	static const TCHAR* const TrueWords[] = {u"true", u"yes", u"on", u"1"};
	static const TCHAR* const FalseWords[] = {u"false", u"no", u"off", u"0"};
	for (const TCHAR* Word : TrueWords)
	{
		// The whole text is compared without regard to case and spaces are not trimmed, so " true"
		// matches nothing.
		if (FCString::Stricmp(Buffer, Word) == 0)
		{
			OutValue = true;
			return true;
		}
	}
	for (const TCHAR* Word : FalseWords)
	{
		if (FCString::Stricmp(Buffer, Word) == 0)
		{
			OutValue = false;
			return true;
		}
	}
	return false;
}
