#pragma once

#include "Logging/LogMacros.h"
#include "Misc/OutputDeviceRedirector.h"

extern CORE_API FOutputDeviceRedirector* GLog;
