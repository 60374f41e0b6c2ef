/*
 * A capsule collision shape that stores unscaled sizes and applies the component's scale on
 * reading.
 */
#include "Components/CapsuleComponent.h"

UCapsuleComponent::UCapsuleComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UCapsuleComponent::InitCapsuleSize(float InRadius, float InHalfHeight)
{
	CapsuleRadius = FMath::Max(0.f, InRadius);
	// The half height includes the rounded cap, so it cannot be below the radius: radius 50 with
	// half height 30 stores 50.
	CapsuleHalfHeight = FMath::Max(CapsuleRadius, InHalfHeight);
	if (IsRegistered())
	{
		RecreatePhysicsState();
	}
}

float UCapsuleComponent::GetScaledCapsuleRadius() const
{
	const FVector Scale = GetComponentScale().GetAbs();
	// The cross-section must stay round, so the smaller horizontal scale wins: radius 10 at scales
	// 2 and 3 gives 20.
	return CapsuleRadius * static_cast<float>(FMath::Min(Scale.X, Scale.Y));
}

float UCapsuleComponent::GetScaledCapsuleHalfHeight() const
{
	return CapsuleHalfHeight * static_cast<float>(FMath::Abs(GetComponentScale().Z));
}

FCollisionShape UCapsuleComponent::GetCollisionShape(float Inflation) const
{
	const float Radius = FMath::Max(0.f, GetScaledCapsuleRadius() + Inflation);
	return FCollisionShape::MakeCapsule(Radius, FMath::Max(0.f, GetScaledCapsuleHalfHeight() + Inflation));
}
