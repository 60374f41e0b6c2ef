#include "Collision/PhysScene.h"

#include "Components/PrimitiveComponent.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

namespace
{
	/** A line has no volume: what it starts inside is found with a point this small. */
	constexpr double LineStartProbeRadius = 1e-3;
	/**
	 * How far a body's box in the tree reaches past its shape, so that small moves leave the tree alone. Bullet's own
	 * slack of 0.05 is sized for metres; the scene is in centimetres.
	 */
	constexpr double BroadphaseSlack = 5.0;
	/** A box that has to move reaches this many of the last move ahead, so that a walking body keeps it a while. */
	constexpr double BroadphaseLeadMoves = 2.0;

	btVector3 ToBullet(const FVector& V) { return btVector3(V.X, V.Y, V.Z); }
	FVector FromBullet(const btVector3& V) { return FVector(V.x(), V.y(), V.z()); }
	btTransform ToBullet(const FVector& Location, const FQuat& Rotation) { return btTransform(btQuaternion(Rotation.X, Rotation.Y, Rotation.Z, Rotation.W), ToBullet(Location)); }

	bool IsFiniteQuat(const FQuat& Q) { return FMath::IsFinite(Q.X) && FMath::IsFinite(Q.Y) && FMath::IsFinite(Q.Z) && FMath::IsFinite(Q.W); }

	bool IsUsableShape(const FCollisionShape& Shape)
	{
		return !Shape.Extent.ContainsNaN() && Shape.Extent.X >= 0.0 && Shape.Extent.Y >= 0.0 && Shape.Extent.Z >= 0.0;
	}

	/** Bullet's shapes in our units: boxes by half extents, capsules along Z between their cap centres. */
	std::unique_ptr<btConvexShape> MakeBulletShape(const FCollisionShape& Shape)
	{
		switch (Shape.ShapeType)
		{
		case ECollisionShape::Box:
			return std::make_unique<btBoxShape>(ToBullet(Shape.Extent));
		case ECollisionShape::Sphere:
			return std::make_unique<btSphereShape>(Shape.Extent.X);
		case ECollisionShape::Capsule:
		{
			const double Radius = Shape.Extent.X;
			const double Segment = 2.0 * FMath::Max(0.0, Shape.Extent.Y - Radius);
			if (Segment <= 0.0)
			{
				return std::make_unique<btSphereShape>(Radius);
			}
			return std::make_unique<btCapsuleShapeZ>(Radius, Segment);
		}
		default:
			return std::make_unique<btSphereShape>(LineStartProbeRadius);
		}
	}
}

struct FPhysSceneBody
{
	UPrimitiveComponent* Component = nullptr;
	uint64 Serial = 0;
	btCollisionObject Object;
	std::unique_ptr<btConvexShape> Shape;
	FCollisionShape ShapeDesc;
	/** The box the tree holds for the body: its shape's box and the slack around it. */
	btVector3 BroadphaseMin;
	btVector3 BroadphaseMax;
	bool bInWorld = false;
};

namespace
{
	struct FFoundComponent
	{
		UPrimitiveComponent* Component = nullptr;
		uint64 Serial = 0;
	};

	void SortByRegistration(TArray<FFoundComponent>& Found, TArray<UPrimitiveComponent*>& OutComponents)
	{
		std::sort(Found.begin(), Found.end(), [](const FFoundComponent& A, const FFoundComponent& B) { return A.Serial < B.Serial; });
		for (const FFoundComponent& Entry : Found)
		{
			OutComponents.Add(Entry.Component);
		}
	}
}

/** Collects the penetrating contacts of one query object, deepest per component. */
struct FPhysSceneContactCollector : public btCollisionWorld::ContactResultCallback
{
	FPhysSceneContactCollector(const btCollisionObject& InQueryObject, FPhysScene::FComponentFilter InFilter)
		: QueryObject(InQueryObject), Filter(InFilter)
	{
	}

