/*
 * A box collision shape that stores its extent unscaled, clamps negative sizes to zero, and
 * applies the component's scale on reading.
 */
#include "Components/BoxComponent.h"

UBoxComponent::UBoxComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UBoxComponent::InitBoxExtent(const FVector& InBoxExtent)
{
	BoxExtent = FVector(FMath::Max(0.0, InBoxExtent.X), FMath::Max(0.0, InBoxExtent.Y), FMath::Max(0.0, InBoxExtent.Z));
	if (IsRegistered())
	{
		RecreatePhysicsState();
	}
}

void UBoxComponent::SetBoxExtent(FVector InBoxExtent, bool /*bUpdateOverlaps*/)
{
	InitBoxExtent(InBoxExtent);
}

FVector UBoxComponent::GetScaledBoxExtent() const
{
	// The absolute value keeps mirrored components valid: extent 10 at scale -2 gives 20.
	return BoxExtent * GetComponentScale().GetAbs();
}

FCollisionShape UBoxComponent::GetCollisionShape(float Inflation) const
{
	return FCollisionShape::MakeBox(GetScaledBoxExtent() + FVector(Inflation));
}
