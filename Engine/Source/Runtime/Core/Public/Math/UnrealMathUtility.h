/*
 * Supplies numeric constants and scalar math: comparison, rounding, angles, range mapping,
 * interpolation and random ranges. Conversions to int32 pass through one saturating helper, and
 * the angle clamp rests on two private wrapping helpers. The interpolation functions keep no
 * memory between calls, so a caller stores the result and passes it back as Current on the next
 * tick. Vector.h and Vector2D.h include this header, so the helpers that take a TVector2 are
 * templates, whose bodies need the full type only once they are used.
 */
#pragma once

#include "CoreTypes.h"
#include "Math/MathFwd.h"

#include <cmath>
#include <limits>
#include <type_traits>

// The f suffix matters: using a UE_DOUBLE_ constant in a float expression promotes the whole
// expression to double.
#define UE_PI                         (3.1415926535897932f)
#define UE_DOUBLE_PI                  (3.141592653589793238462643383279502884197169399)
#define UE_TWO_PI                     (6.28318530717958647692f)
#define UE_DOUBLE_TWO_PI              (6.28318530717958647692528676655900576839433879875)
#define UE_HALF_PI                    (1.57079632679489661923f)
#define UE_DOUBLE_HALF_PI             (1.570796326794896619231321691639751442098584699687)
#define UE_INV_PI                     (0.31830988618f)
#define UE_SMALL_NUMBER               (1.e-8f)
#define UE_KINDA_SMALL_NUMBER         (1.e-4f)
#define UE_BIG_NUMBER                 (3.4e+38f)
#define UE_DOUBLE_SMALL_NUMBER        (1.e-8)
#define UE_DOUBLE_KINDA_SMALL_NUMBER  (1.e-4)
// Stays within float range, far below the double maximum, so it still converts to a finite float.
#define UE_DOUBLE_BIG_NUMBER          (3.4e+38)
#define UE_DELTA                      (0.00001f)
#define UE_THRESH_VECTOR_NORMALIZED   (0.01f)
#define UE_THRESH_QUAT_NORMALIZED     (0.01f)

namespace UE::Math::Private
{
	// Two arithmetic types may mix in Min/Max/Clamp when the result cannot silently flip sign.
	template<typename A, typename B>
	inline constexpr bool TIsMixable = std::is_arithmetic_v<A> && std::is_arithmetic_v<B> && !std::is_same_v<A, B>
		&& (std::is_floating_point_v<A> || std::is_floating_point_v<B> || std::is_signed_v<A> == std::is_signed_v<B>);

	// Float to int32 without the undefined behaviour of an out-of-range cast: NaN gives 0, the rest saturates.
	template<typename T>
	constexpr int32 SaturateToInt32(T Value)
	{
		// Only NaN differs from itself. It must be caught first, because both range tests below
		// are false for NaN and the cast would then be undefined.
		if (!(Value == Value))
		{
			return 0;
		}
		// The lower limit is a power of two, so float and double both hold it exactly.
		if (Value <= T(std::numeric_limits<int32>::min()))
		{
			return std::numeric_limits<int32>::min();
		}
		// In float the limit 2147483647 rounds up to 2147483648, which no longer fits in int32.
		// The test therefore has to be >= and not >, or that value would reach the cast.
		if (Value >= T(std::numeric_limits<int32>::max()))
		{
			return std::numeric_limits<int32>::max();
		}
		// The cast drops the fraction towards zero: 2.7 gives 2 and -2.7 gives -2.
		return int32(Value);
	}
}

