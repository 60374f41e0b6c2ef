#pragma once

#include "CoreTypes.h"
#include "Math/Vector.h"

// A small deterministic generator: the same seed always gives the same sequence.
struct CORE_API FRandomStream
{
	FRandomStream() = default;
	explicit FRandomStream(int32 InSeed) { Initialize(InSeed); }

	void Initialize(int32 InSeed)
	{
		InitialSeed = uint32(InSeed);
		Seed = InitialSeed;
	}
	// Back to the start of the sequence.
	void Reset() { Seed = InitialSeed; }
	int32 GetInitialSeed() const { return int32(InitialSeed); }
	int32 GetCurrentSeed() const { return int32(Seed); }

	uint32 GetUnsignedInt();
	// In [0, 1).
	float GetFraction();
	float FRand() { return GetFraction(); }
	// In [0, A), 0 when A <= 0.
	int32 RandHelper(int32 A);
	// Inclusive; Min when Max < Min.
	int32 RandRange(int32 Min, int32 Max);
	float FRandRange(float InMin, float InMax) { return InMin + (InMax - InMin) * GetFraction(); }
	// Uniform on the unit sphere.
	FVector VRand();

private:
	uint32 InitialSeed = 0;
	uint32 Seed = 0;
};
