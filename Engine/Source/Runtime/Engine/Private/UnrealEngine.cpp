/*
 * Stores a requested resolution and window mode in one global, setting bForceRefresh even when the
 * values are unchanged.
 */
#include "UnrealEngine.h"

FSystemResolution GSystemResolution;

void FSystemResolution::RequestResolutionChange(int32 InResX, int32 InResY, EWindowMode::Type InWindowMode)
{
	GSystemResolution.ResX = InResX;
	GSystemResolution.ResY = InResY;
	GSystemResolution.WindowMode = InWindowMode;
	GSystemResolution.bForceRefresh = true;
}