struct CORE_API FMath
{
	// A comparison with NaN is false, so Min and Max then return their second argument: Min(NaN,
	// 5) is 5, but Min(5, NaN) is NaN.
	template<typename T> static constexpr T Min(const T A, const T B) { return (A < B) ? A : B; }
	template<typename T> static constexpr T Max(const T A, const T B) { return (B < A) ? A : B; }
	// Naming R explicitly selects the single-type overload above, since the constraint here
	// rejects equal types. Mixing int32 with uint32 does not compile, because -1 would turn into
	// 4294967295 before the comparison.
	template<typename A, typename B> requires UE::Math::Private::TIsMixable<A, B>
	static constexpr std::common_type_t<A, B> Min(const A X, const B Y) { using R = std::common_type_t<A, B>; return Min<R>(R(X), R(Y)); }
	template<typename A, typename B> requires UE::Math::Private::TIsMixable<A, B>
	static constexpr std::common_type_t<A, B> Max(const A X, const B Y) { using R = std::common_type_t<A, B>; return Max<R>(R(X), R(Y)); }
	template<typename T> static constexpr T Min3(const T A, const T B, const T C) { return Min(Min(A, B), C); }
	template<typename T> static constexpr T Max3(const T A, const T B, const T C) { return Max(Max(A, B), C); }

	// The lower bound is applied last, so it wins when the bounds are reversed: Clamp(5, 10, 0)
	// gives 10. A NaN X comes out as MaxValue, because Min returns its second argument.
	template<typename T> static constexpr T Clamp(const T X, const T MinValue, const T MaxValue)
	{
		return Max(Min(X, MaxValue), MinValue);
	}
	template<typename T, typename U, typename V>
		requires (!(std::is_same_v<T, U> && std::is_same_v<T, V>)) && std::is_arithmetic_v<T> && std::is_arithmetic_v<U> && std::is_arithmetic_v<V>
	static constexpr std::common_type_t<T, U, V> Clamp(const T X, const U MinValue, const V MaxValue)
	{
		using R = std::common_type_t<T, U, V>;
		// Everything is converted before comparing, so clamping the int 7 to 0 and 2.5f gives 2.5f
		// rather than a truncated bound.
		return Clamp<R>(R(X), R(MinValue), R(MaxValue));
	}

	// The lowest value of a signed integer type has no positive counterpart, so callers must keep
	// it out.
	template<typename T> static constexpr T Abs(const T A) { return (A < T(0)) ? -A : A; }
	// Returns -1, 0 or 1; NaN fails both comparisons and gives 0.
	template<typename T> static constexpr T Sign(const T A) { return (A > T(0)) ? T(1) : ((A < T(0)) ? T(-1) : T(0)); }
	template<typename T> static constexpr T Square(const T A) { return A * A; }

	template<typename T> static auto Sqrt(T Value) { return std::sqrt(Value); }
	// The numerator takes the type of the square root, so an integer argument works too:
	// InvSqrt(4) is 0.5. Zero gives infinity, which is why normalizing code tests the length
	// first.
	template<typename T> static auto InvSqrt(T Value) { return decltype(std::sqrt(Value))(1) / std::sqrt(Value); }
	template<typename T> static auto Sin(T Value) { return std::sin(Value); }
	template<typename T> static auto Cos(T Value) { return std::cos(Value); }
	template<typename T> static auto Tan(T Value) { return std::tan(Value); }
	// Out-of-domain inputs clamp to [-1, 1] instead of producing NaN.
	template<typename T> static auto Asin(T Value) { return std::asin(Clamp<T>(Value, T(-1), T(1))); }
	// Rounding can push the dot product of two unit vectors to 1.0000001; the clamp turns that
	// into an angle of 0.
	template<typename T> static auto Acos(T Value) { return std::acos(Clamp<T>(Value, T(-1), T(1))); }
	template<typename T> static auto Atan(T Value) { return std::atan(Value); }
	template<typename T> static auto Atan2(T Y, T X) { return std::atan2(Y, X); }
	template<typename T> static auto Exp(T Value) { return std::exp(Value); }
	template<typename T> static auto Loge(T Value) { return std::log(Value); }
	template<typename T, typename U> static auto Pow(T A, U B) { return std::pow(A, B); }
	// A zero divisor gives 0 rather than NaN.
	template<typename T, typename U> static auto Fmod(T X, U Y)
	{
		using R = decltype(std::fmod(X, Y));
		// The result keeps the sign of X, as std::fmod does: Fmod(-7, 3) is -1.
		return (Y == U(0)) ? R(0) : std::fmod(X, Y);
	}
	// Both pointers are written unconditionally and must be valid. All three parameters deduce the
	// same T, so an angle of another type needs a cast.
	template<typename T> static void SinCos(T* ScalarSin, T* ScalarCos, T Value)
	{
		*ScalarSin = std::sin(Value);
		*ScalarCos = std::cos(Value);
	}

