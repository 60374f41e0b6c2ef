#pragma once

#include "CoreMinimal.h"
#include "ActiveSound.h"
#include "AudioDevice.h"

/**
 * The headless game's audio device: it plays nothing and keeps every play in order, so tests and the launcher can
 * read back what would be heard. It is installed as the main device on first use and when this module loads. The
 * plays are kept until Reset; the pointers in them are only for comparison.
 */
class HEADLESSCONTENT_API FAudioDeviceRecorder : public FAudioDevice
{
public:
	static FAudioDeviceRecorder& Get();

	/** A play without a sound plays nothing and is not kept. */
	virtual void AddNewActiveSound(const FActiveSound& NewActiveSound) override;

	const TArray<FActiveSound>& GetPlayedSounds() const { return PlayedSounds; }
	void Reset() { PlayedSounds.Reset(); }

private:
	FAudioDeviceRecorder();
	virtual ~FAudioDeviceRecorder() override;

	TArray<FActiveSound> PlayedSounds;
};
