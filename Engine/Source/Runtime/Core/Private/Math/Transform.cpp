/*
 * Combines, inverts and prints transforms made of a rotation, a translation and a scale per axis.
 * Division by scale goes through one helper that copes with flattened axes.
 */
#include "Math/Transform.h"

FVector FTransform::GetSafeScaleReciprocal(const FVector& InScale, double Tolerance)
{
	// An axis scaled to about zero cannot be undone, so it gets 0 rather than infinity.
	const auto SafeReciprocal = [Tolerance](double Value) { return (FMath::Abs(Value) <= Tolerance) ? 0.0 : 1.0 / Value; };
	return FVector(SafeReciprocal(InScale.X), SafeReciprocal(InScale.Y), SafeReciprocal(InScale.Z));
}

FTransform FTransform::Inverse() const
{
	const FQuat InvRotation = Rotation.Inverse();
	const FVector InvScale = GetSafeScaleReciprocal(Scale3D);
	// The offset is scaled before it is turned, the order used for points. With scale 2, offset 10
	// and no rotation the result is -5.
	return FTransform(InvRotation, InvRotation.RotateVector(InvScale * -Translation), InvScale);
}

FTransform FTransform::GetRelativeTransform(const FTransform& Other) const
{
	const FVector OtherInvScale = GetSafeScaleReciprocal(Other.Scale3D);
	// Multiplying the result by Other gives this transform back when no axis of Other is
	// flattened. Offset 10 relative to offset 4 with scale 2 is 3.
	return FTransform(Other.Rotation.Inverse() * Rotation, Other.Rotation.UnrotateVector(Translation - Other.Translation) * OtherInvScale,
		Scale3D * OtherInvScale);
}

FTransform FTransform::operator*(const FTransform& Other) const
{
	// This transform applies first and Other second, hence the swapped rotation operands.
	return FTransform(Other.Rotation * Rotation, Other.TransformPosition(Translation), Scale3D * Other.Scale3D);
}

FString FTransform::ToString() const
{
	const FRotator R = Rotator();
	return FString::Printf(TEXT("%f,%f,%f|%f,%f,%f|%f,%f,%f"), Translation.X, Translation.Y, Translation.Z, R.Pitch, R.Yaw, R.Roll,
		Scale3D.X, Scale3D.Y, Scale3D.Z);
}
