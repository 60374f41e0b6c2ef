/*
 * Implements rotations held as pitch, yaw and roll in degrees. Turning vectors and inverting go
 * through a quaternion, while comparisons work on the angles themselves after wrapping them.
 * Angles may lie outside one turn, since the conversions reduce them first.
 */
#include "Math/Rotator.h"

#include "Math/Quat.h"

FRotator::FRotator(const FQuat& Quat)
	: FRotator(Quat.Rotator())
{
}

bool FRotator::Equals(const FRotator& R, double Tolerance) const
{
	// The wrapped difference makes 359 and -1 equal, and lets IsNearlyZero accept 360.
	return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance
		&& FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
}

bool FRotator::IsNearlyZero(double Tolerance) const
{
	return Equals(ZeroRotator, Tolerance);
}

FRotator FRotator::GetInverse() const
{
	// Negating the three angles would not do, because the inverse must also undo the turns in
	// reverse order.
	return Quaternion().Inverse().Rotator();
}

// Gives the unit forward direction, which roll does not affect. Pitch 0 and yaw 90 give (0, 1, 0).
FVector FRotator::Vector() const
{
	double SP, CP, SY, CY;
	FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(FMath::Fmod(Pitch, 360.0)));
	FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(FMath::Fmod(Yaw, 360.0)));
	return FVector(CP * CY, CP * SY, SP);
}

FQuat FRotator::Quaternion() const
{
	// Pitch and roll turn against the right-hand rule of their axes (see the class comment).
	const FQuat YawQuat(FVector::ZAxisVector, FMath::DegreesToRadians(FMath::Fmod(Yaw, 360.0)));
	const FQuat PitchQuat(FVector::YAxisVector, -FMath::DegreesToRadians(FMath::Fmod(Pitch, 360.0)));
	const FQuat RollQuat(FVector::XAxisVector, -FMath::DegreesToRadians(FMath::Fmod(Roll, 360.0)));
	// Read from right to left: roll is applied first, then pitch, then yaw.
	return YawQuat * PitchQuat * RollQuat;
}

FVector FRotator::RotateVector(const FVector& V) const
{
	return Quaternion().RotateVector(V);
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
	return Quaternion().UnrotateVector(V);
}

double FRotator::ClampAxis(double Angle)
{
	Angle = FMath::Fmod(Angle, 360.0);
	// Fmod keeps the sign of its input, so -90 stays negative until a full turn makes it 270.
	return (Angle < 0.0) ? Angle + 360.0 : Angle;
}

// Brings the angle above -180 and up to 180: 270 becomes -90, and -180 becomes 180.
double FRotator::NormalizeAxis(double Angle)
{
	Angle = ClampAxis(Angle);
	return (Angle > 180.0) ? Angle - 360.0 : Angle;
}

FString FRotator::ToString() const
{
	return FString::Printf(TEXT("P=%f Y=%f R=%f"), Pitch, Yaw, Roll);
}