	bool needsCollision(btBroadphaseProxy* Proxy) const override
	{
		const btCollisionObject* Object = static_cast<const btCollisionObject*>(Proxy->m_clientObject);
		const UPrimitiveComponent* Component = Object ? static_cast<const UPrimitiveComponent*>(Object->getUserPointer()) : nullptr;
		return Object != &QueryObject && Component && Filter(*Component);
	}

	btScalar addSingleResult(btManifoldPoint& Point, const btCollisionObjectWrapper* Wrap0, int, int, const btCollisionObjectWrapper* Wrap1, int, int) override
	{
		if (Point.getDistance() >= 0.0)
		{
			return 0;
		}
		const bool bQueryIsA = Wrap0->getCollisionObject() == &QueryObject;
		const btCollisionObject* Other = bQueryIsA ? Wrap1->getCollisionObject() : Wrap0->getCollisionObject();
		UPrimitiveComponent* Component = static_cast<UPrimitiveComponent*>(Other->getUserPointer());
		FPhysSceneHit* Hit = Hits.FindByPredicate([Component](const FPhysSceneHit& Existing) { return Existing.Component == Component; });
		if (!Hit)
		{
			Hit = &Hits.Emplace_GetRef();
			Hit->Component = Component;
		}
		else if (-Point.getDistance() <= Hit->PenetrationDepth)
		{
			return 0;
		}
		// The normal on B points from B towards A.
		const FVector NormalOnOther = FromBullet(Point.m_normalWorldOnB);
		Hit->bStartPenetrating = true;
		Hit->Time = 0.0;
		Hit->PenetrationDepth = -Point.getDistance();
		Hit->Normal = bQueryIsA ? NormalOnOther : -NormalOnOther;
		Hit->ImpactPoint = FromBullet(bQueryIsA ? Point.getPositionWorldOnB() : Point.getPositionWorldOnA());
		return 0;
	}

	const btCollisionObject& QueryObject;
	FPhysScene::FComponentFilter Filter;
	TArray<FPhysSceneHit> Hits;
};

namespace
{
	const UPrimitiveComponent* ComponentOf(const btBroadphaseProxy* Proxy)
	{
		const btCollisionObject* Object = static_cast<const btCollisionObject*>(Proxy->m_clientObject);
		return Object ? static_cast<const UPrimitiveComponent*>(Object->getUserPointer()) : nullptr;
	}

	bool IsAlreadyHit(const TArray<FPhysSceneHit>& Hits, const UPrimitiveComponent* Component)
	{
		return Hits.ContainsByPredicate([Component](const FPhysSceneHit& Hit) { return Hit.Component == Component; });
	}

	/** Keeps every first contact along the sweep, skipping what the sweep started in. */
	struct FConvexSweepCollector : public btCollisionWorld::ConvexResultCallback
	{
		FConvexSweepCollector(const FVector& InDirection, FPhysScene::FComponentFilter InFilter, TArray<FPhysSceneHit>& InHits)
			: Direction(InDirection), Filter(InFilter), Hits(InHits)
		{
		}

		bool needsCollision(btBroadphaseProxy* Proxy) const override
		{
			const UPrimitiveComponent* Component = ComponentOf(Proxy);
			return Component && Filter(*Component) && !IsAlreadyHit(Hits, Component);
		}

		btScalar addSingleResult(btCollisionWorld::LocalConvexResult& Result, bool bNormalInWorldSpace) override
		{
			FPhysSceneHit& Hit = Hits.Emplace_GetRef();
			Hit.Component = static_cast<UPrimitiveComponent*>(Result.m_hitCollisionObject->getUserPointer());
			Hit.Time = Result.m_hitFraction;
			const btVector3 Normal = bNormalInWorldSpace ? Result.m_hitNormalLocal : Result.m_hitCollisionObject->getWorldTransform().getBasis() * Result.m_hitNormalLocal;
			Hit.Normal = FromBullet(Normal).GetSafeNormal();
			// The surface that stops a sweep faces against it.
			if (FVector::DotProduct(Hit.Normal, Direction) > 0.0)
			{
				Hit.Normal = -Hit.Normal;
			}
			Hit.ImpactPoint = FromBullet(Result.m_hitPointLocal);
			return m_closestHitFraction;
		}

