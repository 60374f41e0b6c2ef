/*
 * Reads and writes the actor's transform through its root component, since the actor stores none
 * of its own. Without a root the getters return neutral defaults, and the setters change nothing
 * and return false. Only SetActorLocation can sweep for obstacles; the other setters place the
 * root directly.
 */
#include "GameFramework/Actor.h"

#include "CollisionQueryParams.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"

namespace
{
	/** Where a sweep of Root to NewLocation ends: at its first blocking hit, or at NewLocation. */
	FVector SweepTo(const AActor& Actor, const USceneComponent& Root, const FVector& NewLocation, FHitResult& OutHit)
	{
		const FVector Start = Root.GetComponentLocation();
		// Starts as a clear path over the full move, so the early return below still leaves the
		// caller a usable result without a hit.
		OutHit = FHitResult(Start, NewLocation);
		// Only a primitive has a shape to sweep. Any other root moves straight to the target.
		const UPrimitiveComponent* Primitive = Cast<const UPrimitiveComponent>(&Root);
		const UWorld* World = Actor.GetWorld();
		if (!Primitive || !World || !Primitive->IsQueryCollisionEnabled())
		{
			return NewLocation;
		}
		// Passing the actor excludes its own components, which the sweep would otherwise hit at
		// once.
		const FCollisionQueryParams Params(TEXT("SetActorLocation"), false, &Actor);
		const FCollisionResponseParams ResponseParams(Primitive->GetCollisionResponseToChannels());
		// A root that already overlaps something moves the full distance, so it can get out;
		// OutHit still reports the penetration.
		if (!World->SweepSingleByChannel(OutHit, Start, NewLocation, Primitive->GetComponentQuat(), Primitive->GetCollisionObjectType(),
				Primitive->GetCollisionShape(), Params, ResponseParams) || OutHit.bStartPenetrating)
		{
			return NewLocation;
		}
		// Location is the shape's centre at contact, not the point touched: a sphere of radius 50
		// swept along X towards a wall at 300 stops at about 250.
		return OutHit.Location;
	}
}

FVector AActor::GetActorLocation() const
{
	return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
	return RootComponent ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FTransform AActor::GetActorTransform() const
{
	return RootComponent ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

FVector AActor::GetActorForwardVector() const
{
	// The default is a unit axis rather than zero, which agrees with the zero rotation
	// GetActorRotation returns without a root.
	return RootComponent ? RootComponent->GetForwardVector() : FVector::ForwardVector;
}

FVector AActor::GetActorRightVector() const
{
	return RootComponent ? RootComponent->GetRightVector() : FVector::RightVector;
}

FVector AActor::GetActorUpVector() const
{
	return RootComponent ? RootComponent->GetUpVector() : FVector::UpVector;
}

bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType /*Teleport*/)
{
	if (!RootComponent)
	{
		return false;
	}
	// Filled in even without a sweep, so OutSweepHitResult receives a result that reports no
	// block.
	FHitResult Hit(RootComponent->GetComponentLocation(), NewLocation);
	RootComponent->SetWorldLocation(bSweep ? SweepTo(*this, *RootComponent, NewLocation, Hit) : NewLocation);
	if (OutSweepHitResult)
	{
		*OutSweepHitResult = Hit;
	}
	// True means only that a root exists. A caller that needs to know whether the move was cut
	// short must read OutSweepHitResult.
	return true;
}

bool AActor::SetActorRotation(FRotator NewRotation, ETeleportType /*Teleport*/)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldRotation(NewRotation);
	return true;
}

bool AActor::SetActorRotation(const FQuat& NewRotation, ETeleportType /*Teleport*/)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldRotation(NewRotation);
	return true;
}

bool AActor::SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldLocationAndRotation(NewLocation, NewRotation);
	return true;
}

bool AActor::SetActorTransform(const FTransform& NewTransform)
{
	if (!RootComponent)
	{
		return false;
	}
	// The scale is replaced as well, not multiplied with the root's own as it is in
	// PostSpawnInitialize.
	RootComponent->SetWorldTransform(NewTransform);
	return true;
}

FVector AActor::GetVelocity() const
{
	return RootComponent ? RootComponent->GetComponentVelocity() : FVector::ZeroVector;
}

bool AActor::AttachToActor(AActor* ParentActor, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
	// A parent without a root component passes null on, and AttachToComponent then returns false.
	return ParentActor && AttachToComponent(ParentActor->GetRootComponent(), AttachmentRules, SocketName);
}

bool AActor::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
	return RootComponent && Parent && RootComponent->AttachToComponent(Parent, AttachmentRules, SocketName);
}

void AActor::DetachFromActor(const FDetachmentTransformRules& DetachmentRules)
{
	if (RootComponent)
	{
		RootComponent->DetachFromComponent(DetachmentRules);
	}
}
