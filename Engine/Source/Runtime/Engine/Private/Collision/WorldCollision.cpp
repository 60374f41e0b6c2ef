/*
 * Answers the world's line trace, sweep and overlap queries from its physics scene. Each UWorld
 * method packs its arguments into an FQuerySetup and hands it to QuerySingle, QueryMulti or
 * QueryOverlaps. The scene does the geometry and calls GetResponse as its filter, so an ignored
 * component never enters the results. Sweep hits are then sorted by time and converted to
 * FHitResult, and GetResponse is asked again to tell a block from an overlap. Nothing is kept
 * between queries.
 */
#include "Engine/World.h"

#include "Collision/PhysScene.h"
#include "Components/PrimitiveComponent.h"
#include "Components/StaticMeshComponent.h"
#include "PhysicalMaterials/PhysicalMaterial.h"

#include <algorithm>

namespace
{
	/** Who a query is for: a trace channel with the query's own responses, or a set of object types. */
	struct FQuerySetup
	{
		// A reference, like the pointers below, to the caller's arguments, so a setup must not
		// outlive the query call it was built for.
		const FCollisionQueryParams& Params;
		ECollisionChannel TraceChannel = ECC_MAX;
		const FCollisionResponseParams* ResponseParams = nullptr;
		// Non-null selects a query by object type. When it is null, ResponseParams must be set,
		// because GetResponse dereferences it without a check.
		const FCollisionObjectQueryParams* ObjectParams = nullptr;

		/** By object type, a component of a queried type counts as a block and anything else is ignored. */
		ECollisionResponse GetResponse(const UPrimitiveComponent& Component) const
		{
			if (Params.IsIgnored(Component))
			{
				return ECR_Ignore;
			}
			if (ObjectParams)
			{
				// Returning here means bIgnoreBlocks and bIgnoreTouches have no effect on queries
				// by object type.
				return ObjectParams->HasObjectType(Component.GetCollisionObjectType()) ? ECR_Block : ECR_Ignore;
			}
			// The weaker of two opinions wins, relying on the enum order Ignore, Overlap, Block:
			// the component's response to the trace channel, and the query's response to the
			// component's object type. A component that blocks the channel, met by a query that
			// only overlaps its type, gives Overlap.
			const ECollisionResponse Response = FMath::Min(Component.GetCollisionResponseToChannel(TraceChannel),
				ResponseParams->CollisionResponse.GetResponse(Component.GetCollisionObjectType()));
			// The flags test the combined response, so a blocking component weakened to Overlap
			// above is dropped by bIgnoreTouches, not by bIgnoreBlocks.
			if ((Response == ECR_Block && Params.bIgnoreBlocks) || (Response == ECR_Overlap && Params.bIgnoreTouches))
			{
				return ECR_Ignore;
			}
			return Response;
		}
	};

	// Only a static mesh component with an override yields a material; the result is null for
	// anything else.
	UPhysicalMaterial* GetHitPhysicalMaterial(const UPrimitiveComponent& Component)
	{
		const UStaticMeshComponent* Mesh = Cast<const UStaticMeshComponent>(&Component);
		return Mesh ? Mesh->PhysMaterialOverride.Get() : nullptr;
	}

	// Location is where the swept shape's own position is at contact, while ImpactPoint is on the
	// surface it met. For a sweep 200 units long with Time 0.25, Distance is 50 and Location lies
	// 50 units from Start.
	FHitResult MakeHitResult(const FPhysSceneHit& SceneHit, const FVector& Start, const FVector& End, const FQuerySetup& Setup, bool bBlockingHit)
	{
		FHitResult Hit(Start, End);
		Hit.bBlockingHit = bBlockingHit;
		Hit.bStartPenetrating = SceneHit.bStartPenetrating;
		Hit.Time = static_cast<float>(SceneHit.Time);
		Hit.Distance = static_cast<float>(SceneHit.Time * FVector::Dist(Start, End));
		Hit.Location = FMath::Lerp(Start, End, SceneHit.Time);
		Hit.ImpactPoint = SceneHit.ImpactPoint;
		Hit.Normal = SceneHit.Normal;
		Hit.ImpactNormal = SceneHit.Normal;
		Hit.PenetrationDepth = static_cast<float>(SceneHit.PenetrationDepth);
		Hit.Component = SceneHit.Component;
		Hit.FaceIndex = INDEX_NONE;
		if (Setup.Params.bReturnPhysicalMaterial)
		{
			Hit.PhysMaterial = GetHitPhysicalMaterial(*SceneHit.Component);
		}
		return Hit;
	}

	/** Every hit the query does not ignore, nearest first; what it started in comes first. */
	void GatherHits(const UWorld& World, const FVector& Start, const FVector& End, const FQuat& Rot, const FCollisionShape& Shape, const FQuerySetup& Setup, TArray<FHitResult>& OutHits)
	{
		const FPhysScene* Scene = World.GetPhysicsScene();
		if (!Scene)
		{
			return;
		}
		TArray<FPhysSceneHit> SceneHits;
		Scene->Sweep(Start, End, Rot, Shape, [&Setup](const UPrimitiveComponent& Component) { return Setup.GetResponse(Component) != ECR_Ignore; }, SceneHits);
		// Putting start-penetrating hits first matters at time 0, where a shape may also merely
		// touch something. The stable sort leaves full ties in the order the scene reported them,
		// so equal queries do not shuffle their results.
		std::stable_sort(SceneHits.begin(), SceneHits.end(), [](const FPhysSceneHit& A, const FPhysSceneHit& B)
			{ return A.Time < B.Time || (A.Time == B.Time && A.bStartPenetrating && !B.bStartPenetrating); });
		for (const FPhysSceneHit& SceneHit : SceneHits)
		{
			// The filter has already removed Ignore, so whatever is not a block here is an
			// overlap.
			OutHits.Add(MakeHitResult(SceneHit, Start, End, Setup, Setup.GetResponse(*SceneHit.Component) == ECR_Block));
		}
	}

