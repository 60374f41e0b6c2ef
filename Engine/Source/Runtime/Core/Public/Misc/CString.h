#pragma once

#include "HAL/Platform.h"

namespace ESearchCase
{
	enum Type
	{
		CaseSensitive,
		IgnoreCase,
	};
}

namespace ESearchDir
{
	enum Type
	{
		FromStart,
		FromEnd,
	};
}

/** C string functions on TCHAR. Numbers saturate instead of overflowing; null strings count as empty. */
struct CORE_API FCString
{
	static int32 Strlen(const TCHAR* String);
	static int32 Strcmp(const TCHAR* String1, const TCHAR* String2);
	static int32 Stricmp(const TCHAR* String1, const TCHAR* String2);
	static int32 Strncmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count);
	static int32 Strnicmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count);
	/** The first occurrence of Find in String, or null; an empty Find matches at the start. */
	static const TCHAR* Strstr(const TCHAR* String, const TCHAR* Find);
	static const TCHAR* Stristr(const TCHAR* String, const TCHAR* Find);

	/** Leading whitespace, an optional sign and digits; stops at the first other character. */
	static int32 Atoi(const TCHAR* String);
	static int64 Atoi64(const TCHAR* String);
	static float Atof(const TCHAR* String);
	static double Atod(const TCHAR* String);
	/** Base 2..36 (0: from the prefix); End receives where parsing stopped. */
	static int32 Strtoi(const TCHAR* Start, TCHAR** End, int32 Base);
	static int64 Strtoi64(const TCHAR* Start, TCHAR** End, int32 Base);

	/** "true", "yes", "on" (any case) or a non-zero number. */
	static bool ToBool(const TCHAR* String);

	/** An optional sign, digits and at most one '.'; at least one digit. */
	static bool IsNumeric(const TCHAR* String);
};
