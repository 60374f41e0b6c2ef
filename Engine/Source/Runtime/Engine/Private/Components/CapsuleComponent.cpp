#include "Components/CapsuleComponent.h"

#include "Collision/CapsuleOverlap.h"

UCapsuleComponent::UCapsuleComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UCapsuleComponent::InitCapsuleSize(float InRadius, float InHalfHeight)
{
	CapsuleRadius = FMath::Max(0.f, InRadius);
	CapsuleHalfHeight = FMath::Max(CapsuleRadius, InHalfHeight);
}

float UCapsuleComponent::GetScaledCapsuleRadius() const
{
	const FVector Scale = GetComponentScale().GetAbs();
	return CapsuleRadius * static_cast<float>(FMath::Min(Scale.X, Scale.Y));
}

float UCapsuleComponent::GetScaledCapsuleHalfHeight() const
{
	return CapsuleHalfHeight * static_cast<float>(FMath::Abs(GetComponentScale().Z));
}

bool UCapsuleComponent::GetOverlapShape(FWorldCapsule& OutShape) const
{
	const double Radius = GetScaledCapsuleRadius();
	const double HalfSegment = FMath::Max(0.0, static_cast<double>(GetScaledCapsuleHalfHeight()) - Radius);
	const FVector Centre = GetComponentLocation();
	const FVector Axis = GetUpVector() * HalfSegment;
	OutShape.Start = Centre - Axis;
	OutShape.End = Centre + Axis;
	OutShape.Radius = Radius;
	return true;
}