		FVector Direction;
		FPhysScene::FComponentFilter Filter;
		TArray<FPhysSceneHit>& Hits;
	};

	struct FRaySweepCollector : public btCollisionWorld::RayResultCallback
	{
		FRaySweepCollector(const FVector& InStart, const FVector& InEnd, FPhysScene::FComponentFilter InFilter, TArray<FPhysSceneHit>& InHits)
			: Start(InStart), End(InEnd), Filter(InFilter), Hits(InHits)
		{
		}

		bool needsCollision(btBroadphaseProxy* Proxy) const override
		{
			const UPrimitiveComponent* Component = ComponentOf(Proxy);
			return Component && Filter(*Component) && !IsAlreadyHit(Hits, Component);
		}

		btScalar addSingleResult(btCollisionWorld::LocalRayResult& Result, bool bNormalInWorldSpace) override
		{
			UPrimitiveComponent* Component = static_cast<UPrimitiveComponent*>(Result.m_collisionObject->getUserPointer());
			FPhysSceneHit* Hit = Hits.FindByPredicate([Component](const FPhysSceneHit& Existing) { return Existing.Component == Component; });
			if (Hit && Hit->Time <= Result.m_hitFraction)
			{
				return m_closestHitFraction;
			}
			if (!Hit)
			{
				Hit = &Hits.Emplace_GetRef();
			}
			Hit->Component = Component;
			Hit->Time = Result.m_hitFraction;
			const btVector3 Normal = bNormalInWorldSpace ? Result.m_hitNormalLocal : Result.m_collisionObject->getWorldTransform().getBasis() * Result.m_hitNormalLocal;
			Hit->Normal = FromBullet(Normal).GetSafeNormal();
			Hit->ImpactPoint = FMath::Lerp(Start, End, Hit->Time);
			return m_closestHitFraction;
		}

		FVector Start;
		FVector End;
		FPhysScene::FComponentFilter Filter;
		TArray<FPhysSceneHit>& Hits;
	};
}

namespace
{
	/** A sphere or capsule as Bullet keeps it: the segment between its cap centres, and its radius. */
	struct FRoundedSegment
	{
		btVector3 Start;
		btVector3 End;
		double Radius = 0.0;
	};

	bool GetRoundedSegment(const btCollisionObject& Object, FRoundedSegment& Out)
	{
		const btCollisionShape* Shape = Object.getCollisionShape();
		const btTransform& Transform = Object.getWorldTransform();
		switch (Shape->getShapeType())
		{
		case SPHERE_SHAPE_PROXYTYPE:
			Out.Start = Transform.getOrigin();
			Out.End = Out.Start;
			Out.Radius = static_cast<const btSphereShape*>(Shape)->getRadius();
			return true;
		case CAPSULE_SHAPE_PROXYTYPE:
		{
			const btCapsuleShape* Capsule = static_cast<const btCapsuleShape*>(Shape);
			const btVector3 HalfSegment = Transform.getBasis().getColumn(Capsule->getUpAxis()) * Capsule->getHalfHeight();
			Out.Start = Transform.getOrigin() - HalfSegment;
			Out.End = Transform.getOrigin() + HalfSegment;
			Out.Radius = Capsule->getRadius();
			return true;
		}
		default:
			return false;
		}
	}

