/*
 * Turns integers, enums, floating-point values and pointers into 32-bit hashes, and mixes hashes
 * for compound keys.
 */
#pragma once

#include "HAL/Platform.h"

#include <cstring>
#include <type_traits>

/** Mixes two hashes; order matters. */
constexpr uint32 HashCombine(uint32 A, uint32 B)
{
	uint32 Hash = A * 0x85EBCA6Bu ^ (B + 0x9E3779B9u + (A << 6) + (A >> 2));
	Hash ^= Hash >> 15;
	Hash *= 0x2C1B3C6Du;
	Hash ^= Hash >> 12;
	return Hash;
}

/** Cheaper mix for hashing several small values; not stable across builds of other engines, only within this one. */
constexpr uint32 HashCombineFast(uint32 A, uint32 B)
{
	/* HashCombineFast(1, 0) gives 0x9E3779F8 but (0, 1) gives 0x9E3779BA, so order counts here
	   too. */
	return A ^ (B + 0x9E3779B9u + (A << 6) + (A >> 2));
}

inline uint32 PointerHash(const void* Key)
{
	uint64 Bits = static_cast<uint64>(reinterpret_cast<UPTRINT>(Key));
	/* Only the low half is returned, so the shifts before and after the multiply fold the high
	   bits into it. */
	Bits ^= Bits >> 33;
	Bits *= 0xFF51AFD7ED558CCDull;
	Bits ^= Bits >> 33;
	return static_cast<uint32>(Bits);
}

inline uint32 PointerHash(const void* Key, uint32 C)
{
	return HashCombine(PointerHash(Key), C);
}

template <typename T>
	requires std::is_integral_v<T>
constexpr uint32 GetTypeHash(T Value)
{
	if constexpr (sizeof(T) <= sizeof(uint32))
	{
		return static_cast<uint32>(Value);
	}
	else
	{
		const uint64 Bits = static_cast<uint64>(Value);
		/* Folds both halves: 0x100000002 gives 2 + 1 * 23 = 25. A negative value hashes
		   differently as int64 than as int32, so keep one width for a key. */
		return static_cast<uint32>(Bits) + static_cast<uint32>(Bits >> 32) * 23u;
	}
}

template <typename T>
	requires std::is_enum_v<T>
constexpr uint32 GetTypeHash(T Value)
{
	return GetTypeHash(static_cast<std::underlying_type_t<T>>(Value));
}

inline uint32 GetTypeHash(float Value)
{
	uint32 Bits;
	std::memcpy(&Bits, &Value, sizeof(Bits));
	return Bits;
}

inline uint32 GetTypeHash(double Value)
{
	uint64 Bits;
	std::memcpy(&Bits, &Value, sizeof(Bits));
	return GetTypeHash(Bits);
}

/* Hashes the address, not what it points at; two equal C strings at different addresses hash
   differently. */
template <typename T>
uint32 GetTypeHash(T* Value)
{
	return PointerHash(Value);
}
