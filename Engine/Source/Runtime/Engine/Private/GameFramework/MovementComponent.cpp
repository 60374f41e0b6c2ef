/*
 * Keeps a velocity and the scene component it applies to, with base answers for gravity and top
 * speed.
 */
#include "GameFramework/MovementComponent.h"

#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

UMovementComponent::UMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	UpdatedComponent = NewUpdatedComponent;
}

// Changing Velocity does not reach the component until this is called.
void UMovementComponent::UpdateComponentVelocity()
{
	if (UpdatedComponent)
	{
		UpdatedComponent->ComponentVelocity = Velocity;
	}
}

void UMovementComponent::StopMovementImmediately()
{
	Velocity = FVector::ZeroVector;
	UpdateComponentVelocity();
}

float UMovementComponent::GetGravityZ() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetGravityZ() : 0.f;
}

float UMovementComponent::GetMaxSpeed() const
{
	return 0.f;
}

void UMovementComponent::OnRegister()
{
	Super::OnRegister();
	const AActor* Owner = GetOwner();
	// A component chosen earlier is kept; otherwise the owner's root is used. The setter is called
	// even when nothing changes, so that UPawnMovementComponent's override can fill in PawnOwner.
	SetUpdatedComponent(UpdatedComponent ? UpdatedComponent.Get() : (Owner ? Owner->GetRootComponent() : nullptr));
}
