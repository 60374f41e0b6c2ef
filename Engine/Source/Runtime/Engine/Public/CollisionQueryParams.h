#pragma once

#include "CoreMinimal.h"
#include "Engine/CollisionResponseTypes.h"

class AActor;
class UPrimitiveComponent;

/** What a query leaves out and what it reports. */
struct ENGINE_API FCollisionQueryParams
{
	static const FCollisionQueryParams DefaultQueryParam;

	FCollisionQueryParams() = default;
	FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex = false, const AActor* InIgnoreActor = nullptr);

	/** Names the query for whoever looks at it; queries behave the same whatever it is. */
	FName TraceTag;
	FName OwnerTag;
	/** Every shape in this scene is simple, so complex and simple collision are the same. */
	bool bTraceComplex = false;
	bool bFindInitialOverlaps = true;
	bool bReturnFaceIndex = false;
	bool bReturnPhysicalMaterial = false;
	bool bIgnoreBlocks = false;
	bool bIgnoreTouches = false;

	void AddIgnoredActor(const AActor* InIgnoreActor);
	void AddIgnoredActors(const TArray<AActor*>& InIgnoreActors);
	void AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent);
	void ClearIgnoredActors() { IgnoredActors.Reset(); }
	const TArray<const AActor*>& GetIgnoredActors() const { return IgnoredActors; }
	const TArray<const UPrimitiveComponent*>& GetIgnoredComponents() const { return IgnoredComponents; }
	/** Whether the query leaves the component out, itself or through its owner. */
	bool IsIgnored(const UPrimitiveComponent& Component) const;

private:
	TArray<const AActor*> IgnoredActors;
	TArray<const UPrimitiveComponent*> IgnoredComponents;
};

/** The query's own response to each object type: what a hit on an object of that type counts as at most. */
struct ENGINE_API FCollisionResponseParams
{
	static const FCollisionResponseParams DefaultResponseParam;

	FCollisionResponseParams() = default;
	explicit FCollisionResponseParams(ECollisionResponse DefaultResponse) : CollisionResponse(DefaultResponse) {}
	explicit FCollisionResponseParams(const FCollisionResponseContainer& ResponseContainer) : CollisionResponse(ResponseContainer) {}

	FCollisionResponseContainer CollisionResponse;
};

/** The object types a query by object type finds; every object it finds counts as a hit. */
struct ENGINE_API FCollisionObjectQueryParams
{
	enum InitType
	{
		AllObjects,
		AllStaticObjects,
		AllDynamicObjects,
	};

	FCollisionObjectQueryParams() = default;
	explicit FCollisionObjectQueryParams(ECollisionChannel QueryChannel);
	explicit FCollisionObjectQueryParams(InitType QueryType);
	explicit FCollisionObjectQueryParams(const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes);

	void AddObjectTypesToQuery(ECollisionChannel QueryChannel);
	void RemoveObjectTypesToQuery(ECollisionChannel QueryChannel);
	bool IsValid() const { return ObjectTypesToQuery != 0; }
	bool HasObjectType(ECollisionChannel Channel) const;

	/** One bit per collision channel. */
	uint64 ObjectTypesToQuery = 0;
};
