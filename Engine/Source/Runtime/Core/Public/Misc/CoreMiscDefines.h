#pragma once

#include "HAL/Platform.h"

inline constexpr int32 INDEX_NONE = -1;

// The headless build is a game build: no editor code or editor-only data.
#ifndef WITH_EDITOR
#define WITH_EDITOR 0
#endif
#ifndef WITH_EDITORONLY_DATA
#define WITH_EDITORONLY_DATA 0
#endif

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