	/** The squared distance between the closest points of two segments, either of which may be a point. */
	double SegmentDistanceSquared(const btVector3& StartA, const btVector3& EndA, const btVector3& StartB, const btVector3& EndB)
	{
		constexpr double PointLengthSquared = 1e-12;
		const btVector3 DirA = EndA - StartA;
		const btVector3 DirB = EndB - StartB;
		const btVector3 Offset = StartA - StartB;
		const double LengthA = DirA.length2();
		const double LengthB = DirB.length2();
		const double OffsetAlongB = DirB.dot(Offset);
		double AlongA = 0.0;
		double AlongB = 0.0;
		if (LengthA <= PointLengthSquared)
		{
			AlongB = LengthB <= PointLengthSquared ? 0.0 : FMath::Clamp(OffsetAlongB / LengthB, 0.0, 1.0);
		}
		else
		{
			const double OffsetAlongA = DirA.dot(Offset);
			if (LengthB <= PointLengthSquared)
			{
				AlongA = FMath::Clamp(-OffsetAlongA / LengthA, 0.0, 1.0);
			}
			else
			{
				// Parallel segments have no single closest pair: any point of A will do, B's is then clamped.
				const double Cross = DirA.dot(DirB);
				const double Denominator = LengthA * LengthB - Cross * Cross;
				AlongA = Denominator > 0.0 ? FMath::Clamp((Cross * OffsetAlongB - OffsetAlongA * LengthB) / Denominator, 0.0, 1.0) : 0.0;
				AlongB = (Cross * AlongA + OffsetAlongB) / LengthB;
				if (AlongB < 0.0)
				{
					AlongB = 0.0;
					AlongA = FMath::Clamp(-OffsetAlongA / LengthA, 0.0, 1.0);
				}
				else if (AlongB > 1.0)
				{
					AlongB = 1.0;
					AlongA = FMath::Clamp((Cross - OffsetAlongA) / LengthA, 0.0, 1.0);
				}
			}
		}
		return (Offset + DirA * AlongA - DirB * AlongB).length2();
	}

	/**
	 * Whether two bodies' shapes intersect. Bullet keeps a sphere's or capsule's radius (and a sliver of a box) as a
	 * margin around a core shape, so they do when their cores come closer than their margins.
	 */
	bool ShapesIntersect(const btCollisionObject& A, const btCollisionObject& B)
	{
		// Spheres and capsules, nearly every pair in a crowd, have an exact answer that costs far less than GJK's.
		FRoundedSegment RoundA;
		FRoundedSegment RoundB;
		if (GetRoundedSegment(A, RoundA) && GetRoundedSegment(B, RoundB))
		{
			const double Reach = RoundA.Radius + RoundB.Radius;
			return FMath::IsFinite(Reach) && SegmentDistanceSquared(RoundA.Start, RoundA.End, RoundB.Start, RoundB.End) < Reach * Reach;
		}

		const btConvexShape* ShapeA = static_cast<const btConvexShape*>(A.getCollisionShape());
		const btConvexShape* ShapeB = static_cast<const btConvexShape*>(B.getCollisionShape());
		btGjkEpaSolver2::sResults Result;
		const btVector3 Guess = B.getWorldTransform().getOrigin() - A.getWorldTransform().getOrigin();
		if (!btGjkEpaSolver2::Distance(ShapeA, A.getWorldTransform(), ShapeB, B.getWorldTransform(), Guess, Result))
		{
			return Result.status == btGjkEpaSolver2::sResults::Penetrating;
		}
		return Result.distance < ShapeA->getMargin() + ShapeB->getMargin();
	}

	/**
	 * The components near a body, from the tree, whose shapes intersect its own and whose settings let the two
	 * overlap. Only a yes or no per pair: no contact points are made.
	 */
	struct FOverlapCollector : public btBroadphaseAabbCallback
	{
		FOverlapCollector(const btCollisionObject& InObject, const UPrimitiveComponent& InComponent, TArray<UPrimitiveComponent*>& InFound)
			: Object(InObject), Component(InComponent), Found(InFound)
		{
		}

		bool process(const btBroadphaseProxy* Proxy) override
		{
			const btCollisionObject* Other = static_cast<const btCollisionObject*>(Proxy->m_clientObject);
			UPrimitiveComponent* OtherComponent = Other ? static_cast<UPrimitiveComponent*>(Other->getUserPointer()) : nullptr;
			if (Other != &Object && OtherComponent && Component.CanOverlapWith(*OtherComponent) && ShapesIntersect(Object, *Other))
			{
				Found.Add(OtherComponent);
			}
			return true;
		}

		const btCollisionObject& Object;
		const UPrimitiveComponent& Component;
		TArray<UPrimitiveComponent*>& Found;
	};
}