	bool QuerySingle(const UWorld& World, FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, const FCollisionShape& Shape, const FQuerySetup& Setup)
	{
		// On a miss the caller gets a fresh result holding the trace's ends, not data from an
		// earlier query.
		OutHit = FHitResult(Start, End);
		TArray<FHitResult> Hits;
		GatherHits(World, Start, End, Rot, Shape, Setup, Hits);
		for (const FHitResult& Hit : Hits)
		{
			// Hits are in time order, so the first blocking one is the nearest. Overlaps before it
			// are passed over and never reported.
			if (Hit.bBlockingHit)
			{
				OutHit = Hit;
				return true;
			}
		}
		return false;
	}

	/** Overlaps up to the first block, then the block; by object type, every hit and none of them blocking. */
	bool QueryMulti(const UWorld& World, TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, const FCollisionShape& Shape, const FQuerySetup& Setup)
	{
		// GatherHits only appends, and returns without touching the array when the world has no
		// scene, so old entries must go first.
		OutHits.Reset();
		GatherHits(World, Start, End, Rot, Shape, Setup, OutHits);
		if (Setup.ObjectParams)
		{
			for (FHitResult& Hit : OutHits)
			{
				// GetResponse reports matching types as blocks to get them through the filter;
				// clearing the flag gives the caller a plain list of everything found, with no cut
				// at the first hit.
				Hit.bBlockingHit = false;
			}
			return OutHits.Num() > 0;
		}
		const int32 FirstBlock = OutHits.IndexOfByPredicate([](const FHitResult& Hit) { return Hit.bBlockingHit; });
		if (FirstBlock == INDEX_NONE)
		{
			// The overlaps stay in OutHits although the result is false, so a caller interested in
			// touches must look at the array as well as the return value.
			return false;
		}
		// With an overlap at 0.2, a block at 0.5 and an overlap at 0.7, FirstBlock is 1 and two
		// hits remain; the one behind the block is dropped.
		OutHits.SetNum(FirstBlock + 1);
		return true;
	}

	bool QueryOverlaps(const UWorld& World, TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot, const FCollisionShape& Shape, const FQuerySetup& Setup)
	{
		OutOverlaps.Reset();
		const FPhysScene* Scene = World.GetPhysicsScene();
		if (!Scene)
		{
			return false;
		}
		TArray<UPrimitiveComponent*> Components;
		Scene->Overlap(Pos, Rot, Shape, [&Setup](const UPrimitiveComponent& Component) { return Setup.GetResponse(Component) != ECR_Ignore; }, Components);
		bool bAnyBlocking = false;
		for (UPrimitiveComponent* Component : Components)
		{
			FOverlapResult& Overlap = OutOverlaps.Emplace_GetRef();
			Overlap.Component = Component;
			// By object type, GetResponse says Block for every match, so the kind of query has to
			// be checked first to keep the flag false.
			Overlap.bBlockingHit = !Setup.ObjectParams && Setup.GetResponse(*Component) == ECR_Block;
			bAnyBlocking |= Overlap.bBlockingHit;
		}
		// A channel query that finds only overlaps fills the array but returns false; by object
		// type, finding anything returns true.
		return Setup.ObjectParams ? OutOverlaps.Num() > 0 : bAnyBlocking;
	}
}

bool UWorld::LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	// A default FCollisionShape is a line, for which rotation has no meaning. ObjectParams is left
	// out of the initializer and stays null, which makes this a channel query.
	return QuerySingle(*this, OutHit, Start, End, FQuat::Identity, FCollisionShape(), {Params, TraceChannel, &ResponseParam});
}

bool UWorld::LineTraceMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	return QueryMulti(*this, OutHits, Start, End, FQuat::Identity, FCollisionShape(), {Params, TraceChannel, &ResponseParam});
}

bool UWorld::SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	return QuerySingle(*this, OutHit, Start, End, Rot, CollisionShape, {Params, TraceChannel, &ResponseParam});
}

bool UWorld::SweepMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	return QueryMulti(*this, OutHits, Start, End, Rot, CollisionShape, {Params, TraceChannel, &ResponseParam});
}

bool UWorld::OverlapMultiByChannel(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	return QueryOverlaps(*this, OutOverlaps, Pos, Rot, CollisionShape, {Params, TraceChannel, &ResponseParam});
}

bool UWorld::LineTraceSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params) const
{
	// ECC_MAX and the null responses only fill their places: with ObjectParams set, GetResponse
	// returns before reading either.
	return QuerySingle(*this, OutHit, Start, End, FQuat::Identity, FCollisionShape(), {Params, ECC_MAX, nullptr, &ObjectQueryParams});
}

bool UWorld::LineTraceMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params) const
{
	return QueryMulti(*this, OutHits, Start, End, FQuat::Identity, FCollisionShape(), {Params, ECC_MAX, nullptr, &ObjectQueryParams});
}

bool UWorld::SweepSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	return QuerySingle(*this, OutHit, Start, End, Rot, CollisionShape, {Params, ECC_MAX, nullptr, &ObjectQueryParams});
}

bool UWorld::SweepMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	return QueryMulti(*this, OutHits, Start, End, Rot, CollisionShape, {Params, ECC_MAX, nullptr, &ObjectQueryParams});
}

bool UWorld::OverlapMultiByObjectType(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	return QueryOverlaps(*this, OutOverlaps, Pos, Rot, CollisionShape, {Params, ECC_MAX, nullptr, &ObjectQueryParams});
}
