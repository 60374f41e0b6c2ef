#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

struct CORE_API FParse
{
	// Finds Match (case-insensitive, not preceded by a letter or digit) and reads the value after it:
	// a "quoted" value up to the closing quote, otherwise up to whitespace (and ',' or ')' when
	// bShouldStopOnSeparator). False, with Value untouched, when Match is absent.
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator = true);
	// As above, and the whole value must be a number of the type.
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int32& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, float& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, double& Value);
};
