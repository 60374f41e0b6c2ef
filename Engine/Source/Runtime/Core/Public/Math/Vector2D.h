/*
 * A two-component value type in float or double that follows the operator conventions of TVector,
 * except that ^ yields a single number. Besides geometry it serves as a pair of bounds: the range
 * functions in FMath read X as the start and Y as the end. Results are returned by value; only the
 * compound assignments, Normalize and InitFromString change the vector itself. A hash function
 * lets it act as a map key.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/TypeHash.h"

namespace UE::Math
{

template<typename T>
struct TVector2
{
	static_assert(std::is_floating_point_v<T>, "TVector2 holds float or double components");

	T X = 0;
	T Y = 0;

	static const TVector2<T> ZeroVector;
	// Holds (1, 1), whose length is about 1.414, so it is not a normalized direction.
	static const TVector2<T> UnitVector;

	constexpr TVector2() = default;
	constexpr explicit TVector2(T InF) : X(InF), Y(InF) {}
	constexpr TVector2(T InX, T InY) : X(InX), Y(InY) {}
	// Explicit for the same reason as in TVector: a change of precision should be visible at the
	// call.
	template<typename FArg> requires (!std::is_same_v<FArg, T>)
	constexpr explicit TVector2(const TVector2<FArg>& From) : X(T(From.X)), Y(T(From.Y)) {}

	TVector2 operator+(const TVector2& V) const { return TVector2(X + V.X, Y + V.Y); }
	TVector2 operator-(const TVector2& V) const { return TVector2(X - V.X, Y - V.Y); }
	TVector2 operator*(const TVector2& V) const { return TVector2(X * V.X, Y * V.Y); }
	TVector2 operator/(const TVector2& V) const { return TVector2(X / V.X, Y / V.Y); }
	TVector2 operator+(T A) const { return TVector2(X + A, Y + A); }
	TVector2 operator-(T A) const { return TVector2(X - A, Y - A); }
	TVector2 operator*(T Scale) const { return TVector2(X * Scale, Y * Scale); }
	TVector2 operator/(T Scale) const { return TVector2(X / Scale, Y / Scale); }
	TVector2 operator-() const { return TVector2(-X, -Y); }
	TVector2& operator+=(const TVector2& V) { X += V.X; Y += V.Y; return *this; }
	TVector2& operator-=(const TVector2& V) { X -= V.X; Y -= V.Y; return *this; }
	TVector2& operator*=(const TVector2& V) { X *= V.X; Y *= V.Y; return *this; }
	TVector2& operator/=(const TVector2& V) { X /= V.X; Y /= V.Y; return *this; }
	TVector2& operator*=(T Scale) { X *= Scale; Y *= Scale; return *this; }
	TVector2& operator/=(T Scale) { X /= Scale; Y /= Scale; return *this; }
	// Exact comparison, as key lookups need; use Equals where rounding differences should be
	// ignored.
	bool operator==(const TVector2& V) const { return X == V.X && Y == V.Y; }
	bool operator!=(const TVector2& V) const { return !(*this == V); }
	// Dot product.
	T operator|(const TVector2& V) const { return X * V.X + Y * V.Y; }
	// Z of the 3D cross product.
	T operator^(const TVector2& V) const { return X * V.Y - Y * V.X; }

	T Dot(const TVector2& V) const { return *this | V; }
	static T DotProduct(const TVector2& A, const TVector2& B) { return A | B; }
	// Positive when B lies counter-clockwise from A (X towards Y), negative when clockwise, and
	// zero when they are parallel.
	static T CrossProduct(const TVector2& A, const TVector2& B) { return A ^ B; }

	T Size() const { return FMath::Sqrt(SizeSquared()); }
	T SizeSquared() const { return X * X + Y * Y; }
	// Each component is tested on its own, so the region accepted is a square and not a circle.
	bool IsNearlyZero(T Tolerance = T(UE_KINDA_SMALL_NUMBER)) const { return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance; }
	bool Equals(const TVector2& V, T Tolerance = T(UE_KINDA_SMALL_NUMBER)) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
	}

	TVector2 GetSafeNormal(T Tolerance = T(UE_SMALL_NUMBER)) const
	{
		const T SquareSum = SizeSquared();
		// Tolerance is compared with the squared length, and a sum equal to it still gives zero.
		// The test also keeps the division away from zero.
		return (SquareSum > Tolerance) ? *this * (T(1) / FMath::Sqrt(SquareSum)) : ZeroVector;
	}
	// Leaves a vector too short to normalize at zero.
	void Normalize(T Tolerance = T(UE_SMALL_NUMBER)) { *this = GetSafeNormal(Tolerance); }

	// Counter-clockwise for positive angles (X towards Y).
	TVector2 GetRotated(T AngleDeg) const
	{
		T S, C;
		FMath::SinCos(&S, &C, T(FMath::DegreesToRadians(AngleDeg)));
		// The standard rotation matrix: (1, 0) turned by 90 degrees has C = 0 and S = 1 and gives
		// (0, 1), apart from rounding.
		return TVector2(C * X - S * Y, S * X + C * Y);
	}
	// Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (3, 5).
	// Together with ComponentMin this grows a bounding box.
	TVector2 ComponentMax(const TVector2& V) const { return TVector2(FMath::Max(X, V.X), FMath::Max(Y, V.Y)); }
	TVector2 ComponentMin(const TVector2& V) const { return TVector2(FMath::Min(X, V.X), FMath::Min(Y, V.Y)); }
	// Compares signed values; combine with GetAbs for magnitudes.
	T GetMax() const { return FMath::Max(X, Y); }
	T GetMin() const { return FMath::Min(X, Y); }
	TVector2 GetAbs() const { return TVector2(FMath::Abs(X), FMath::Abs(Y)); }
	// Halves go up on both axes: (2.5, -2.5) gives (3, -2).
	TVector2 RoundToVector() const { return TVector2(FMath::RoundToFloat(X), FMath::RoundToFloat(Y)); }

	// "X=%3.3f Y=%3.3f"
	FString ToString() const;
	// Reads the ToString form; leaves the vector unchanged and returns false when a component is missing.
	bool InitFromString(const FString& InSourceString);

	// The hash of the component bit patterns, so equal keys hash alike on every run.
	friend uint32 GetTypeHash(const TVector2& V) { return HashCombineFast(GetTypeHash(V.X), GetTypeHash(V.Y)); }
};

template<typename T> const TVector2<T> TVector2<T>::ZeroVector(0, 0);
template<typename T> const TVector2<T> TVector2<T>::UnitVector(1, 1);

// Mirrors the member operator so the scalar may stand on the left, which FMath::Lerp needs for
// vectors.
template<typename T, typename U> requires std::is_arithmetic_v<U>
TVector2<T> operator*(U Scale, const TVector2<T>& V)
{
	return V * T(Scale);
}

} // namespace UE::Math