	static int32 TruncToInt(double F) { return UE::Math::Private::SaturateToInt32(F); }
	// Rounds down, unlike TruncToInt: -2.5 gives -3 here and -2 there.
	static int32 FloorToInt(double F) { return UE::Math::Private::SaturateToInt32(std::floor(F)); }
	static int32 CeilToInt(double F) { return UE::Math::Private::SaturateToInt32(std::ceil(F)); }
	// Halves go up, towards positive infinity: 2.5 gives 3 and -2.5 gives -2.
	static int32 RoundToInt(double F) { return FloorToInt(F + 0.5); }
	static float FloorToFloat(float F) { return std::floor(F); }
	static double FloorToFloat(double F) { return std::floor(F); }
	// Follows the same half-up rule as RoundToInt but stays in floating point, so values outside
	// the int32 range are not saturated.
	static float RoundToFloat(float F) { return std::floor(F + 0.5f); }
	static double RoundToFloat(double F) { return std::floor(F + 0.5); }
	// Measured from the floor, so negative input counts upwards: -1.25 gives 0.75. A tiny negative
	// float can round to exactly 1.
	template<typename T> static T Frac(T Value) { return Value - std::floor(Value); }

	template<typename T> static bool IsFinite(T Value) { return std::isfinite(Value); }
	template<typename T> static bool IsNaN(T Value) { return std::isnan(Value); }
	// The tolerance is absolute. Adjacent floats just above 1 lie about 1.2e-7 apart, so with the
	// default tolerance only identical values pass there. NaN on either side gives false.
	template<typename T, typename U>
	static bool IsNearlyEqual(T A, U B, std::common_type_t<T, U> ErrorTolerance = UE_SMALL_NUMBER) { return Abs<std::common_type_t<T, U>>(A - B) <= ErrorTolerance; }
	// type_identity_t keeps the tolerance out of deduction, so a float Value accepts a double
	// literal as its tolerance.
	template<typename T> static bool IsNearlyZero(T Value, std::type_identity_t<T> ErrorTolerance = T(UE_SMALL_NUMBER)) { return Abs<T>(Value) <= ErrorTolerance; }
	// Subtracting 1 flips the lowest set bit and all bits below it: 8 & 7 is 0, while 12 & 11 is
	// 8. Zero passes as well.
	template<typename T> static constexpr bool IsPowerOfTwo(T Value) { return (Value & (Value - 1)) == T(0); }
	// A zero divisor gives 0 rather than a division trap.
	template<typename T> static constexpr T DivideAndRoundUp(T Dividend, T Divisor) { return (Divisor == T(0)) ? T(0) : (Dividend + Divisor - 1) / Divisor; }

	// Alpha is not limited to 0..1: Lerp(10, 20, 1.5) gives 25. It stands on the left of the
	// product, so vector types need a scalar-times-vector operator. An integer T truncates the
	// result.
	template<typename T, typename U> static T Lerp(const T& A, const T& B, const U& Alpha) { return T(A + Alpha * (B - A)); }

	template<typename T> static auto RadiansToDegrees(T const& RadVal) { return RadVal * (180.0 / UE_DOUBLE_PI); }
	template<typename T> static auto DegreesToRadians(T const& DegVal) { return DegVal * (UE_DOUBLE_PI / 180.0); }
	// For a float argument this plain overload beats the template, which would multiply by a
	// double and return one.
	static float RadiansToDegrees(float RadVal) { return RadVal * (180.f / UE_PI); }
	static float DegreesToRadians(float DegVal) { return DegVal * (UE_PI / 180.f); }

