/*
 * Implements comparison, search and number parsing for null-terminated TCHAR strings. Comparison
 * and search each have one template that takes a character mapping, so the case-sensitive and
 * case-insensitive forms share their loops. Parsing copies the text to narrow characters and uses
 * the C library. A null string is read as empty, except that searching in one returns null.
 */
#include "Misc/CString.h"

#include "Misc/Char.h"

#include <cstdlib>
#include <limits>
#include <string>

namespace
{
	const TCHAR* NonNull(const TCHAR* String) { return String ? String : u""; }

	// Character for character so that positions in the copy match positions in the source.
	std::string ToNarrowForParse(const TCHAR* String)
	{
		std::string Narrow;
		for (const TCHAR* Char = NonNull(String); *Char; ++Char)
		{
			Narrow.push_back(*Char < 0x80 ? static_cast<char>(*Char) : '\x7f');
		}
		return Narrow;
	}

	// Returns the difference of the first unequal mapped characters, or 0 if Count runs out first.
	// The sign gives the order; the size has no further meaning.
	template <typename CompareChar>
	int32 CompareStrings(const TCHAR* String1, const TCHAR* String2, SIZE_T Count, CompareChar Transform)
	{
		String1 = NonNull(String1);
		String2 = NonNull(String2);
		for (SIZE_T Index = 0; Index < Count; ++Index)
		{
			const int32 A = Transform(String1[Index]);
			const int32 B = Transform(String2[Index]);
			// Stopping at a shared terminator keeps the loop inside both strings even with the
			// largest Count.
			if (A != B || A == 0)
			{
				return A - B;
			}
		}
		return 0;
	}

	int32 Identity(TCHAR Char) { return Char; }
	int32 Folded(TCHAR Char) { return FChar::ToLower(Char); }

	template <typename CompareChar>
	const TCHAR* FindString(const TCHAR* String, const TCHAR* Find, CompareChar Transform)
	{
		if (String == nullptr)
		{
			return nullptr;
		}
		Find = NonNull(Find);
		for (const TCHAR* Start = String;; ++Start)
		{
			const TCHAR* A = Start;
			const TCHAR* B = Find;
			// The terminator of String cannot match a remaining character of Find, so A never runs
			// past the end.
			while (*B && Transform(*A) == Transform(*B))
			{
				++A;
				++B;
			}
			if (*B == 0)
			{
				return Start;
			}
			// Tested after the match, so an empty Find is found even in an empty String.
			if (*Start == 0)
			{
				return nullptr;
			}
		}
	}

	// Base 0 lets the prefix decide: 0x1F gives 31 and moves End by four characters. Values beyond
	// 64 bits stick at the nearest limit.
	int64 ParseSigned(const TCHAR* Start, TCHAR** End, int32 Base)
	{
		const std::string Narrow = ToNarrowForParse(Start);
		char* NarrowEnd = nullptr;
		// Bases that strtoll does not support skip the call, giving 0 with End left at Start.
		const long long Value = (Base == 1 || Base < 0 || Base > 36) ? 0 : std::strtoll(Narrow.c_str(), &NarrowEnd, Base);
		if (End)
		{
			*End = const_cast<TCHAR*>(NonNull(Start)) + (NarrowEnd ? NarrowEnd - Narrow.c_str() : 0);
		}
		return Value;
	}
}

int32 FCString::Strlen(const TCHAR* String)
{
	int32 Length = 0;
	for (const TCHAR* Char = NonNull(String); *Char; ++Char)
	{
		++Length;
	}
	return Length;
}

int32 FCString::Strcmp(const TCHAR* String1, const TCHAR* String2)
{
	return CompareStrings(String1, String2, std::numeric_limits<SIZE_T>::max(), Identity);
}

int32 FCString::Stricmp(const TCHAR* String1, const TCHAR* String2)
{
	return CompareStrings(String1, String2, std::numeric_limits<SIZE_T>::max(), Folded);
}

int32 FCString::Strncmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count)
{
	return CompareStrings(String1, String2, Count, Identity);
}

int32 FCString::Strnicmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count)
{
	return CompareStrings(String1, String2, Count, Folded);
}

const TCHAR* FCString::Strstr(const TCHAR* String, const TCHAR* Find)
{
	return FindString(String, Find, Identity);
}

const TCHAR* FCString::Stristr(const TCHAR* String, const TCHAR* Find)
{
	return FindString(String, Find, Folded);
}

int32 FCString::Atoi(const TCHAR* String)
{
	const int64 Value = Atoi64(String);
	// Clamps instead of cutting off bits: 3000000000 becomes 2147483647.
	return static_cast<int32>(Value < MIN_int32 ? MIN_int32 : (Value > MAX_int32 ? MAX_int32 : Value));
}

int64 FCString::Atoi64(const TCHAR* String)
{
	return ParseSigned(String, nullptr, 10);
}

float FCString::Atof(const TCHAR* String)
{
	const double Value = Atod(String);
	// Converting a double outside the float range is undefined in C++, so 1e39 is turned into
	// infinity by hand.
	if (Value > std::numeric_limits<float>::max())
	{
		return std::numeric_limits<float>::infinity();
	}
	if (Value < -std::numeric_limits<float>::max())
	{
		return -std::numeric_limits<float>::infinity();
	}
	return static_cast<float>(Value);
}

double FCString::Atod(const TCHAR* String)
{
	const std::string Narrow = ToNarrowForParse(String);
	return std::strtod(Narrow.c_str(), nullptr);
}

int32 FCString::Strtoi(const TCHAR* Start, TCHAR** End, int32 Base)
{
	const int64 Value = ParseSigned(Start, End, Base);
	// End comes from the 64-bit parse, so it still passes all the digits of a value that is
	// clamped here.
	return static_cast<int32>(Value < MIN_int32 ? MIN_int32 : (Value > MAX_int32 ? MAX_int32 : Value));
}

int64 FCString::Strtoi64(const TCHAR* Start, TCHAR** End, int32 Base)
{
	return ParseSigned(Start, End, Base);
}

bool FCString::ToBool(const TCHAR* String)
{
	String = NonNull(String);
	if (Stricmp(String, u"true") == 0 || Stricmp(String, u"yes") == 0 || Stricmp(String, u"on") == 0)
	{
		return true;
	}
	// Other text counts by its leading whole number: 2 is true, while 0.5 and false both read as
	// 0.
	return Atoi(String) != 0;
}

// Accepts -1.5 but neither 1e5 nor 1.2.3. An empty or null string passes too, as no character
// fails.
bool FCString::IsNumeric(const TCHAR* String)
{
	// The engine's rule: an optional sign, then digits with at most one dot; a lone sign or dot counts.
	const TCHAR* Char = NonNull(String);
	if (*Char == u'-' || *Char == u'+')
	{
		++Char;
	}
	bool bHasDot = false;
	for (; *Char; ++Char)
	{
		if (*Char == u'.')
		{
			if (bHasDot)
			{
				return false;
			}
			bHasDot = true;
		}
		else if (!FChar::IsDigit(*Char))
		{
			return false;
		}
	}
	return true;
}
