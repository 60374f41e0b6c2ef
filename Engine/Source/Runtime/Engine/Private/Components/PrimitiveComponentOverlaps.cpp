/*
 * Keeps a record, on both components of a pair, of which primitive components overlap, and tells
 * both when an overlap begins or ends. UpdateOverlaps asks the physics scene what is touching,
 * ends the recorded overlaps that are no longer found, then begins the new ones. Beginning and
 * ending change both lists before the first broadcast, so handlers see the two sides agree. The
 * lists hold weak pointers, so the queries skip components that are gone.
 */
#include "Components/PrimitiveComponent.h"

#include "Collision/PhysScene.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

bool UPrimitiveComponent::CanOverlapWith(const UPrimitiveComponent& Other) const
{
	if (&Other == this || !bGenerateOverlapEvents || !Other.bGenerateOverlapEvents)
	{
		return false;
	}
	// A registered component's outer is its owner; comparing outers spares a cast of each on every candidate pair.
	if (!IsQueryCollisionEnabled() || !Other.IsQueryCollisionEnabled() || GetOuter() == Other.GetOuter())
	{
		return false;
	}
	// A pair that blocks both ways stops a sweep instead of overlapping.
	const ECollisionResponse Response = FMath::Min(GetCollisionResponseToChannel(Other.GetCollisionObjectType()), Other.GetCollisionResponseToChannel(GetCollisionObjectType()));
	// The weaker response decides: block against overlap gives overlap and passes, while ignore
	// against anything gives ignore and fails.
	return Response == ECR_Overlap;
}

void UPrimitiveComponent::GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter) const
{
	OverlappingActors.Reset();
	for (const TWeakObjectPtr<UPrimitiveComponent>& Weak : OverlappingComponents)
	{
		const UPrimitiveComponent* Other = Weak.Get();
		AActor* OtherActor = Other ? Other->GetOwner() : nullptr;
		if (IsValid(OtherActor) && (!ClassFilter || OtherActor->IsA(ClassFilter)))
		{
			// One actor may own several of the overlapping components but is listed once.
			OverlappingActors.AddUnique(OtherActor);
		}
	}
}

void UPrimitiveComponent::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const
{
	OutOverlappingComponents.Reset();
	for (const TWeakObjectPtr<UPrimitiveComponent>& Weak : OverlappingComponents)
	{
		if (UPrimitiveComponent* Other = Weak.Get())
		{
			OutOverlappingComponents.Add(Other);
		}
	}
}

bool UPrimitiveComponent::IsOverlappingActor(const AActor* Other) const
{
	if (!Other)
	{
		return false;
	}
	for (const TWeakObjectPtr<UPrimitiveComponent>& Weak : OverlappingComponents)
	{
		const UPrimitiveComponent* OtherComp = Weak.Get();
		if (OtherComp && OtherComp->GetOwner() == Other)
		{
			return true;
		}
	}
	return false;
}

bool UPrimitiveComponent::IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const
{
	// The cast only builds a key of the list's pointer type; the component is not changed.
	return OtherComp && OverlappingComponents.Contains(TWeakObjectPtr<UPrimitiveComponent>(const_cast<UPrimitiveComponent*>(OtherComp)));
}

void UPrimitiveComponent::UpdateOverlaps()
{
	if (!IsValid(this) || !IsRegistered())
	{
		return;
	}

	TArray<UPrimitiveComponent*> Touching;
	const FPhysScene* Scene = GetWorld() ? GetWorld()->GetPhysicsScene() : nullptr;
	// With no scene, or with events or query collision off, Touching stays empty and the recorded
	// overlaps are ended below.
	if (Scene && bGenerateOverlapEvents && IsQueryCollisionEnabled())
	{
		Scene->FindOverlappingComponents(*this, Touching);
	}

	// Handlers may change collision, move or destroy anything, so each change is checked again before it is made.
	const auto HasEnded = [&Touching](const TWeakObjectPtr<UPrimitiveComponent>& Weak)
	{
		UPrimitiveComponent* Other = Weak.Get();
		// A stale pointer does not count as ended, since no component is left to name in an event.
		return Other && !Touching.Contains(Other);
	};
	// Most moves end nothing; only one that does pays for a copy the handlers cannot change under it.
	if (OverlappingComponents.ContainsByPredicate(HasEnded))
	{
		const TArray<TWeakObjectPtr<UPrimitiveComponent>> Previous = OverlappingComponents;
		for (const TWeakObjectPtr<UPrimitiveComponent>& Weak : Previous)
		{
			// Tested again because a handler run for an earlier entry may have destroyed this one.
			if (HasEnded(Weak))
			{
				EndComponentOverlap(Weak.Get());
			}
		}
	}
	for (UPrimitiveComponent* Other : Touching)
	{
		// A begin handler may have destroyed or unregistered this component, which ends the pass.
		if (!IsValid(this) || !IsRegistered())
		{
			return;
		}
		if (IsValid(Other) && Other->IsRegistered() && CanOverlapWith(*Other))
		{
			BeginComponentOverlap(Other);
		}
	}
}

void UPrimitiveComponent::BeginComponentOverlap(UPrimitiveComponent* OtherComp)
{
	// UpdateOverlaps passes in whatever touches, old or new; the check for a recorded overlap
	// keeps a lasting one from broadcasting again.
	if (!IsValid(OtherComp) || OtherComp == this || IsOverlappingComponent(OtherComp))
	{
		return;
	}
	OverlappingComponents.Add(OtherComp);
	OtherComp->OverlappingComponents.Add(this);
	const FHitResult NoSweep;
	OnComponentBeginOverlap.Broadcast(this, OtherComp->GetOwner(), OtherComp, 0, false, NoSweep);
	// A handler may have destroyed either side; the survivor's overlap has ended with its end event already.
	if (IsValid(this) && IsValid(OtherComp))
	{
		OtherComp->OnComponentBeginOverlap.Broadcast(OtherComp, GetOwner(), this, 0, false, NoSweep);
	}
}

void UPrimitiveComponent::EndComponentOverlap(UPrimitiveComponent* OtherComp)
{
	// If an end handler ends the same pair again, the record is already gone and the nested call
	// returns here.
	if (!OtherComp || !IsOverlappingComponent(OtherComp))
	{
		return;
	}
	OverlappingComponents.Remove(OtherComp);
	OtherComp->OverlappingComponents.Remove(this);
	OnComponentEndOverlap.Broadcast(this, OtherComp->GetOwner(), OtherComp, 0);
	OtherComp->OnComponentEndOverlap.Broadcast(OtherComp, GetOwner(), this, 0);
}

void UPrimitiveComponent::ClearComponentOverlaps()
{
	// A copy, because EndComponentOverlap removes entries from the list being walked.
	const TArray<TWeakObjectPtr<UPrimitiveComponent>> Overlaps = OverlappingComponents;
	for (const TWeakObjectPtr<UPrimitiveComponent>& Weak : Overlaps)
	{
		if (UPrimitiveComponent* Other = Weak.Get())
		{
			EndComponentOverlap(Other);
		}
	}
	// Drops the stale pointers that the loop skipped.
	OverlappingComponents.Reset();
}
