/*
 * Reports failed checks on stderr. An assertion then aborts the process, while an ensure lets the
 * caller carry on.
 */
#include "Misc/AssertionMacros.h"

#include "Containers/StringConv.h"

#include <cstdio>
#include <cstdlib>

namespace
{
	void PrintFailure(const char* Kind, const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const std::u16string& Message)
	{
		const FTCHARToUTF8 MessageUtf8(Message.c_str(), static_cast<int32>(Message.size()));
		std::fprintf(stderr, "%s: %s [File:%s] [Line: %d]\n", Kind, Expr, File, static_cast<int>(Line));
		if (MessageUtf8.Length() > 0)
		{
			std::fprintf(stderr, "%s\n", MessageUtf8.Get());
		}
		// Abort need not flush streams, so the text is pushed out here.
		std::fflush(stderr);
	}
}

void FDebug::AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const std::u16string& Message)
{
	PrintFailure("Assertion failed", Expr, File, Line, Message);
	std::abort();
}

// Unless bAlways is set, bReported limits output to the first failure for that flag. The false
// result lets a caller branch on the failed condition.
bool FDebug::EnsureFailed(bool bAlways, bool& bReported, const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const std::u16string& Message)
{
	if (bAlways || !bReported)
	{
		bReported = true;
		PrintFailure("Ensure condition failed", Expr, File, Line, Message);
	}
	return false;
}