FPhysScene::FPhysScene()
	: Configuration(std::make_unique<btDefaultCollisionConfiguration>())
	, Dispatcher(std::make_unique<btCollisionDispatcher>(Configuration.get()))
	// Overlaps are asked for per component when it changes, so no pairs are kept between queries.
	, PairCache(std::make_unique<btNullPairCache>())
	, Broadphase(std::make_unique<btDbvtBroadphase>(PairCache.get()))
	, CollisionWorld(std::make_unique<btCollisionWorld>(Dispatcher.get(), Broadphase.get(), Configuration.get()))
{
	// Otherwise every move searches the tree for new pairs, only for the null pair cache to drop them.
	Broadphase->m_deferedcollide = true;
}

FPhysScene::~FPhysScene()
{
	for (auto& [Component, Body] : Bodies)
	{
		if (Body->bInWorld)
		{
			CollisionWorld->removeCollisionObject(&Body->Object);
		}
	}
}

void FPhysScene::AddPrimitive(UPrimitiveComponent& Component)
{
	std::unique_ptr<FPhysSceneBody>& Body = Bodies[&Component];
	if (!Body)
	{
		Body = std::make_unique<FPhysSceneBody>();
		Body->Component = &Component;
		Body->Serial = NextSerial++;
		Body->Object.setUserPointer(&Component);
		Component.SceneBody = Body.get();
	}
	UpdatePrimitive(Component);
}

void FPhysScene::RemovePrimitive(UPrimitiveComponent& Component)
{
	const auto Found = Bodies.find(&Component);
	if (Found == Bodies.end())
	{
		return;
	}
	if (Found->second->bInWorld)
	{
		CollisionWorld->removeCollisionObject(&Found->second->Object);
	}
	Component.SceneBody = nullptr;
	Bodies.erase(Found);
}

