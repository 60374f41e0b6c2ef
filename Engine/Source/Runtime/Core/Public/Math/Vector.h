/*
 * A three-component value type in float or double, with lengths, normalization, projection and
 * rotation built from its own operators. Arithmetic operators work per component, while | and ^
 * are the dot and cross products, and both bind more loosely than + and ==, so they need
 * parentheses in larger expressions. The normalizing methods differ in what they do with a vector
 * that is too short, and their tolerances are compared with the squared length. Scalar work goes
 * through FMath.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector2D.h"
#include "Misc/AssertionMacros.h"

namespace UE::Math
{

template<typename T>
struct TVector
{
	static_assert(std::is_floating_point_v<T>, "TVector holds float or double components");

	T X = 0;
	T Y = 0;
	T Z = 0;

	static const TVector<T> ZeroVector;
	static const TVector<T> OneVector;
	static const TVector<T> UpVector;
	static const TVector<T> DownVector;
	static const TVector<T> ForwardVector;
	static const TVector<T> BackwardVector;
	static const TVector<T> RightVector;
	static const TVector<T> LeftVector;
	static const TVector<T> XAxisVector;
	static const TVector<T> YAxisVector;
	static const TVector<T> ZAxisVector;

	constexpr TVector() = default;
	// Explicit, so a scalar never turns into a vector unnoticed.
	constexpr explicit TVector(T InF) : X(InF), Y(InF), Z(InF) {}
	constexpr TVector(T InX, T InY, T InZ) : X(InX), Y(InY), Z(InZ) {}
	constexpr TVector(const TVector2<T>& V, T InZ) : X(V.X), Y(V.Y), Z(InZ) {}
	// Changing precision has to be spelled out, because double to float loses digits. The
	// constraint leaves same-type copies to the copy constructor.
	template<typename FArg> requires (!std::is_same_v<FArg, T>)
	constexpr explicit TVector(const TVector<FArg>& From) : X(T(From.X)), Y(T(From.Y)), Z(T(From.Z)) {}

	TVector operator+(const TVector& V) const { return TVector(X + V.X, Y + V.Y, Z + V.Z); }
	TVector operator-(const TVector& V) const { return TVector(X - V.X, Y - V.Y, Z - V.Z); }
	TVector operator*(const TVector& V) const { return TVector(X * V.X, Y * V.Y, Z * V.Z); }
	// Zero divisors are not tested in any of the division operators; the caller must rule them
	// out.
	TVector operator/(const TVector& V) const { return TVector(X / V.X, Y / V.Y, Z / V.Z); }
	TVector operator+(T Bias) const { return TVector(X + Bias, Y + Bias, Z + Bias); }
	TVector operator-(T Bias) const { return TVector(X - Bias, Y - Bias, Z - Bias); }
	TVector operator*(T Scale) const { return TVector(X * Scale, Y * Scale, Z * Scale); }
	TVector operator/(T Scale) const { return TVector(X / Scale, Y / Scale, Z / Scale); }
	TVector operator-() const { return TVector(-X, -Y, -Z); }
	TVector& operator+=(const TVector& V) { X += V.X; Y += V.Y; Z += V.Z; return *this; }
	TVector& operator-=(const TVector& V) { X -= V.X; Y -= V.Y; Z -= V.Z; return *this; }
	TVector& operator*=(const TVector& V) { X *= V.X; Y *= V.Y; Z *= V.Z; return *this; }
	TVector& operator/=(const TVector& V) { X /= V.X; Y /= V.Y; Z /= V.Z; return *this; }
	TVector& operator*=(T Scale) { X *= Scale; Y *= Scale; Z *= Scale; return *this; }
	TVector& operator/=(T Scale) { X /= Scale; Y /= Scale; Z /= Scale; return *this; }
	// Exact comparison: rounding differences count, and a vector holding NaN is not even equal to
	// itself. Equals takes a tolerance.
	bool operator==(const TVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
	bool operator!=(const TVector& V) const { return !(*this == V); }
	// Dot product.
	T operator|(const TVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
	// Cross product.
	TVector operator^(const TVector& V) const { return TVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X); }

	T& operator[](int32 Index)
	{
		// Without this check any index other than 0 and 1 would quietly select Z.
		check(Index >= 0 && Index < 3);
		return (Index == 0) ? X : ((Index == 1) ? Y : Z);
	}
	T operator[](int32 Index) const
	{
		check(Index >= 0 && Index < 3);
		return (Index == 0) ? X : ((Index == 1) ? Y : Z);
	}

	static T DotProduct(const TVector& A, const TVector& B) { return A | B; }
	static TVector CrossProduct(const TVector& A, const TVector& B) { return A ^ B; }
	static T Dist(const TVector& A, const TVector& B) { return (B - A).Size(); }
	// Avoids the square root, which is enough for comparing distances; compare it with a squared
	// radius.
	static T DistSquared(const TVector& A, const TVector& B) { return (B - A).SizeSquared(); }
	static T Dist2D(const TVector& A, const TVector& B) { return (B - A).Size2D(); }
	// The part of V that lies in the plane with the given unit normal.
	static TVector VectorPlaneProject(const TVector& V, const TVector& PlaneNormal) { return V - V.ProjectOnToNormal(PlaneNormal); }

	T Size() const { return FMath::Sqrt(SizeSquared()); }
	T SizeSquared() const { return X * X + Y * Y + Z * Z; }
	T Size2D() const { return FMath::Sqrt(SizeSquared2D()); }
	T SizeSquared2D() const { return X * X + Y * Y; }

	bool IsNearlyZero(T Tolerance = T(UE_KINDA_SMALL_NUMBER)) const
	{
		// Tests each component, not the length, so a vector can pass while being up to about 1.73
		// times Tolerance long.
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
	}
	bool IsZero() const { return X == T(0) && Y == T(0) && Z == T(0); }
	// The threshold applies to the squared length, so lengths from about 0.995 to 1.005 pass.
	bool IsNormalized() const { return FMath::Abs(T(1) - SizeSquared()) < T(UE_THRESH_VECTOR_NORMALIZED); }
	bool Equals(const TVector& V, T Tolerance = T(UE_KINDA_SMALL_NUMBER)) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
	}
	// Infinite components count as well, not just NaN.
	bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z); }

	TVector GetSafeNormal(T Tolerance = T(UE_SMALL_NUMBER), const TVector& ResultIfZero = ZeroVector) const
	{
		const T SquareSum = SizeSquared();
		// An exact unit vector is returned unchanged, which spares the root and any rounding.
		if (SquareSum == T(1))
		{
			return *this;
		}
		// The default tolerance of 1e-8 on the squared length means a length of 1e-4. For (3, 4,
		// 0) the sum is 25 and the factor 0.2, giving (0.6, 0.8, 0).
		return (SquareSum < Tolerance) ? ResultIfZero : *this * FMath::InvSqrt(SquareSum);
	}
	TVector GetSafeNormal2D(T Tolerance = T(UE_SMALL_NUMBER), const TVector& ResultIfZero = ZeroVector) const
	{
		const T SquareSum = SizeSquared2D();
		// Z is ignored in the length and zero in the result, but ResultIfZero is returned as
		// given, including its Z.
		return (SquareSum < Tolerance) ? ResultIfZero : TVector(X, Y, T(0)) * FMath::InvSqrt(SquareSum);
	}
	// The caller must know that the length is not zero, as nothing is tested here.
	TVector GetUnsafeNormal() const { return *this * FMath::InvSqrt(SizeSquared()); }
	// Leaves a vector too short to normalize untouched and returns false.
	bool Normalize(T Tolerance = T(UE_SMALL_NUMBER))
	{
		const T SquareSum = SizeSquared();
		if (SquareSum > Tolerance)
		{
			*this *= FMath::InvSqrt(SquareSum);
			return true;
		}
		return false;
	}

	TVector GetClampedToMaxSize(T MaxSize) const
	{
		// Also catches a negative limit, whose sign would be lost in the squaring below.
		if (MaxSize < T(UE_KINDA_SMALL_NUMBER))
		{
			return ZeroVector;
		}
		const T VSq = SizeSquared();
		// The root is needed only when the vector is too long: (6, 8, 0) limited to 5 has 100 >
		// 25, is scaled by 0.5 and becomes (3, 4, 0).
		return (VSq > MaxSize * MaxSize) ? *this * (MaxSize * FMath::InvSqrt(VSq)) : *this;
	}
	TVector GetAbs() const { return TVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
	// Compares signed values, not magnitudes: (-5, 1, 2) gives 2. Use GetAbs first for the largest
	// magnitude.
	T GetMax() const { return FMath::Max3(X, Y, Z); }
	T GetMin() const { return FMath::Min3(X, Y, Z); }

	// Dividing by the squared length allows an A of any length except zero.
	TVector ProjectOnTo(const TVector& A) const { return A * ((*this | A) / A.SizeSquared()); }
	// Skips that division, so Normal must have unit length or the result is scaled wrongly.
	TVector ProjectOnToNormal(const TVector& Normal) const { return Normal * (*this | Normal); }
	// Removes the part along the unit normal twice, which reverses it: (1, 0, -1) mirrored by (0,
	// 0, 1) gives (1, 0, 1).
	TVector MirrorByVector(const TVector& MirrorNormal) const { return *this - MirrorNormal * (T(2) * (*this | MirrorNormal)); }
	// Right-handed about Axis (a unit vector): positive angles about +Z turn X towards Y.
	TVector RotateAngleAxis(T AngleDeg, const TVector& Axis) const
	{
		T S, C;
		FMath::SinCos(&S, &C, T(FMath::DegreesToRadians(AngleDeg)));
		// Rodrigues' formula: the part along Axis stays and the rest turns around it. Turning (1,
		// 0, 0) by 90 degrees about +Z leaves only the cross term, (0, 1, 0).
		return *this * C + (Axis ^ *this) * S + Axis * ((Axis | *this) * (T(1) - C));
	}

	// Yaw and pitch that point X along this vector; roll is zero.
	FRotator Rotation() const;
	FRotator ToOrientationRotator() const;
	FQuat ToOrientationQuat() const;

	// "X=%3.3f Y=%3.3f Z=%3.3f"
	FString ToString() const;
	// Reads the ToString form; leaves the vector unchanged and returns false when a component is missing.
	bool InitFromString(const FString& InSourceString);
};

// The constexpr constructor with constant arguments lets these be initialized at compile time, so
// initializers of other statics can rely on them.
template<typename T> const TVector<T> TVector<T>::ZeroVector(0, 0, 0);
template<typename T> const TVector<T> TVector<T>::OneVector(1, 1, 1);
template<typename T> const TVector<T> TVector<T>::UpVector(0, 0, 1);
template<typename T> const TVector<T> TVector<T>::DownVector(0, 0, -1);
template<typename T> const TVector<T> TVector<T>::ForwardVector(1, 0, 0);
template<typename T> const TVector<T> TVector<T>::BackwardVector(-1, 0, 0);
template<typename T> const TVector<T> TVector<T>::RightVector(0, 1, 0);
template<typename T> const TVector<T> TVector<T>::LeftVector(0, -1, 0);
template<typename T> const TVector<T> TVector<T>::XAxisVector(1, 0, 0);
template<typename T> const TVector<T> TVector<T>::YAxisVector(0, 1, 0);
template<typename T> const TVector<T> TVector<T>::ZAxisVector(0, 0, 1);

// Allows the scalar on the left, as FMath::Lerp writes it. The scalar may be of another arithmetic
// type, such as a float alpha with a double vector, and is converted to T first.
template<typename T, typename U> requires std::is_arithmetic_v<U>
TVector<T> operator*(U Scale, const TVector<T>& V)
{
	return V * T(Scale);
}

} // namespace UE::Math
