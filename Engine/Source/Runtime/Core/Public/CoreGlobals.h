#pragma once

#include "CoreTypes.h"
#include "Logging/LogMacros.h"
#include "Misc/OutputDeviceRedirector.h"

extern CORE_API FOutputDeviceRedirector* GLog;

/** Frames started so far; the world advances it at the start of each tick. */
extern CORE_API uint64 GFrameCounter;
