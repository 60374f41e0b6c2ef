#include "Math/RandomStream.h"

uint32 FRandomStream::GetUnsignedInt()
{
	// Linear congruential step; callers use the high bits, which are the well-mixed ones.
	Seed = Seed * 1664525u + 1013904223u;
	return Seed;
}

float FRandomStream::GetFraction()
{
	// 24 bits fit a float mantissa exactly, so the result never rounds up to 1.
	return float(GetUnsignedInt() >> 8) * (1.0f / 16777216.0f);
}

int32 FRandomStream::RandHelper(int32 A)
{
	return (A > 0) ? RandRange(0, A - 1) : 0;
}

int32 FRandomStream::RandRange(int32 Min, int32 Max)
{
	const int64 Range = int64(Max) - int64(Min) + 1;
	if (Range <= 0)
	{
		return Min;
	}
	const uint64 Offset = (uint64(GetUnsignedInt()) * uint64(Range)) >> 32;
	return int32(int64(Min) + int64(Offset));
}

FVector FRandomStream::VRand()
{
	const double Z = 2.0 * GetFraction() - 1.0;
	const double Angle = UE_DOUBLE_TWO_PI * GetFraction();
	const double Radius = FMath::Sqrt(FMath::Max(0.0, 1.0 - Z * Z));
	return FVector(Radius * FMath::Cos(Angle), Radius * FMath::Sin(Angle), Z);
}
