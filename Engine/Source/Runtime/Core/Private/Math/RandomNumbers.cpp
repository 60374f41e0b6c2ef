/*
 * Backs the global random functions with one shared stream, seeded with 0 until RandInit is
 * called. A draw by one caller therefore shifts the numbers that later callers get.
 */
#include "Math/RandomStream.h"
#include "Math/UnrealMathUtility.h"

namespace
{
	FRandomStream& GlobalStream()
	{
		static FRandomStream Stream(0);
		return Stream;
	}
}

void FMath::RandInit(int32 Seed)
{
	GlobalStream().Initialize(Seed);
}

int32 FMath::Rand()
{
	// Dropping the lowest bit leaves 31 bits, so the result is never negative.
	return int32(GlobalStream().GetUnsignedInt() >> 1);
}

float FMath::FRand()
{
	return GlobalStream().GetFraction();
}

int32 FMath::RandHelper(int32 A)
{
	return GlobalStream().RandHelper(A);
}

int32 FMath::RandRange(int32 Min, int32 Max)
{
	return GlobalStream().RandRange(Min, Max);
}
