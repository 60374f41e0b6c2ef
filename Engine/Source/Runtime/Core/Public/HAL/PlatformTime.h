#pragma once

#include "CoreTypes.h"

#include <chrono>

// A monotonic clock for measuring (benchmarks); game time never reads it.
struct FPlatformTime
{
	static double Seconds()
	{
		return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
	}
	static uint64 Cycles64()
	{
		return uint64(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
	}
	static double GetSecondsPerCycle64() { return 1.e-9; }
};
