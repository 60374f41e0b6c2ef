#pragma once

#include "CoreMinimal.h"
#include "CollisionShape.h"
#include "Math/Quat.h"
#include "Templates/Function.h"

#include <memory>
#include <unordered_map>

class UPrimitiveComponent;
class btDbvtBroadphase;
class btVector3;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionWorld;
class btOverlappingPairCache;

/** A component a sweep reached, before channels and responses are applied. */
struct FPhysSceneHit
{
	UPrimitiveComponent* Component = nullptr;
	/** 0 at the start, 1 at the end of the sweep. */
	double Time = 0.0;
	FVector ImpactPoint = FVector::ZeroVector;
	/** Out of the surface that was hit; for a start-penetrating hit, the way out of it. */
	FVector Normal = FVector::ZeroVector;
	double PenetrationDepth = 0.0;
	bool bStartPenetrating = false;
};

/** A registered primitive's collision object; the component keeps it so that a move finds it without a lookup. */
struct FPhysSceneBody;

/**
 * A world's collision scene: one collision object per registered primitive that has a shape and query collision, in
 * a dynamic AABB tree, kept at the component's world transform. Queries visit only what the tree says is near.
 * Queries with a non-finite position, rotation or shape find nothing.
 */
class FPhysScene
{
public:
	using FComponentFilter = TFunctionRef<bool(const UPrimitiveComponent&)>;

	FPhysScene();
	~FPhysScene();
	FPhysScene(const FPhysScene&) = delete;
	FPhysScene& operator=(const FPhysScene&) = delete;

	void AddPrimitive(UPrimitiveComponent& Component);
	void RemovePrimitive(UPrimitiveComponent& Component);
	/** Takes the component's transform, shape and collision settings again. */
	void UpdatePrimitive(UPrimitiveComponent& Component);

	/** The components whose shapes intersect this one's and whose settings let the two overlap, in registration order. */
	void FindOverlappingComponents(const UPrimitiveComponent& Component, TArray<UPrimitiveComponent*>& OutComponents) const;

	/**
	 * Every component the shape touches from Start to End, each once, that Filter accepts: those it starts in at
	 * time 0 (a line starts in a solid it begins inside), then the first contact with each of the others. A sweep
	 * of no length only tests the start.
	 */
	void Sweep(const FVector& Start, const FVector& End, const FQuat& Rotation, const FCollisionShape& Shape, FComponentFilter Filter, TArray<FPhysSceneHit>& OutHits) const;
	/** The components the shape intersects at Position that Filter accepts, in registration order. */
	void Overlap(const FVector& Position, const FQuat& Rotation, const FCollisionShape& Shape, FComponentFilter Filter, TArray<UPrimitiveComponent*>& OutComponents) const;

private:
	/** Moves the body's box in the tree only once its shape has left the slack around it. */
	void UpdateBroadphaseBounds(FPhysSceneBody& Body, const btVector3& Displacement);

	std::unique_ptr<btCollisionConfiguration> Configuration;
	std::unique_ptr<btCollisionDispatcher> Dispatcher;
	std::unique_ptr<btOverlappingPairCache> PairCache;
	std::unique_ptr<btDbvtBroadphase> Broadphase;
	std::unique_ptr<btCollisionWorld> CollisionWorld;
	std::unordered_map<const UPrimitiveComponent*, std::unique_ptr<FPhysSceneBody>> Bodies;
	uint64 NextSerial = 0;
};
