/*
 * Moves vectors, rotators and quaternions towards a target by one time step. The exponential
 * functions cover the fraction DeltaTime * InterpSpeed of what remains, clamped to 0..1 so that a
 * long frame cannot overshoot; the constant ones use that product as the largest step. No state is
 * kept, so a caller passes each result back in as the next Current.
 */
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

// Exponential variants snap to the target without a speed; constant-speed variants stay put.

FVector FMath::VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	const FVector Dist = Target - Current;
	if (InterpSpeed <= 0.f || Dist.SizeSquared() < UE_KINDA_SMALL_NUMBER)
	{
		return Target;
	}
	// From 0 to 10 with a time step of 0.1 and a speed of 2 the fraction is 0.2, which gives 2.
	return Current + Dist * Clamp<double>(DeltaTime * InterpSpeed, 0.0, 1.0);
}

FVector FMath::VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	const FVector Delta = Target - Current;
	const double DeltaSize = Delta.Size();
	const double MaxStep = double(InterpSpeed) * DeltaTime;
	// Past this test a positive MaxStep implies a larger, nonzero DeltaSize, so the division below
	// is defined.
	if (DeltaSize <= MaxStep)
	{
		return Target;
	}
	return (MaxStep > 0.0) ? Current + Delta * (MaxStep / DeltaSize) : Current;
}

FRotator FMath::RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed)
{
	// Normalizing the difference picks the short way round: from 350 to 10 degrees it is 20, not
	// -340.
	const FRotator Delta = (Target - Current).GetNormalized();
	if (InterpSpeed <= 0.f || Delta.IsNearlyZero())
	{
		return Target;
	}
	return (Current + Delta * Clamp<double>(DeltaTime * InterpSpeed, 0.0, 1.0)).GetNormalized();
}

FRotator FMath::RInterpConstantTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed)
{
	const FRotator Delta = (Target - Current).GetNormalized();
	if (Delta.IsNearlyZero())
	{
		return Target;
	}
	const double Step = Max(double(InterpSpeed) * DeltaTime, 0.0);
	// Each axis is limited on its own, so an axis with a smaller difference arrives earlier.
	const FRotator Move(Clamp(Delta.Pitch, -Step, Step), Clamp(Delta.Yaw, -Step, Step), Clamp(Delta.Roll, -Step, Step));
	return (Current + Move).GetNormalized();
}

FQuat FMath::QInterpTo(const FQuat& Current, const FQuat& Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.f || Current.Equals(Target))
	{
		return Target;
	}
	return FQuat::Slerp(Current, Target, Clamp<double>(double(InterpSpeed) * DeltaTime, 0.0, 1.0));
}
