#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

/** The resolution and window mode the game's window is asked to take; the headless engine has no window to resize. */
struct ENGINE_API FSystemResolution
{
	int32 ResX = 1280;
	int32 ResY = 720;
	EWindowMode::Type WindowMode = EWindowMode::Windowed;
	/** Set by every request, so the change is made even to the same values. */
	bool bForceRefresh = false;

	static void RequestResolutionChange(int32 InResX, int32 InResY, EWindowMode::Type InWindowMode);
};

extern ENGINE_API FSystemResolution GSystemResolution;
