#pragma once

#include "CoreTypes.h"

// The process command line as one string; the launcher sets it before anything reads it.
struct CORE_API FCommandLine
{
	static bool Set(const TCHAR* NewCommandLine);
	// Never null; empty until Set.
	static const TCHAR* Get();
};
