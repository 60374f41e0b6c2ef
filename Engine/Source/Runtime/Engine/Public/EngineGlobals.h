#pragma once

#include "CoreTypes.h"

/** Frames started so far; the world advances it at the start of each tick. */
extern ENGINE_API uint64 GFrameCounter;
