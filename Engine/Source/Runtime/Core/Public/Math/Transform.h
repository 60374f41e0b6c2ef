/*
 * Combines a rotation, a translation and a per-axis scale into one placement, and maps points,
 * directions and rotations into and out of it. The forward methods scale, rotate, then translate,
 * and the inverse ones undo those steps in reverse order. Undoing the rotation relies on the
 * quaternion's conjugate, so Rotation has to stay a unit quaternion.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

// Scale, then rotation, then translation. A * B applies A first, then B.
struct CORE_API FTransform
{
	static const FTransform Identity;

	constexpr FTransform() = default;
	explicit FTransform(const FVector& InTranslation) : Translation(InTranslation) {}
	explicit FTransform(const FQuat& InRotation) : Rotation(InRotation) {}
	explicit FTransform(const FRotator& InRotation) : Rotation(InRotation) {}
	FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector)
		: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D) {}
	FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector)
		: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D) {}

	FVector GetLocation() const { return Translation; }
	void SetLocation(const FVector& InLocation) { Translation = InLocation; }
	const FVector& GetTranslation() const { return Translation; }
	const FQuat& GetRotation() const { return Rotation; }
	// Stored as given, with no normalization here.
	void SetRotation(const FQuat& InRotation) { Rotation = InRotation; }
	FRotator Rotator() const { return Rotation.Rotator(); }
	const FVector& GetScale3D() const { return Scale3D; }
	void SetScale3D(const FVector& InScale3D) { Scale3D = InScale3D; }
	void SetIdentity() { *this = FTransform(); }

	// With no rotation, scale 2 and translation (10, 0, 0), the point (1, 0, 0) becomes (2, 0, 0)
	// and then (12, 0, 0). The inverse subtracts 10 and multiplies by 0.5 to return to 1.
	FVector TransformPosition(const FVector& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }
	FVector TransformPositionNoScale(const FVector& V) const { return Rotation.RotateVector(V) + Translation; }
	// Leaves translation out, since a direction or offset has no position; the length still
	// changes with scale.
	FVector TransformVector(const FVector& V) const { return Rotation.RotateVector(Scale3D * V); }
	FQuat TransformRotation(const FQuat& Q) const { return Rotation * Q; }
	// A zero scale axis maps to zero rather than dividing by it.
	FVector InverseTransformPosition(const FVector& V) const { return Rotation.UnrotateVector(V - Translation) * GetSafeScaleReciprocal(Scale3D); }
	FVector InverseTransformVector(const FVector& V) const { return Rotation.UnrotateVector(V) * GetSafeScaleReciprocal(Scale3D); }
	// The conjugate goes on the left to cancel the Rotation that TransformRotation puts there.
	FQuat InverseTransformRotation(const FQuat& Q) const { return Rotation.Inverse() * Q; }

	FTransform Inverse() const;
	// The transform R with R * Other == *this.
	FTransform GetRelativeTransform(const FTransform& Other) const;
	FTransform operator*(const FTransform& Other) const;

	bool Equals(const FTransform& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		// One tolerance serves all three parts, although they measure different things. Rotations
		// of opposite sign still match, because FQuat::Equals treats them as the same.
		return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance) && Scale3D.Equals(Other.Scale3D, Tolerance);
	}

	// "X,Y,Z|Pitch,Yaw,Roll|SX,SY,SZ"
	FString ToString() const;

private:
	static FVector GetSafeScaleReciprocal(const FVector& InScale, double Tolerance = UE_SMALL_NUMBER);

	FQuat Rotation;
	FVector Translation;
	// Must start at 1: a zero scale would collapse every transformed point onto Translation.
	FVector Scale3D{1, 1, 1};
};

inline const FTransform FTransform::Identity{};
