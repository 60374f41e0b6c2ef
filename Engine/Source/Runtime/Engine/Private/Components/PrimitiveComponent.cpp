/*
 * Keeps a component's body in the physics scene in step with its registration, transform and
 * collision settings. Registering adds the body and unregistering removes it; in between,
 * transform and settings changes meet in RecreatePhysicsState, which refreshes the body and then
 * the overlaps. Settings changes first pass through OnCollisionSettingsChanged, which ends
 * overlaps the new settings no longer permit.
 */
#include "Components/PrimitiveComponent.h"

#include "Collision/PhysScene.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

namespace
{
	FPhysScene* GetPhysScene(const UPrimitiveComponent& Component)
	{
		const UWorld* World = Component.GetWorld();
		// Null when the component has no world; callers then skip the scene step and carry on.
		return World ? World->GetPhysicsScene() : nullptr;
	}
}

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UPrimitiveComponent::SetGenerateOverlapEvents(bool bInGenerateOverlapEvents)
{
	bGenerateOverlapEvents = bInGenerateOverlapEvents;
	OnCollisionSettingsChanged();
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	if (NewType < ECollisionEnabled::NoCollision || NewType > ECollisionEnabled::QueryAndPhysics)
	{
		return;
	}
	BodyInstance.CollisionEnabled = NewType;
	OnCollisionSettingsChanged();
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
	if (Channel >= 0 && Channel < ECC_MAX)
	{
		BodyInstance.ObjectType = Channel;
		OnCollisionSettingsChanged();
	}
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
	BodyInstance.CollisionResponses.SetAllChannels(NewResponse);
	OnCollisionSettingsChanged();
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	BodyInstance.CollisionResponses.SetResponse(Channel, NewResponse);
	OnCollisionSettingsChanged();
}

ECollisionResponse UPrimitiveComponent::GetCollisionResponseToChannel(ECollisionChannel Channel) const
{
	return BodyInstance.CollisionResponses.GetResponse(Channel);
}

void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName)
{
	// The name is kept even if no such profile exists; the other settings then stay as they were
	// and nothing is refreshed.
	BodyInstance.CollisionProfileName = InCollisionProfileName;
	FCollisionResponseTemplate Profile;
	if (UCollisionProfile::Get()->GetProfileTemplate(InCollisionProfileName, Profile))
	{
		// The fields are written directly, not through their setters, so the body and overlaps are
		// refreshed once, with the whole profile in place.
		BodyInstance.ObjectType = Profile.ObjectType;
		BodyInstance.CollisionResponses = Profile.ResponseToChannels;
		BodyInstance.CollisionEnabled = Profile.CollisionEnabled;
		OnCollisionSettingsChanged();
	}
}

void UPrimitiveComponent::SetSimulatePhysics(bool bSimulate)
{
	BodyInstance.bSimulatePhysics = bSimulate;
}

FCollisionShape UPrimitiveComponent::GetCollisionShape(float /*Inflation*/) const
{
	// The base class has no geometry of its own; subclasses such as the box and capsule override
	// this.
	return FCollisionShape();
}

void UPrimitiveComponent::OnRegister()
{
	Super::OnRegister();
	if (FPhysScene* Scene = GetPhysScene(*this))
	{
		Scene->AddPrimitive(*this);
	}
	// An actor still being spawned gets its first overlaps once all its components are in place.
	const AActor* Owner = GetOwner();
	if (Owner && Owner->IsActorInitialized())
	{
		UpdateOverlaps();
	}
}

void UPrimitiveComponent::OnUnregister()
{
	// Undoes OnRegister in reverse: overlaps first, then the scene body, then the base class.
	ClearComponentOverlaps();
	if (FPhysScene* Scene = GetPhysScene(*this))
	{
		Scene->RemovePrimitive(*this);
	}
	Super::OnUnregister();
}

void UPrimitiveComponent::OnUpdateTransform()
{
	RecreatePhysicsState();
}

void UPrimitiveComponent::RecreatePhysicsState()
{
	// Before registration a setter only stores its value; AddPrimitive takes it up later.
	if (!IsRegistered())
	{
		return;
	}

	if (FPhysScene* Scene = GetPhysScene(*this))
	{
		// The scene must come first, since overlap queries are answered from its bodies and would
		// otherwise test the old transform or shape.
		Scene->UpdatePrimitive(*this);
	}
	UpdateOverlaps();
}

void UPrimitiveComponent::OnCollisionSettingsChanged()
{
	if (!bGenerateOverlapEvents || !IsQueryCollisionEnabled())
	{
		// This happens even for an unregistered component, for which the call below returns at
		// once.
		ClearComponentOverlaps();
	}
	RecreatePhysicsState();
}
