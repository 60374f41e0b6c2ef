#pragma once

#include "CoreMinimal.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

class AActor;
class UInitialActiveSoundParams;
class USoundAttenuation;
class USoundBase;
class USoundConcurrency;

/** One play asked of the audio device, with every argument it was given. */
struct FRecordedSound
{
	const UObject* WorldContextObject = nullptr;
	USoundBase* Sound = nullptr;
	/** False for a two-dimensional play, which has no location or rotation. */
	bool bAtLocation = false;
	FVector Location = FVector::ZeroVector;
	FRotator Rotation = FRotator::ZeroRotator;
	float VolumeMultiplier = 1.f;
	float PitchMultiplier = 1.f;
	float StartTime = 0.f;
	USoundAttenuation* AttenuationSettings = nullptr;
	USoundConcurrency* ConcurrencySettings = nullptr;
	const AActor* OwningActor = nullptr;
	const UInitialActiveSoundParams* InitialParams = nullptr;
	bool bIsUISound = false;
};

/**
 * The stand-in's audio device: it plays nothing and keeps every play in order, so tests and the headless game can
 * read back what was asked. The plays are kept until Reset; the pointers in them are only for comparison.
 */
class ENGINE_API FAudioDeviceRecorder
{
public:
	static FAudioDeviceRecorder& Get();

	/** A play without a sound plays nothing and is not kept. */
	void Record(const FRecordedSound& Played);
	const TArray<FRecordedSound>& GetPlayedSounds() const { return PlayedSounds; }
	void Reset() { PlayedSounds.Reset(); }

private:
	TArray<FRecordedSound> PlayedSounds;
};
