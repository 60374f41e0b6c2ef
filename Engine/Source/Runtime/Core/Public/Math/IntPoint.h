/*
 * Provides a pair of int32 coordinates with componentwise arithmetic, exact comparison and
 * hashing. The operators work in 32 bits, so callers must keep sums and products within int32;
 * only the squared length is widened.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/TypeHash.h"

struct CORE_API FIntPoint
{
	int32 X = 0;
	int32 Y = 0;

	static const FIntPoint ZeroValue;
	// (INDEX_NONE, INDEX_NONE): "no point".
	static const FIntPoint NoneValue;

	constexpr FIntPoint() = default;
	// Explicit, so a lone integer never turns into a point silently; FIntPoint(7) is (7, 7).
	constexpr explicit FIntPoint(int32 InXY) : X(InXY), Y(InXY) {}
	constexpr FIntPoint(int32 InX, int32 InY) : X(InX), Y(InY) {}

	FIntPoint operator+(const FIntPoint& Other) const { return FIntPoint(X + Other.X, Y + Other.Y); }
	FIntPoint operator-(const FIntPoint& Other) const { return FIntPoint(X - Other.X, Y - Other.Y); }
	FIntPoint operator*(int32 Scale) const { return FIntPoint(X * Scale, Y * Scale); }
	// Rounds towards zero, so (-3, 3) / 2 is (-1, 1). Divisor must not be 0.
	FIntPoint operator/(int32 Divisor) const { return FIntPoint(X / Divisor, Y / Divisor); }
	FIntPoint& operator+=(const FIntPoint& Other) { X += Other.X; Y += Other.Y; return *this; }
	FIntPoint& operator-=(const FIntPoint& Other) { X -= Other.X; Y -= Other.Y; return *this; }
	FIntPoint& operator*=(int32 Scale) { X *= Scale; Y *= Scale; return *this; }
	FIntPoint& operator/=(int32 Divisor) { X /= Divisor; Y /= Divisor; return *this; }
	bool operator==(const FIntPoint& Other) const { return X == Other.X && Y == Other.Y; }
	bool operator!=(const FIntPoint& Other) const { return !(*this == Other); }

	// Computed in 64 bits so large coordinates do not overflow.
	int64 SizeSquared() const { return int64(X) * X + int64(Y) * Y; }
	// Drops the fraction: (3, 4) gives 5, but (1, 1) gives 1.
	int32 Size() const { return FMath::TruncToInt(FMath::Sqrt(double(SizeSquared()))); }

	// "X=%d Y=%d"
	FString ToString() const;

	// Hashes the same two fields that operator== compares, so equal points get equal hashes, as
	// hashed containers require.
	friend uint32 GetTypeHash(const FIntPoint& P) { return HashCombineFast(GetTypeHash(P.X), GetTypeHash(P.Y)); }
};

inline const FIntPoint FIntPoint::ZeroValue(0, 0);
inline const FIntPoint FIntPoint::NoneValue(INDEX_NONE, INDEX_NONE);