void FPhysScene::UpdatePrimitive(UPrimitiveComponent& Component)
{
	if (!Component.SceneBody)
	{
		return;
	}
	FPhysSceneBody& Body = *Component.SceneBody;
	const FCollisionShape ShapeDesc = Component.GetCollisionShape();
	const FTransform& Transform = Component.GetComponentTransform();
	const bool bWantsInWorld = Component.IsQueryCollisionEnabled() && IsUsableShape(ShapeDesc) && !ShapeDesc.IsNearlyZero()
		&& !Transform.GetLocation().ContainsNaN() && IsFiniteQuat(Transform.GetRotation());
	if (Body.bInWorld && (!bWantsInWorld || !(ShapeDesc == Body.ShapeDesc)))
	{
		CollisionWorld->removeCollisionObject(&Body.Object);
		Body.bInWorld = false;
	}
	if (!bWantsInWorld)
	{
		return;
	}

	const btVector3 PreviousOrigin = Body.Object.getWorldTransform().getOrigin();
	Body.Object.setWorldTransform(ToBullet(Transform.GetLocation(), Transform.GetRotation()));
	if (!Body.bInWorld)
	{
		Body.ShapeDesc = ShapeDesc;
		Body.Shape = MakeBulletShape(ShapeDesc);
		Body.Object.setCollisionShape(Body.Shape.get());
		CollisionWorld->addCollisionObject(&Body.Object);
		Body.bInWorld = true;
		// An empty box, which no shape fits in: the update below gives the new body its slack.
		Body.BroadphaseMin = btVector3(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
		Body.BroadphaseMax = -Body.BroadphaseMin;
	}
	UpdateBroadphaseBounds(Body, Body.Object.getWorldTransform().getOrigin() - PreviousOrigin);
}

void FPhysScene::UpdateBroadphaseBounds(FPhysSceneBody& Body, const btVector3& Displacement)
{
	btVector3 Min;
	btVector3 Max;
	Body.Shape->getAabb(Body.Object.getWorldTransform(), Min, Max);
	const bool bStillInside = Min.x() >= Body.BroadphaseMin.x() && Min.y() >= Body.BroadphaseMin.y() && Min.z() >= Body.BroadphaseMin.z()
		&& Max.x() <= Body.BroadphaseMax.x() && Max.y() <= Body.BroadphaseMax.y() && Max.z() <= Body.BroadphaseMax.z();
	if (bStillInside)
	{
		return;
	}

	const btVector3 Slack(BroadphaseSlack, BroadphaseSlack, BroadphaseSlack);
	const btVector3 Lead = Displacement * BroadphaseLeadMoves;
	btVector3 Back(0.0, 0.0, 0.0);
	btVector3 Ahead(0.0, 0.0, 0.0);
	Back.setMin(Lead);
	Ahead.setMax(Lead);
	Body.BroadphaseMin = Min - Slack + Back;
	Body.BroadphaseMax = Max + Slack + Ahead;
	Broadphase->setAabb(Body.Object.getBroadphaseHandle(), Body.BroadphaseMin, Body.BroadphaseMax, Dispatcher.get());
}

void FPhysScene::FindOverlappingComponents(const UPrimitiveComponent& Component, TArray<UPrimitiveComponent*>& OutComponents) const
{
	const FPhysSceneBody* Body = Component.SceneBody;
	if (!Body || !Body->bInWorld)
	{
		return;
	}

	btVector3 Min;
	btVector3 Max;
	Body->Shape->getAabb(Body->Object.getWorldTransform(), Min, Max);
	FOverlapCollector Collector(Body->Object, Component, OutComponents);
	Broadphase->aabbTest(Min, Max, Collector);
	OutComponents.Sort([](const UPrimitiveComponent& A, const UPrimitiveComponent& B) { return A.SceneBody->Serial < B.SceneBody->Serial; });
}

void FPhysScene::Sweep(const FVector& Start, const FVector& End, const FQuat& Rotation, const FCollisionShape& Shape, FComponentFilter Filter, TArray<FPhysSceneHit>& OutHits) const
{
	if (Start.ContainsNaN() || End.ContainsNaN() || !IsFiniteQuat(Rotation) || !IsUsableShape(Shape))
	{
		return;
	}

	const bool bLine = Shape.IsLine() || Shape.IsNearlyZero();
	const std::unique_ptr<btConvexShape> QueryShape = MakeBulletShape(bLine ? FCollisionShape() : Shape);
	btCollisionObject QueryObject;
	QueryObject.setCollisionShape(QueryShape.get());
	QueryObject.setWorldTransform(ToBullet(Start, Rotation));
	FPhysSceneContactCollector StartCollector(QueryObject, Filter);
	CollisionWorld->contactTest(&QueryObject, StartCollector);
	for (FPhysSceneHit& Hit : StartCollector.Hits)
	{
		if (bLine)
		{
			// A line that starts inside a solid hits it where it starts, facing back along the line.
			Hit.ImpactPoint = Start;
			Hit.Normal = (Start - End).GetSafeNormal();
		}
		OutHits.Add(Hit);
	}
	if ((End - Start).IsNearlyZero())
	{
		return;
	}

	if (bLine)
	{
		FRaySweepCollector Collector(Start, End, Filter, OutHits);
		CollisionWorld->rayTest(ToBullet(Start), ToBullet(End), Collector);
		return;
	}
	FConvexSweepCollector Collector(End - Start, Filter, OutHits);
	CollisionWorld->convexSweepTest(QueryShape.get(), ToBullet(Start, Rotation), ToBullet(End, Rotation), Collector);
}

void FPhysScene::Overlap(const FVector& Position, const FQuat& Rotation, const FCollisionShape& Shape, FComponentFilter Filter, TArray<UPrimitiveComponent*>& OutComponents) const
{
	TArray<FPhysSceneHit> Hits;
	Sweep(Position, Position, Rotation, Shape, Filter, Hits);
	TArray<FFoundComponent> Entries;
	for (const FPhysSceneHit& Hit : Hits)
	{
		Entries.Add({Hit.Component, Hit.Component->SceneBody ? Hit.Component->SceneBody->Serial : 0});
	}
	SortByRegistration(Entries, OutComponents);
}
