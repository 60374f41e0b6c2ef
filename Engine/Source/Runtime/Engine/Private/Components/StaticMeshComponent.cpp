/*
 * Presents a static mesh to collision as a scaled box.
 */
#include "Components/StaticMeshComponent.h"

UStaticMeshComponent::UStaticMeshComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

FCollisionShape UStaticMeshComponent::GetCollisionShape(float Inflation) const
{
	// Inflation is added after scaling, so scale does not multiply it.
	return FCollisionShape::MakeBox(BoxExtent * GetComponentScale().GetAbs() + FVector(Inflation));
}
