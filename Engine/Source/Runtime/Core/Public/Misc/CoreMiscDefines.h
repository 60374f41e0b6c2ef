#pragma once

#include "HAL/Platform.h"

inline constexpr int32 INDEX_NONE = -1;

enum EForceInit
{
	ForceInit,
	ForceInitToZero
};

enum ENoInit
{
	NoInit
};

// A body for virtuals that must be overridden but cannot be pure (the class is instantiated).
#define PURE_VIRTUAL(func, ...) \
	{ \
		LowLevelFatalError(TEXT("Pure virtual not implemented (%s)"), TEXT(#func)); \
		__VA_ARGS__ \
	}
