#include "Components/PrimitiveComponent.h"

#include "Collision/CollisionProfiles.h"
#include "Engine/World.h"

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UPrimitiveComponent::SetGenerateOverlapEvents(bool bInGenerateOverlapEvents)
{
	bGenerateOverlapEvents = bInGenerateOverlapEvents;
	if (!bGenerateOverlapEvents)
	{
		ClearComponentOverlaps();
	}
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	if (NewType < ECollisionEnabled::NoCollision || NewType > ECollisionEnabled::QueryAndPhysics)
	{
		return;
	}
	CollisionEnabled = NewType;
	if (!CollisionEnabledHasQuery(CollisionEnabled))
	{
		ClearComponentOverlaps();
	}
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
	if (Channel >= 0 && Channel < ECC_MAX)
	{
		ObjectType = Channel;
	}
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
	CollisionResponses.SetAllChannels(NewResponse);
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	CollisionResponses.SetResponse(Channel, NewResponse);
}

ECollisionResponse UPrimitiveComponent::GetCollisionResponseToChannel(ECollisionChannel Channel) const
{
	return CollisionResponses.GetResponse(Channel);
}

void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName)
{
	CollisionProfileName = InCollisionProfileName;
	if (const FCollisionProfile* Profile = FindCollisionProfile(InCollisionProfileName))
	{
		ObjectType = Profile->ObjectType;
		CollisionResponses = Profile->Responses;
		SetCollisionEnabled(Profile->CollisionEnabled);
	}
}

void UPrimitiveComponent::SetSimulatePhysics(bool bSimulate)
{
	bSimulatePhysics = bSimulate;
}

bool UPrimitiveComponent::GetOverlapShape(FWorldCapsule& /*OutShape*/) const
{
	return false;
}

void UPrimitiveComponent::OnRegister()
{
	Super::OnRegister();
	if (UWorld* World = GetWorld())
	{
		World->AddOverlapPrimitive(this);
	}
}

void UPrimitiveComponent::OnUnregister()
{
	ClearComponentOverlaps();
	if (UWorld* World = GetWorld())
	{
		World->RemoveOverlapPrimitive(this);
	}
	Super::OnUnregister();
}
