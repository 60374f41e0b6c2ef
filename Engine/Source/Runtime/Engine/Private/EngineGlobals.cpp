/*
 * Defines one process-wide 64-bit counter that starts at zero.
 */
#include "EngineGlobals.h"

uint64 GFrameCounter = 0;
