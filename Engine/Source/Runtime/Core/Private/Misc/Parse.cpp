/*
 * Finds a key such as "Port=" in a text stream and returns what follows it. The string overload
 * does the search and cuts out the value; the numeric overloads go through ParseNumber, which
 * needs the whole cut-out text to convert. A failed lookup leaves the output as it was.
 */
#include "Misc/Parse.h"

#include "Misc/Char.h"
#include "Misc/CString.h"
#include "Misc/LexString.h"

namespace
{
	bool MatchesAt(const TCHAR* At, const TCHAR* Match)
	{
		for (; *Match; ++At, ++Match)
		{
			if (*At == 0 || FChar::ToLower(*At) != FChar::ToLower(*Match))
			{
				return false;
			}
		}
		return true;
	}

	// The first character after a whole-word occurrence of Match, or null.
	const TCHAR* FindValueStart(const TCHAR* Stream, const TCHAR* Match)
	{
		if (!Stream || !Match || !*Match)
		{
			return nullptr;
		}
		const int32 MatchLen = FCString::Strlen(Match);
		for (const TCHAR* At = Stream; *At; ++At)
		{
			// A match must not follow a letter or digit: looking for "Port=" in "ReportPort=1
			// Port=7" skips the first and stops at the 7.
			const bool bWordStart = (At == Stream) || !FChar::IsAlnum(At[-1]);
			if (bWordStart && MatchesAt(At, Match))
			{
				return At + MatchLen;
			}
		}
		return nullptr;
	}

	template<typename NumberType>
	bool ParseNumber(const TCHAR* Stream, const TCHAR* Match, NumberType& OutValue)
	{
		FString Text;
		NumberType Parsed{};
		if (!FParse::Value(Stream, Match, Text) || !LexTryParseString(Parsed, *Text))
		{
			return false;
		}
		OutValue = Parsed;
		return true;
	}
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator)
{
	const TCHAR* Start = FindValueStart(Stream, Match);
	if (!Start)
	{
		return false;
	}
	FString Result;
	if (*Start == TEXT('"'))
	{
		// A quoted value may hold spaces and separators; it ends at the next quote or at the end
		// of the stream.
		for (const TCHAR* At = Start + 1; *At && *At != TEXT('"'); ++At)
		{
			Result.AppendChar(*At);
		}
	}
	else
	{
		for (const TCHAR* At = Start; *At && !FChar::IsWhitespace(*At); ++At)
		{
			if (bShouldStopOnSeparator && (*At == TEXT(',') || *At == TEXT(')')))
			{
				break;
			}
			Result.AppendChar(*At);
		}
	}
	// A key with nothing after it still succeeds, with an empty string, so callers that need
	// content must test for it.
	Value = MoveTemp(Result);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int32& Value)
{
	return ParseNumber(Stream, Match, Value);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, float& Value)
{
	return ParseNumber(Stream, Match, Value);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, double& Value)
{
	return ParseNumber(Stream, Match, Value);
}
