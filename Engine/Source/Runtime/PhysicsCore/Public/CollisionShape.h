#pragma once

#include "CoreMinimal.h"
#include "Math/Vector.h"

namespace ECollisionShape
{
	enum Type
	{
		Line,
		Box,
		Sphere,
		Capsule,
	};
}

/** The shape a sweep or overlap query moves: a line (no volume), a box by half extents, a sphere or an upright capsule. */
struct FCollisionShape
{
	ECollisionShape::Type ShapeType = ECollisionShape::Line;
	/** Box: half extents. Sphere: X is the radius. Capsule: X is the radius, Y the half height (caps included). */
	FVector Extent = FVector::ZeroVector;

	static FCollisionShape MakeBox(const FVector& BoxHalfExtent)
	{
		return {ECollisionShape::Box, BoxHalfExtent};
	}
	static FCollisionShape MakeSphere(float SphereRadius)
	{
		return {ECollisionShape::Sphere, FVector(SphereRadius, 0.0, 0.0)};
	}
	/** The half height is never less than the radius. */
	static FCollisionShape MakeCapsule(float CapsuleRadius, float CapsuleHalfHeight)
	{
		return {ECollisionShape::Capsule, FVector(CapsuleRadius, FMath::Max(CapsuleRadius, CapsuleHalfHeight), 0.0)};
	}

	bool IsLine() const { return ShapeType == ECollisionShape::Line; }
	bool IsBox() const { return ShapeType == ECollisionShape::Box; }
	bool IsSphere() const { return ShapeType == ECollisionShape::Sphere; }
	bool IsCapsule() const { return ShapeType == ECollisionShape::Capsule; }
	/** A line, or a shape with no size: it cannot be swept or overlapped as a volume. */
	bool IsNearlyZero() const
	{
		switch (ShapeType)
		{
		case ECollisionShape::Box:
			return Extent.X <= UE_KINDA_SMALL_NUMBER || Extent.Y <= UE_KINDA_SMALL_NUMBER || Extent.Z <= UE_KINDA_SMALL_NUMBER;
		case ECollisionShape::Sphere:
		case ECollisionShape::Capsule:
			return Extent.X <= UE_KINDA_SMALL_NUMBER;
		default:
			return true;
		}
	}

	FVector GetBox() const { return Extent; }
	float GetSphereRadius() const { return static_cast<float>(Extent.X); }
	float GetCapsuleRadius() const { return static_cast<float>(Extent.X); }
	float GetCapsuleHalfHeight() const { return static_cast<float>(Extent.Y); }

	bool operator==(const FCollisionShape& Other) const { return ShapeType == Other.ShapeType && Extent == Other.Extent; }
};
