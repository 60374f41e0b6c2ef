#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

enum class EGuidFormats
{
	// 00000000000000000000000000000000
	Digits,
	// 00000000-0000-0000-0000-000000000000
	DigitsWithHyphens,
	// {00000000-0000-0000-0000-000000000000}
	DigitsWithHyphensInBraces,
};

struct CORE_API FGuid
{
	uint32 A = 0;
	uint32 B = 0;
	uint32 C = 0;
	uint32 D = 0;

	constexpr FGuid() = default;
	constexpr FGuid(uint32 InA, uint32 InB, uint32 InC, uint32 InD) : A(InA), B(InB), C(InC), D(InD) {}

	// Drawn from a deterministic sequence of our own (not the system clock or hardware), so a run
	// creates the same guids as the previous run; never returns an invalid guid.
	static FGuid NewGuid();
	// Restarts the NewGuid sequence; the sequence of a seed is always the same.
	static void SetNewGuidSeedForTesting(uint64 Seed);

	bool IsValid() const { return (A | B | C | D) != 0; }
	void Invalidate() { A = B = C = D = 0; }

	// Uppercase hex digits.
	FString ToString(EGuidFormats Format = EGuidFormats::Digits) const;
	// Accepts any EGuidFormats form (hex digits in either case); OutGuid is untouched on failure.
	static bool Parse(const FString& GuidString, FGuid& OutGuid);
	static bool ParseExact(const FString& GuidString, EGuidFormats Format, FGuid& OutGuid);

	uint32& operator[](int32 Index);
	const uint32& operator[](int32 Index) const;

	bool operator==(const FGuid& Other) const { return A == Other.A && B == Other.B && C == Other.C && D == Other.D; }
	bool operator!=(const FGuid& Other) const { return !(*this == Other); }
	// Orders by A, then B, C and D.
	bool operator<(const FGuid& Other) const;

	friend uint32 GetTypeHash(const FGuid& Guid)
	{
		return HashCombineFast(HashCombineFast(Guid.A, Guid.B), HashCombineFast(Guid.C, Guid.D));
	}
};
