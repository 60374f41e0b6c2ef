/*
 * Turns a stored radius and the component's scale into a collision sphere.
 */
#include "Components/SphereComponent.h"

USphereComponent::USphereComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USphereComponent::InitSphereRadius(float InSphereRadius)
{
	SphereRadius = FMath::Max(0.f, InSphereRadius);
	// Before registration there is no physics state to rebuild with the new radius.
	if (IsRegistered())
	{
		RecreatePhysicsState();
	}
}

void USphereComponent::SetSphereRadius(float InSphereRadius, bool /*bUpdateOverlaps*/)
{
	InitSphereRadius(InSphereRadius);
}

float USphereComponent::GetScaledSphereRadius() const
{
	const FVector Scale = GetComponentScale().GetAbs();
	// A sphere cannot stretch, so the smallest axis counts: radius 10 at scale (2, -3, 4) gives
	// 20.
	return SphereRadius * static_cast<float>(FMath::Min(Scale.X, FMath::Min(Scale.Y, Scale.Z)));
}

FCollisionShape USphereComponent::GetCollisionShape(float Inflation) const
{
	return FCollisionShape::MakeSphere(FMath::Max(0.f, GetScaledSphereRadius() + Inflation));
}
