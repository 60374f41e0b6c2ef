#pragma once

#include "CoreTypes.h"
#include "Math/Vector2D.h"

// An axis-aligned rectangle; a default-constructed box is invalid (holds nothing).
struct FBox2D
{
	FVector2D Min;
	FVector2D Max;
	bool bIsValid = false;

	constexpr FBox2D() = default;
	constexpr FBox2D(const FVector2D& InMin, const FVector2D& InMax) : Min(InMin), Max(InMax), bIsValid(true) {}

	// Strictly inside: points on the edge are outside.
	bool IsInside(const FVector2D& Point) const { return Point.X > Min.X && Point.X < Max.X && Point.Y > Min.Y && Point.Y < Max.Y; }
	FVector2D GetSize() const { return Max - Min; }
	FVector2D GetCenter() const { return (Min + Max) * 0.5; }
};