	// Into [-180, 180]; fmod keeps huge or infinite input from looping.
	template<typename T> static T UnwindDegrees(T A)
	{
		// The remainder lies strictly between -360 and 360 and keeps the sign of A, so one
		// correction is enough: 190 becomes -170, and 540 becomes 180.
		A = std::fmod(A, T(360));
		if (A > T(180)) { A -= T(360); }
		else if (A < T(-180)) { A += T(360); }
		return A;
	}
	template<typename T> static T UnwindRadians(T A)
	{
		A = std::fmod(A, T(UE_DOUBLE_TWO_PI));
		if (A > T(UE_DOUBLE_PI)) { A -= T(UE_DOUBLE_TWO_PI); }
		else if (A < T(-UE_DOUBLE_PI)) { A += T(UE_DOUBLE_TWO_PI); }
		return A;
	}
	// The shortest signed turn from A1 to A2: from 350 to 10 the raw difference of -340 unwinds to
	// 20.
	template<typename T> static T FindDeltaAngleDegrees(T A1, T A2) { return UnwindDegrees(A2 - A1); }
	// Clamps to the arc that runs counter-clockwise from MinAngleDegrees to MaxAngleDegrees; result in (-180, 180].
	template<typename T> static T ClampAngle(T AngleDegrees, T MinAngleDegrees, T MaxAngleDegrees)
	{
		// Wrapping the difference lets the arc cross the 180 seam: from 170 to -170 the width is
		// 20, so MaxDelta is 10 and the centre is 180. Bounds a multiple of 360 apart give an arc
		// of zero width.
		const T MaxDelta = WrapDegrees(MaxAngleDegrees - MinAngleDegrees) * T(0.5);
		const T RangeCenter = WrapDegrees(MinAngleDegrees + MaxDelta);
		const T DeltaFromCenter = HalfTurnDegrees(AngleDegrees - RangeCenter);
		// Outside the arc the nearer end wins: with that arc, 150 is 30 short of the centre and
		// becomes 170. An angle exactly opposite the centre has a delta of +180 and goes to the
		// maximum end.
		if (DeltaFromCenter > MaxDelta)
		{
			return HalfTurnDegrees(RangeCenter + MaxDelta);
		}
		if (DeltaFromCenter < -MaxDelta)
		{
			return HalfTurnDegrees(RangeCenter - MaxDelta);
		}
		return HalfTurnDegrees(AngleDegrees);
	}

	template<typename T> static T GetRangePct(T MinValue, T MaxValue, T Value)
	{
		const T Divisor = MaxValue - MinValue;
		// A range with almost no width would divide by about zero, so it acts as a step at
		// MaxValue instead.
		if (IsNearlyZero(Divisor))
		{
			return (Value >= MaxValue) ? T(1) : T(0);
		}
		// Not clamped, so 15 in the range 0 to 10 gives 1.5. Descending ranges work too, as both
		// differences change sign.
		return (Value - MinValue) / Divisor;
	}
	template<typename T, typename U> static T GetRangePct(const UE::Math::TVector2<T>& Range, U Value)
	{
		return GetRangePct<T>(Range.X, Range.Y, T(Value));
	}
	template<typename T, typename U>
	static T GetMappedRangeValueClamped(const UE::Math::TVector2<T>& InputRange, const UE::Math::TVector2<T>& OutputRange, U Value)
	{
		// Clamping the fraction rather than the output allows a descending output range: mapping
		// 15 from (0, 10) to (100, 0) gives 0.
		const T ClampedPct = Clamp<T>(GetRangePct(InputRange, Value), T(0), T(1));
		return Lerp<T>(OutputRange.X, OutputRange.Y, ClampedPct);
	}

