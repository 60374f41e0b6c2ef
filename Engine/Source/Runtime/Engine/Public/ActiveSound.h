#pragma once

#include "CoreMinimal.h"

class AActor;
class UInitialActiveSoundParams;
class USoundAttenuation;
class USoundBase;
class USoundConcurrency;

/** One sound asked of the audio device, with every argument of the play. */
struct FActiveSound
{
	const UObject* WorldContextObject = nullptr;
	USoundBase* Sound = nullptr;
	/** False for a two-dimensional play, which has no location or rotation. */
	bool bLocationDefined = false;
	FVector Location = FVector::ZeroVector;
	FRotator Rotation = FRotator::ZeroRotator;
	float VolumeMultiplier = 1.f;
	float PitchMultiplier = 1.f;
	float RequestedStartTime = 0.f;
	USoundAttenuation* AttenuationSettings = nullptr;
	USoundConcurrency* ConcurrencySettings = nullptr;
	const AActor* OwningActor = nullptr;
	const UInitialActiveSoundParams* InitialParams = nullptr;
	bool bIsUISound = false;
};
