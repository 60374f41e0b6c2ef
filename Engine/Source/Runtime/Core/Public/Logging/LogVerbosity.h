/*
 * Ranks messages from severe to detailed, so a numeric comparison with a limit decides what is
 * dropped.
 */
#pragma once

#include "HAL/Platform.h"

namespace ELogVerbosity
{
	enum Type : uint8
	{
		NoLogging = 0,
		Fatal,
		Error,
		Warning,
		Display,
		Log,
		Verbose,
		VeryVerbose,
		All = VeryVerbose,
		NumVerbosity,
		VerbosityMask = 0xf,
	};
}

CORE_API const TCHAR* ToString(ELogVerbosity::Type Verbosity);
