/*
 * Wraps the C memory routines and declares the allocator pair. The copy, fill and compare calls
 * skip the C library when Count is 0, because it does not allow null pointers even then.
 */
#pragma once

#include "HAL/Platform.h"

#include <cstring>

enum
{
	DEFAULT_ALIGNMENT = 0
};

struct FMemory
{
	static void* Memcpy(void* Dest, const void* Src, SIZE_T Count) { return Count ? std::memcpy(Dest, Src, Count) : Dest; }
	static void* Memset(void* Dest, uint8 Char, SIZE_T Count) { return Count ? std::memset(Dest, Char, Count) : Dest; }
	static void* Memzero(void* Dest, SIZE_T Count) { return Memset(Dest, 0, Count); }
	static int32 Memcmp(const void* Buf1, const void* Buf2, SIZE_T Count) { return Count ? std::memcmp(Buf1, Buf2, Count) : 0; }

	/* Clears the object itself, so passing a pointer variable zeroes the pointer, not its target. */
	template <typename T>
	static void Memzero(T& Src)
	{
		Memzero(&Src, sizeof(T));
	}

	/** Null when out of memory or Count is 0. Alignment 0 means the platform default (16). */
	CORE_API static void* Malloc(SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT);
	CORE_API static void Free(void* Original);
};
