/*
 * Implements quaternion rotation: building from an axis or rotator, combining, comparing, rotating
 * vectors, blending and converting back to angles. The rotation formulas expect unit length, which
 * GetNormalized restores. A quaternion and its negation mean the same rotation, and the
 * comparison, distance and blend code all allow for that.
 */
#include "Math/Quat.h"

#include "Math/Rotator.h"

// Axis must have unit length, as it is not normalized here. A quarter turn about Z gives roughly
// (0, 0, 0.7071, 0.7071).
FQuat::FQuat(const FVector& Axis, double AngleRad)
{
	double S, C;
	FMath::SinCos(&S, &C, AngleRad * 0.5);
	X = Axis.X * S;
	Y = Axis.Y * S;
	Z = Axis.Z * S;
	W = C;
}

FQuat::FQuat(const FRotator& R)
	: FQuat(R.Quaternion())
{
}

// The order matters: the product applies Q first and then this rotation.
FQuat FQuat::operator*(const FQuat& Q) const
{
	return FQuat(
		W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y,
		W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
		W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W,
		W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
}

bool FQuat::Equals(const FQuat& Q, double Tolerance) const
{
	const auto Near = [Tolerance](const FQuat& A, const FQuat& B)
	{
		return FMath::Abs(A.X - B.X) <= Tolerance && FMath::Abs(A.Y - B.Y) <= Tolerance && FMath::Abs(A.Z - B.Z) <= Tolerance
			&& FMath::Abs(A.W - B.W) <= Tolerance;
	};
	return Near(*this, Q) || Near(*this, Q * -1.0);
}

void FQuat::Normalize(double Tolerance)
{
	*this = GetNormalized(Tolerance);
}

FQuat FQuat::GetNormalized(double Tolerance) const
{
	const double SquareSum = SizeSquared();
	// A length too close to zero has no usable direction, so it yields Identity instead of a
	// division by almost zero.
	return (SquareSum >= Tolerance) ? *this * FMath::InvSqrt(SquareSum) : Identity;
}

FVector FQuat::RotateVector(const FVector& V) const
{
	const FVector Q(X, Y, Z);
	// Two cross products replace the full product with the conjugate. For a quarter turn about Z
	// and V = (1, 0, 0), T is (0, 1.414, 0) and the sum comes to (0, 1, 0).
	const FVector T = (Q ^ V) * 2.0;
	return V + T * W + (Q ^ T);
}

double FQuat::AngularDistance(const FQuat& Q) const
{
	// The absolute value measures the shorter way, so the result lies between 0 and pi radians.
	return 2.0 * FMath::Acos(FMath::Abs(*this | Q));
}

FRotator FQuat::Rotator() const
{
	const FVector AxisX = GetForwardVector();
	const FVector AxisY = GetRightVector();
	const FVector AxisZ = GetUpVector();
	const double HorizontalX = AxisX.Size2D();
	const double Pitch = FMath::RadiansToDegrees(FMath::Atan2(AxisX.Z, HorizontalX));
	// Near the vertical the horizontal part of the forward axis is too short to give a yaw.
	if (HorizontalX > 1.e-6)
	{
		const double Yaw = FMath::RadiansToDegrees(FMath::Atan2(AxisX.Y, AxisX.X));
		const double Roll = FMath::RadiansToDegrees(FMath::Atan2(-AxisY.Z, AxisZ.Z));
		return FRotator(Pitch, Yaw, Roll);
	}
	// Straight up or down: only yaw minus roll is defined, so all of it goes to yaw.
	const double UpSign = (AxisX.Z > 0.0) ? 1.0 : -1.0;
	// At pitch 90 without roll the up axis is (-cos yaw, -sin yaw, 0); UpSign undoes that sign,
	// which is reversed at -90.
	const double Yaw = FMath::RadiansToDegrees(FMath::Atan2(-UpSign * AxisZ.Y, -UpSign * AxisZ.X));
	return FRotator(Pitch, Yaw, 0.0);
}

FVector FQuat::Euler() const
{
	return Rotator().Euler();
}

FQuat FQuat::MakeFromEuler(const FVector& Euler)
{
	return FRotator::MakeFromEuler(Euler).Quaternion();
}

FQuat FQuat::Slerp(const FQuat& Quat1, const FQuat& Quat2, double Slerp)
{
	const double RawCosom = Quat1 | Quat2;
	const double Cosom = FMath::Abs(RawCosom);
	double Scale1 = 1.0 - Slerp;
	double Scale2 = Slerp;
	// Nearly parallel quaternions lerp: the sine below would be too small to divide by.
	if (Cosom < 0.9999)
	{
		// For rotations 90 degrees apart Omega is 45 degrees, and halfway both scales are 0.5412.
		const double Omega = FMath::Acos(Cosom);
		const double InvSin = 1.0 / FMath::Sin(Omega);
		Scale1 = FMath::Sin(Scale1 * Omega) * InvSin;
		Scale2 = FMath::Sin(Scale2 * Omega) * InvSin;
	}
	// Flipping one input matches the absolute value taken above and keeps the blend on the shorter
	// arc.
	if (RawCosom < 0.0)
	{
		Scale2 = -Scale2;
	}
	return (Quat1 * Scale1 + Quat2 * Scale2).GetNormalized();
}

FString FQuat::ToString() const
{
	return FString::Printf(TEXT("X=%.9f Y=%.9f Z=%.9f W=%.9f"), X, Y, Z, W);
}
