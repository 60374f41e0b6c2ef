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

	/** Told of every kept play as it happens (the demo's story listens). */
	using FOnSoundPlayed = TFunction<void(const FActiveSound&)>;
	void SetOnSoundPlayed(FOnSoundPlayed InOnSoundPlayed) { OnSoundPlayed = MoveTemp(InOnSoundPlayed); }

private:
	FAudioDeviceRecorder();
	virtual ~FAudioDeviceRecorder() override;

	TArray<FActiveSound> PlayedSounds;
	FOnSoundPlayed OnSoundPlayed;
};
