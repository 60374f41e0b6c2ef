#pragma once

#include "CoreMinimal.h"

struct FActiveSound;

/**
 * Plays the game's sounds. The headless engine opens no device of its own: without a main device installed, plays
 * are dropped.
 */
class ENGINE_API FAudioDevice
{
public:
	virtual ~FAudioDevice() = default;

	virtual void AddNewActiveSound(const FActiveSound& NewActiveSound) = 0;

	/** Null when no device is installed. */
	static FAudioDevice* GetMainAudioDevice();
	static void SetMainAudioDevice(FAudioDevice* Device);
};
