#pragma once

#include "CoreMinimal.h"

class APlayerController;

/** The scripted input of the demo: what the player does at which frame. */
namespace DemoTimeline
{
	inline constexpr float FrameSeconds = 1.f / 60.f;
	inline constexpr int32 FrameCount = 480;

	/** Injects this frame's input into the player's input and logs each step. */
	void InjectInput(int32 Frame, APlayerController* Controller);
}
