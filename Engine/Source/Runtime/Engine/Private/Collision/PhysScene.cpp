#include "Collision/PhysScene.h"

#include "Components/PrimitiveComponent.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <algorithm>

namespace
{
	/** A line has no volume: what it starts inside is found with a point this small. */
	constexpr double LineStartProbeRadius = 1e-3;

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

struct FPhysScene::FBody
{
	UPrimitiveComponent* Component = nullptr;
	uint64 Serial = 0;
	btCollisionObject Object;
	std::unique_ptr<btConvexShape> Shape;
	FCollisionShape ShapeDesc;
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
			Serials.Add(static_cast<uint64>(Other->getUserIndex2()));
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
	TArray<uint64> Serials;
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

FPhysScene::FPhysScene()
	: Configuration(std::make_unique<btDefaultCollisionConfiguration>())
	, Dispatcher(std::make_unique<btCollisionDispatcher>(Configuration.get()))
	// Overlaps are asked for per component when it changes, so no pairs are kept between queries.
	, PairCache(std::make_unique<btNullPairCache>())
	, Broadphase(std::make_unique<btDbvtBroadphase>(PairCache.get()))
	, CollisionWorld(std::make_unique<btCollisionWorld>(Dispatcher.get(), Broadphase.get(), Configuration.get()))
{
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
	std::unique_ptr<FBody>& Body = Bodies[&Component];
	if (!Body)
	{
		Body = std::make_unique<FBody>();
		Body->Component = &Component;
		Body->Serial = NextSerial++;
		Body->Object.setUserPointer(&Component);
		Body->Object.setUserIndex2(static_cast<int>(Body->Serial));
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
	Bodies.erase(Found);
}

void FPhysScene::UpdatePrimitive(UPrimitiveComponent& Component)
{
	const auto Found = Bodies.find(&Component);
	if (Found == Bodies.end())
	{
		return;
	}
	FBody& Body = *Found->second;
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

	Body.Object.setWorldTransform(ToBullet(Transform.GetLocation(), Transform.GetRotation()));
	if (!Body.bInWorld)
	{
		Body.ShapeDesc = ShapeDesc;
		Body.Shape = MakeBulletShape(ShapeDesc);
		Body.Object.setCollisionShape(Body.Shape.get());
		CollisionWorld->addCollisionObject(&Body.Object);
		Body.bInWorld = true;
	}
	else
	{
		CollisionWorld->updateSingleAabb(&Body.Object);
	}
}

void FPhysScene::FindOverlappingComponents(const UPrimitiveComponent& Component, TArray<UPrimitiveComponent*>& OutComponents) const
{
	const auto Found = Bodies.find(&Component);
	if (Found == Bodies.end() || !Found->second->bInWorld)
	{
		return;
	}
	auto Filter = [&Component](const UPrimitiveComponent& Other) { return Component.CanOverlapWith(Other); };
	FPhysSceneContactCollector Collector(Found->second->Object, Filter);
	CollisionWorld->contactTest(&Found->second->Object, Collector);
	TArray<FFoundComponent> Entries;
	for (int32 Index = 0; Index < Collector.Hits.Num(); ++Index)
	{
		Entries.Add({Collector.Hits[Index].Component, Collector.Serials[Index]});
	}
	SortByRegistration(Entries, OutComponents);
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
		const auto Found = Bodies.find(Hit.Component);
		Entries.Add({Hit.Component, Found == Bodies.end() ? 0 : Found->second->Serial});
	}
	SortByRegistration(Entries, OutComponents);
}