	// Exponential approach; no speed snaps to the target.
	template<typename T1, typename T2, typename T3, typename T4>
	static std::common_type_t<T1, T2> FInterpTo(T1 Current, T2 Target, T3 DeltaTime, T4 InterpSpeed)
	{
		using R = std::common_type_t<T1, T2>;
		const R Dist = R(Target) - R(Current);
		// Each step covers only a fraction of the distance, so without the snap within 1e-4 of the
		// target the value might never arrive.
		if (InterpSpeed <= T4(0) || Square(Dist) < R(UE_SMALL_NUMBER))
		{
			return R(Target);
		}
		// With a speed of 5 and a step of 0.1 s, going from 0 to 100 gives 50, then 75. The upper
		// clamp stops a long frame from overshooting.
		return R(Current) + Dist * Clamp<R>(R(DeltaTime * InterpSpeed), R(0), R(1));
	}
	// Fixed step per second; no speed stays put.
	template<typename T1, typename T2, typename T3, typename T4>
	static std::common_type_t<T1, T2> FInterpConstantTo(T1 Current, T2 Target, T3 DeltaTime, T4 InterpSpeed)
	{
		using R = std::common_type_t<T1, T2>;
		const R Dist = R(Target) - R(Current);
		if (Square(Dist) < R(UE_SMALL_NUMBER))
		{
			return R(Target);
		}
		// A negative product becomes 0, which keeps -Step and Step in the right order for the
		// clamp.
		const R Step = Max<R>(R(InterpSpeed * DeltaTime), R(0));
		// With a speed of 4 and a step of 0.5 s the move is at most 2: from 0, a target of 10
		// gives 2 and a target of 1 gives 1.
		return R(Current) + Clamp<R>(Dist, -Step, Step);
	}
	static FVector VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);
	static FVector VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);
	static FRotator RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed);
	static FRotator RInterpConstantTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed);
	static FQuat QInterpTo(const FQuat& Current, const FQuat& Target, float DeltaTime, float InterpSpeed);

	// Every random number below comes from one seedable stream, so a run with the same seed repeats exactly.
	static void RandInit(int32 Seed);
	// In [0, 0x7fffffff].
	static int32 Rand();
	// In [0, 1).
	static float FRand();
	// In [0, A), 0 when A <= 0.
	static int32 RandHelper(int32 A);
	// Inclusive; Min when Max < Min.
	static int32 RandRange(int32 Min, int32 Max);
	// Float and double bounds mix; the result has the wider type.
	template<typename T, typename U> requires std::is_arithmetic_v<T> && std::is_arithmetic_v<U>
	static std::common_type_t<T, U, float> FRandRange(T InMin, U InMax)
	{
		using R = std::common_type_t<T, U, float>;
		// Reversed bounds also work; the value then moves down from InMin.
		return R(InMin) + (R(InMax) - R(InMin)) * R(FRand());
	}
	// Needs at least one floating-point bound, so RandRange(1, 5) still picks the inclusive
	// integer version while RandRange(1, 5.f) comes here.
	template<typename T, typename U> requires (std::is_floating_point_v<T> || std::is_floating_point_v<U>) && std::is_arithmetic_v<T> && std::is_arithmetic_v<U>
	static std::common_type_t<T, U> RandRange(T InMin, U InMax) { return FRandRange(InMin, InMax); }
	static bool RandBool() { return RandRange(0, 1) == 1; }

private:
	// Maps to 0 up to 360, so -30 becomes 330.
	template<typename T> static T WrapDegrees(T A)
	{
		A = std::fmod(A, T(360));
		return (A < T(0)) ? A + T(360) : A;
	}
	// Maps to above -180 up to and including 180. Here -180 becomes 180, whereas UnwindDegrees
	// leaves it alone.
	template<typename T> static T HalfTurnDegrees(T A)
	{
		A = WrapDegrees(A);
		return (A > T(180)) ? A - T(360) : A;
	}
};
