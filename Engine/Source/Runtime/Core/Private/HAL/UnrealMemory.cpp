/*
 * Allocates from the C heap, so Free can release blocks from either allocation path.
 */
#include "HAL/UnrealMemory.h"

#include <cstdlib>

namespace
{
	constexpr SIZE_T PlatformAlignment = 16;
}

void* FMemory::Malloc(SIZE_T Count, uint32 Alignment)
{
	if (Count == 0)
	{
		return nullptr;
	}
	if (Alignment <= PlatformAlignment)
	{
		return std::malloc(Count);
	}
	// Rounds the size up to a multiple of the alignment: 40 at 32 becomes 64.
	const SIZE_T Rounded = (Count + Alignment - 1) / Alignment * Alignment;
	return std::aligned_alloc(Alignment, Rounded);
}

void FMemory::Free(void* Original)
{
	std::free(Original);
}
