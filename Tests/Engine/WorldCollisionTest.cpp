/*
 * Checks the world's line traces, sweeps and overlap queries against a few shapes at known places,
 * then the collision channels and profiles behind them. FWorldCollisionTest builds the shared
 * scene before its tests run, and table rows give the expected hit for a query through it.
 * FProjectCollisionProfileTest swaps in the project's configuration for one test and reloads the
 * configuration afterwards. The last test needs no scene: it spawns pairs of round shapes and asks
 * the components themselves whether they overlap.
 */
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/CollisionProfile.h"
#include "EngineTestFixture.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "PhysicalMaterials/PhysicalMaterial.h"

#include <limits>

namespace
{
	/**
	 * A box at X = 500 (faces at 450 and 550), a sphere of radius 50 at Y = 500 and an upright capsule (radius 30,
	 * half height 80) at Y = -500, all blocking every channel but the box, which ignores Camera; and, at X = 200, a
	 * thin volume that only overlaps Visibility.
	 */
	class FWorldCollisionTest : public FEngineTest
	{
	protected:
		void SetUp() override
		{
			FEngineTest::SetUp();
			// The box has to be spawned before the volume, because the overlap test expects its
			// results in registration order.
			Box = SpawnShape<UBoxComponent>(TEXT("Box"), FVector(500.0, 0.0, 0.0));
			Box->InitBoxExtent(FVector(50.0));
			Box->SetCollisionResponseToChannel(ECC_Camera, ECR_Ignore);
			Sphere = SpawnShape<USphereComponent>(TEXT("Sphere"), FVector(0.0, 500.0, 0.0));
			Sphere->InitSphereRadius(50.f);
			Capsule = SpawnShape<UCapsuleComponent>(TEXT("Capsule"), FVector(0.0, -500.0, 0.0));
			Capsule->InitCapsuleSize(30.f, 80.f);
			Volume = SpawnShape<UBoxComponent>(TEXT("Volume"), FVector(200.0, 0.0, 0.0));
			Volume->InitBoxExtent(FVector(5.0, 100.0, 100.0));
			// This call sets all channels, so it must come before the Visibility response, which
			// it would otherwise overwrite.
			Volume->SetCollisionResponseToAllChannels(ECR_Ignore);
			Volume->SetCollisionResponseToChannel(ECC_Visibility, ECR_Overlap);
		}

		// Spawns an actor with a single shape as its root. The actor's name matters because the
		// sweep table identifies hits by it. The shape is placed before it is registered, so it
		// enters the world at its final location. The cast on the null location picks the pointer
		// overload of SpawnActor.
		template<class T>
		T* SpawnShape(const TCHAR* Name, const FVector& Location)
		{
			FActorSpawnParameters SpawnParameters;
			SpawnParameters.Name = Name;
			AActor* Actor = World->SpawnActor(AActor::StaticClass(), static_cast<const FVector*>(nullptr), nullptr, SpawnParameters);
			T* Shape = NewObject<T>(Actor, TEXT("Shape"));
			Shape->SetCollisionProfileName(TEXT("BlockAll"));
			Shape->SetWorldLocation(Location);
			Actor->SetRootComponent(Shape);
			Shape->RegisterComponent();
			return Shape;
		}

		UBoxComponent* Box = nullptr;
		USphereComponent* Sphere = nullptr;
		UCapsuleComponent* Capsule = nullptr;
		UBoxComponent* Volume = nullptr;
	};

	// One query and the hit it should give. In rows without a HitActor the fields from Time on are
	// placeholders, since the loop moves on before it reads them.
	struct FSweepCase
	{
		const char* Name;
		FCollisionShape Shape;
		FVector Start;
		FVector End;
		ECollisionChannel Channel;
		/** Null: no blocking hit. */
		const char* HitActor;
		// Fraction of the way from Start to End: a line from 0 to 1000 that meets the face at 450
		// has 0.45.
		float Time;
		// For a box sweep only Y is compared, and for a sphere or capsule that starts penetrating
		// nothing is.
		FVector ImpactPoint;
		// Expected for both Normal and ImpactNormal, pointing from the hit shape back towards the
		// query.
		FVector Normal;
		bool bStartPenetrating;
	};

	/** Bullet rounds box edges by its collision margin of 0.04. */
	constexpr double Tolerance = 0.05;
}

TEST_F(FWorldCollisionTest, SingleSweepsReportTheFirstBlockingHitAsTheEngineFillsIt)
{
	// The sphere's centre travels 9 units beyond the box's edge at Y = 50. With radius 10 it
	// touches the edge when it is sqrt(100 - 81), about 4.36, short of X = 450, so it stops near X
	// = 445.64.
	const double GrazeX = 450.0 - FMath::Sqrt(100.0 - 81.0);
	// Swept shapes stop short of the surface by their own size: the sphere at 450 - 10 = 440, the
	// capsule at 450 - 20 = 430 and the box at 470 - 10 = 460. The line onto the capsule covers
	// 120 of its 400 units, which gives 0.3. Visibility rows along X also cross the thin volume,
	// which must not be reported because it only overlaps.
	const FSweepCase Cases[] = {
		{"line hits the box's near face", FCollisionShape(), FVector(0, 0, 0), FVector(1000, 0, 0), ECC_Visibility, "Box", 0.45f, FVector(450, 0, 0), FVector(-1, 0, 0), false},
		{"line passes over the box", FCollisionShape(), FVector(0, 0, 60), FVector(1000, 0, 60), ECC_Visibility, nullptr, 1.f, FVector(), FVector(), false},
		{"line starts inside the box", FCollisionShape(), FVector(500, 0, 0), FVector(1000, 0, 0), ECC_Visibility, "Box", 0.f, FVector(500, 0, 0), FVector(-1, 0, 0), true},
		{"line down onto the capsule's top", FCollisionShape(), FVector(0, -500, 200), FVector(0, -500, -200), ECC_Visibility, "Capsule", 0.3f, FVector(0, -500, 80), FVector(0, 0, 1), false},
		{"box's camera channel is ignored", FCollisionShape(), FVector(0, 0, 0), FVector(1000, 0, 0), ECC_Camera, nullptr, 1.f, FVector(), FVector(), false},
		{"sphere stops its radius short of the face", FCollisionShape::MakeSphere(10.f), FVector(0, 0, 0), FVector(1000, 0, 0), ECC_Visibility, "Box", 0.44f, FVector(450, 0, 0), FVector(-1, 0, 0), false},
		{"sphere grazes the box's edge", FCollisionShape::MakeSphere(10.f), FVector(0, 59, 0), FVector(1000, 59, 0), ECC_Visibility, "Box", static_cast<float>(GrazeX / 1000.0), FVector(450, 50, 0), FVector(GrazeX - 450.0, 9, 0) / 10.0, false},
		{"sphere passes the edge", FCollisionShape::MakeSphere(10.f), FVector(0, 61, 0), FVector(1000, 61, 0), ECC_Visibility, nullptr, 1.f, FVector(), FVector(), false},
		{"capsule's side meets the sphere", FCollisionShape::MakeCapsule(20.f, 50.f), FVector(0, 0, 0), FVector(0, 1000, 0), ECC_Visibility, "Sphere", 0.43f, FVector(0, 450, 0), FVector(0, -1, 0), false},
		{"box's face meets the capsule's side", FCollisionShape::MakeBox(FVector(10.0)), FVector(0, 0, 0), FVector(0, -1000, 0), ECC_Visibility, "Capsule", 0.46f, FVector(0, -470, 0), FVector(0, 1, 0), false},
		{"zero-length sweep inside the sphere overlaps at the start", FCollisionShape::MakeSphere(5.f), FVector(0, 480, 0), FVector(0, 480, 0), ECC_Visibility, "Sphere", 0.f, FVector(0, 450, 0), FVector(0, -1, 0), true},
	};
	for (const FSweepCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FHitResult Hit;
		const bool bHit = World->SweepSingleByChannel(Hit, Case.Start, Case.End, FQuat::Identity, Case.Channel, Case.Shape);
		EXPECT_EQ(bHit, Case.HitActor != nullptr);
		// The start, the end and the missing face index are expected on a miss too, so they are
		// checked before the branch.
		EXPECT_EQ(Hit.TraceStart, Case.Start);
		EXPECT_EQ(Hit.TraceEnd, Case.End);
		EXPECT_EQ(Hit.FaceIndex, INDEX_NONE);
		if (!Case.HitActor)
		{
			EXPECT_FALSE(Hit.bBlockingHit);
			EXPECT_EQ(Hit.GetActor(), nullptr);
			continue;
		}
		// Stops the test here on a missing actor, since the next line dereferences it.
		ASSERT_NE(Hit.GetActor(), nullptr);
		EXPECT_EQ(Hit.GetActor()->GetFName(), FName(Case.HitActor));
		EXPECT_TRUE(Hit.bBlockingHit);
		EXPECT_EQ(Hit.bStartPenetrating, Case.bStartPenetrating);
		// Time is a fraction, so the tolerance in units is divided by the usual path length of
		// 1000, with a little added for float rounding.
		EXPECT_NEAR(Hit.Time, Case.Time, Tolerance / 1000.0 + 1e-4);
		EXPECT_NEAR(Hit.Distance, Case.Time * FVector::Dist(Case.Start, Case.End), Tolerance);
		// Location is where the swept shape's centre stops, not the contact point. It is worked
		// out from the reported Time, which checks that the two fields agree with each other.
		EXPECT_TRUE(Hit.Location.Equals(FMath::Lerp(Case.Start, Case.End, static_cast<double>(Hit.Time)), Tolerance));
		EXPECT_TRUE(Hit.Normal.Equals(Case.Normal, 1e-2));
		EXPECT_TRUE(Hit.ImpactNormal.Equals(Case.Normal, 1e-2));
		if (Case.Shape.IsBox())
		{
			// The flat face meets the upright capsule's side along a vertical line, so the
			// reported point may lie at different heights.
			EXPECT_NEAR(Hit.ImpactPoint.Y, Case.ImpactPoint.Y, Tolerance) << "the face touches along a line";
		}
		else if (!Case.bStartPenetrating || Case.Shape.IsLine())
		{
			// A line that starts inside reports its own start as the impact point, so it can still
			// be compared. A solid shape that starts inside has no single first contact.
			EXPECT_TRUE(Hit.ImpactPoint.Equals(Case.ImpactPoint, Tolerance));
		}
	}
}

TEST_F(FWorldCollisionTest, QueryParamsLeaveOutIgnoredActorsAndComponents)
{
	FHitResult Hit;
	FCollisionQueryParams IgnoreBox(TEXT("Test"), false, Box->GetOwner());
	// With the box left out, the line still crosses the volume, but an overlap does not count as a
	// hit for a single trace.
	EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), ECC_Visibility, IgnoreBox));
	FCollisionQueryParams IgnoreComponent;
	IgnoreComponent.AddIgnoredComponent(Sphere);
	EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(0, 1000, 0), ECC_Visibility, IgnoreComponent));
	// The same line without parameters does hit, so the miss above comes from the ignored
	// component.
	EXPECT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(0, 1000, 0), ECC_Visibility));
	EXPECT_EQ(Hit.PhysMaterial.Get(), nullptr) << "only asked for";
}

TEST_F(FWorldCollisionTest, MultiTracesListOverlapsBeforeTheFirstBlockByDistance)
{
	TArray<FHitResult> Hits;
	// The result tells whether something blocked, not whether the array has entries. The volume
	// comes first, with its near face at 200 - 5 = 195, and the box ends the list.
	EXPECT_TRUE(World->LineTraceMultiByChannel(Hits, FVector(0, 0, 0), FVector(1000, 0, 0), ECC_Visibility));
	ASSERT_EQ(Hits.Num(), 2);
	EXPECT_EQ(Hits[0].GetComponent(), Volume);
	EXPECT_FALSE(Hits[0].bBlockingHit);
	EXPECT_NEAR(Hits[0].Distance, 195.0, Tolerance);
	EXPECT_EQ(Hits[1].GetComponent(), Box);
	EXPECT_TRUE(Hits[1].bBlockingHit);

	// At Z = 60 the line is above the box's top at 50 but still within the volume, which reaches
	// 100. Hits held two entries before, so the count of 1 also shows that a query replaces the
	// array's contents.
	EXPECT_FALSE(World->LineTraceMultiByChannel(Hits, FVector(0, 0, 60), FVector(1000, 0, 60), ECC_Visibility)) << "an overlap alone is no block";
	ASSERT_EQ(Hits.Num(), 1);
	EXPECT_EQ(Hits[0].GetComponent(), Volume);

	FHitResult Hit;
	EXPECT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), ECC_Visibility));
	EXPECT_EQ(Hit.GetComponent(), Box) << "single traces pass overlaps by";

	// With radius 10 the sphere reaches the volume at 185 and the box at 440, so the order by time
	// is the same as for the line.
	EXPECT_TRUE(World->SweepMultiByChannel(Hits, FVector(0, 0, 0), FVector(1000, 0, 0), FQuat::Identity, ECC_Visibility, FCollisionShape::MakeSphere(10.f)));
	ASSERT_EQ(Hits.Num(), 2);
	EXPECT_LT(Hits[0].Time, Hits[1].Time);
}

TEST_F(FWorldCollisionTest, ObjectTypeQueriesAndOverlapsFindEveryComponentOfTheTypes)
{
	// Only the sphere changes type. The capsule on the same line stays WorldStatic, so the two
	// queries below must each find a different shape.
	Sphere->SetCollisionObjectType(ECC_WorldDynamic);
	TArray<FHitResult> Hits;
	const FCollisionObjectQueryParams Dynamic(ECC_WorldDynamic);
	EXPECT_TRUE(World->LineTraceMultiByObjectType(Hits, FVector(0, -1000, 0), FVector(0, 1000, 0), Dynamic));
	ASSERT_EQ(Hits.Num(), 1);
	EXPECT_EQ(Hits[0].GetComponent(), Sphere);
	FHitResult Hit;
	EXPECT_TRUE(World->LineTraceSingleByObjectType(Hit, FVector(0, -1000, 0), FVector(0, 1000, 0), FCollisionObjectQueryParams(FCollisionObjectQueryParams::AllStaticObjects)));
	EXPECT_EQ(Hit.GetComponent(), Capsule);

	TArray<FOverlapResult> Overlaps;
	// The query sphere reaches from X = 30 to 470, so it takes in the volume at 200 and the near
	// face of the box at 450. The sphere and the capsule are about 559 away from its centre, well
	// out of reach.
	EXPECT_TRUE(World->OverlapMultiByChannel(Overlaps, FVector(250, 0, 0), FQuat::Identity, ECC_Visibility, FCollisionShape::MakeSphere(220.f)));
	ASSERT_EQ(Overlaps.Num(), 2);
	// The volume is nearer to the query's centre, yet the box comes first, so the results are not
	// sorted by distance.
	EXPECT_EQ(Overlaps[0].GetComponent(), Box) << "in registration order";
	EXPECT_TRUE(Overlaps[0].bBlockingHit);
	EXPECT_EQ(Overlaps[1].GetComponent(), Volume);
	EXPECT_FALSE(Overlaps[1].bBlockingHit);
	EXPECT_TRUE(World->OverlapMultiByObjectType(Overlaps, FVector(0, 500, 0), FQuat::Identity, Dynamic, FCollisionShape::MakeBox(FVector(1.0))));
	EXPECT_EQ(Overlaps.Num(), 1);
}

// Each query has one value that is not finite: a start, an end, a radius or an extent. With
// ordinary numbers these queries would reach the box, so a find would mean that the bad value got
// through.
TEST_F(FWorldCollisionTest, NonFiniteQueriesFindNothing)
{
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	const double Inf = std::numeric_limits<double>::infinity();
	FHitResult Hit;
	TArray<FOverlapResult> Overlaps;
	EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, FVector(NaN, 0, 0), FVector(1000, 0, 0), ECC_Visibility));
	EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(Inf, 0, 0), ECC_Visibility));
	EXPECT_FALSE(World->SweepSingleByChannel(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), FQuat::Identity, ECC_Visibility, FCollisionShape::MakeSphere(static_cast<float>(Inf))));
	EXPECT_FALSE(World->SweepSingleByChannel(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), FQuat::Identity, ECC_Visibility, FCollisionShape::MakeBox(FVector(NaN, 1, 1))));
	EXPECT_FALSE(World->OverlapMultiByChannel(Overlaps, FVector(500, 0, 0), FQuat::Identity, ECC_Visibility, FCollisionShape::MakeSphere(static_cast<float>(NaN))));
	EXPECT_TRUE(Overlaps.IsEmpty());
}

TEST_F(FWorldCollisionTest, ShapesFollowTheirComponentsMovesAndSettings)
{
	FHitResult Hit;
	// The near face follows the shape: 800 - 50 = 750 after the move, then 800 - 100 = 700 after
	// the resize below.
	Box->GetOwner()->SetActorLocation(FVector(800, 0, 0));
	EXPECT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), ECC_Visibility));
	EXPECT_NEAR(Hit.ImpactPoint.X, 750.0, Tolerance);
	Box->SetBoxExtent(FVector(100.0));
	EXPECT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), ECC_Visibility));
	EXPECT_NEAR(Hit.ImpactPoint.X, 700.0, Tolerance);
	Box->SetCollisionEnabled(ECollisionEnabled::PhysicsOnly);
	EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), ECC_Visibility)) << "queries see only query collision";
	// Query collision is turned on again first, so that the miss after Destroy is due to the
	// missing actor and not to this setting.
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Box->GetOwner()->Destroy();
	EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), ECC_Visibility));
}

// Trace types and object types are numbered separately, each counting only its own kind of
// channel. Camera is therefore the second trace type, and Pawn the third object type. A conversion
// without a match gives the MAX value of the target enum.
TEST(CollisionProfileTest, QueryTypesConvertToChannelsInProfileOrder)
{
	EXPECT_EQ(UEngineTypes::ConvertToCollisionChannel(TraceTypeQuery1), ECC_Visibility);
	EXPECT_EQ(UEngineTypes::ConvertToCollisionChannel(TraceTypeQuery2), ECC_Camera);
	EXPECT_EQ(UEngineTypes::ConvertToCollisionChannel(ObjectTypeQuery3), ECC_Pawn);
	EXPECT_EQ(UEngineTypes::ConvertToObjectType(ECC_PhysicsBody), ObjectTypeQuery4);
	EXPECT_EQ(UEngineTypes::ConvertToTraceType(ECC_Camera), TraceTypeQuery2);
	EXPECT_EQ(UEngineTypes::ConvertToTraceType(ECC_Pawn), TraceTypeQuery_MAX) << "an object type is no trace type";
	EXPECT_EQ(UEngineTypes::ConvertToCollisionChannel(TraceTypeQuery32), ECC_MAX);
}

namespace
{
	/** The project's own Config/, loaded as the engine loop's PreInit loads it, and the collision profiles read again. */
	class FProjectCollisionProfileTest : public FEngineTest
	{
	protected:
		// The order matters: the configuration is looked up in the project directory, the profiles
		// are read from the configuration, and the fixture's world must come last so that its
		// components see those profiles.
		void SetUp() override
		{
			FPaths::SetProjectDirForTesting(FString(TALVENOR_PROJECT_DIR));
			FConfigCacheIni::InitializeConfigSystem();
			UCollisionProfile::Get()->LoadProfileConfig();
			FEngineTest::SetUp();
		}

		// The world goes first, while its profiles are still loaded. The configuration and
		// profiles are shared by the whole process, so they are loaded again to keep the project's
		// channel out of later tests.
		void TearDown() override
		{
			FEngineTest::TearDown();
			FPaths::SetProjectDirForTesting(FString());
			FConfigCacheIni::InitializeConfigSystem();
			UCollisionProfile::Get()->LoadProfileConfig();
		}
	};
}

TEST_F(FProjectCollisionProfileTest, TheClimbingChannelAndProfileComeFromTheEngineIni)
{
	const UCollisionProfile* Profile = UCollisionProfile::Get();
	const ECollisionChannel Climbable = Profile->FindChannelByName(TEXT("Climbable"));
	EXPECT_EQ(Climbable, ECC_GameTraceChannel1);
	EXPECT_EQ(Profile->ReturnChannelNameFromContainerIndex(ECC_GameTraceChannel1), FName(TEXT("Climbable")));
	EXPECT_EQ(UEngineTypes::ConvertToTraceType(Climbable), TraceTypeQuery3) << "after Visibility and Camera";
	EXPECT_EQ(UEngineTypes::ConvertToCollisionChannel(TraceTypeQuery3), Climbable);
	// Climbable is a trace channel, so it has no place among the object types.
	EXPECT_EQ(UEngineTypes::ConvertToObjectType(Climbable), ObjectTypeQuery_MAX);
	EXPECT_EQ(Profile->GetDefaultResponses().GetResponse(Climbable), ECR_Ignore);

	FCollisionResponseTemplate Wall;
	ASSERT_TRUE(Profile->GetProfileTemplate(TEXT("ClimbableWall"), Wall));
	EXPECT_EQ(Wall.ObjectType, ECC_WorldStatic);
	EXPECT_EQ(Wall.CollisionEnabled, ECollisionEnabled::QueryAndPhysics);
	EXPECT_EQ(Wall.ResponseToChannels.GetResponse(Climbable), ECR_Block);
	EXPECT_EQ(Wall.ResponseToChannels.GetResponse(ECC_Visibility), ECR_Block);

	// A climbing trace finds the wall with the profile and passes a prop with the channel's default response.
	AActor* WallActor = Spawn<AActor>(TEXT("Wall"), AActor::StaticClass());
	UBoxComponent* WallBox = NewObject<UBoxComponent>(WallActor, TEXT("Box"));
	WallBox->InitBoxExtent(FVector(10.0, 100.0, 100.0));
	WallBox->SetCollisionProfileName(TEXT("ClimbableWall"));
	WallBox->SetWorldLocation(FVector(300.0, 0.0, 0.0));
	WallActor->SetRootComponent(WallBox);
	WallBox->RegisterComponent();
	// The prop stands at X = 100, between the start of the trace and the wall at 300, so a
	// climbing trace can reach the wall only by passing through it.
	AActor* PropActor = Spawn<AActor>(TEXT("Prop"), AActor::StaticClass());
	UBoxComponent* PropBox = NewObject<UBoxComponent>(PropActor, TEXT("Box"));
	PropBox->InitBoxExtent(FVector(10.0, 100.0, 100.0));
	PropBox->SetCollisionResponseToAllChannels(ECR_Block);
	// This must follow the call for all channels, which sets Climbable to Block as well.
	PropBox->SetCollisionResponseToChannel(Climbable, Profile->GetDefaultResponses().GetResponse(Climbable));
	PropBox->SetWorldLocation(FVector(100.0, 0.0, 0.0));
	PropActor->SetRootComponent(PropBox);
	PropBox->RegisterComponent();

	FHitResult Hit;
	ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, FVector::ZeroVector, FVector(1000.0, 0.0, 0.0), Climbable));
	EXPECT_EQ(Hit.GetActor(), WallActor);
	EXPECT_NEAR(Hit.ImpactPoint.X, 290.0, Tolerance);
	// The same line on Visibility stops at the prop, which proves that the prop was in the way of
	// the climbing trace.
	ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, FVector::ZeroVector, FVector(1000.0, 0.0, 0.0), ECC_Visibility));
	EXPECT_EQ(Hit.GetActor(), PropActor);
}

namespace
{
	/** A sphere (half height 0) or an upright capsule before its rotation. */
	struct FRoundShape
	{
		float Radius;
		// Includes the caps: half height 80 with radius 30 puts the cap centres 50 from the
		// middle.
		float HalfHeight;
		FVector Location;
		FRotator Rotation;
	};

	// Two shapes placed relative to the case's own origin, and whether they should overlap when
	// asked from either side.
	struct FRoundOverlapCase
	{
		const char* Name;
		FRoundShape A;
		FRoundShape B;
		bool bOverlaps;
	};

	// Spawns the shape as the root of a new actor, offset by Origin. A half height above 0 makes a
	// capsule, anything else a sphere. Location and rotation are set before registration, so the
	// component enters the world in its final pose.
	UShapeComponent* SpawnRoundShape(UWorld* World, const FRoundShape& Shape, const FVector& Origin)
	{
		AActor* Actor = World->SpawnActor(AActor::StaticClass(), static_cast<const FVector*>(nullptr));
		UShapeComponent* Component = nullptr;
		if (Shape.HalfHeight > 0.f)
		{
			UCapsuleComponent* Capsule = NewObject<UCapsuleComponent>(Actor);
			Capsule->InitCapsuleSize(Shape.Radius, Shape.HalfHeight);
			Component = Capsule;
		}
		else
		{
			USphereComponent* Sphere = NewObject<USphereComponent>(Actor);
			Sphere->InitSphereRadius(Shape.Radius);
			Component = Sphere;
		}
		Component->SetWorldLocationAndRotation(Origin + Shape.Location, Shape.Rotation);
		Actor->SetRootComponent(Component);
		Component->RegisterComponent();
		return Component;
	}
}

// Spheres and capsules overlap when the segments between their cap centres come closer than the sum of their radii;
// touching is not overlapping. The capsule of radius 30 and half height 80 runs from Z = -50 to 50.
TEST_F(FEngineTest, SpheresAndCapsulesOverlapWhenTheirSegmentsComeCloserThanTheirRadii)
{
	const double Inf = std::numeric_limits<double>::infinity();
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	const FRoundShape Capsule{30.f, 80.f, FVector::ZeroVector, FRotator::ZeroRotator};
	// Pitch tips the capsule's upright axis onto X, and roll tips it onto Y.
	const FRotator AlongX(90.0, 0.0, 0.0);
	const FRotator AlongY(0.0, 0.0, 90.0);
	// Most rows come in pairs 0.01 to either side of the limit. Sphere and cylinder meet at 30 +
	// 20 = 50, parallel capsules at 60 side by side and at 160 end to end. The lying capsule's cap
	// centre is 50 nearer than its middle, so its limit is 50 + 60 = 110.
	const FRoundOverlapCase Cases[] = {
		{"spheres touching", {50.f, 0.f, FVector::ZeroVector, FRotator::ZeroRotator}, {50.f, 0.f, FVector(100.0, 0.0, 0.0), FRotator::ZeroRotator}, false},
		{"spheres just overlapping", {50.f, 0.f, FVector::ZeroVector, FRotator::ZeroRotator}, {50.f, 0.f, FVector(99.99, 0.0, 0.0), FRotator::ZeroRotator}, true},
		{"sphere just apart from the cylinder", Capsule, {20.f, 0.f, FVector(50.01, 0.0, 10.0), FRotator::ZeroRotator}, false},
		{"sphere just into the cylinder", Capsule, {20.f, 0.f, FVector(49.99, 0.0, 10.0), FRotator::ZeroRotator}, true},
		{"sphere just above the cap", Capsule, {20.f, 0.f, FVector(0.0, 0.0, 100.01), FRotator::ZeroRotator}, false},
		{"sphere just into the cap", Capsule, {20.f, 0.f, FVector(0.0, 0.0, 99.99), FRotator::ZeroRotator}, true},
		{"sphere at the core of the capsule", Capsule, {5.f, 0.f, FVector(0.0, 0.0, 25.0), FRotator::ZeroRotator}, true},
		{"parallel capsules just apart side by side", Capsule, {30.f, 80.f, FVector(60.01, 0.0, 0.0), FRotator::ZeroRotator}, false},
		{"parallel capsules just overlapping side by side", Capsule, {30.f, 80.f, FVector(59.99, 0.0, 0.0), FRotator::ZeroRotator}, true},
		{"parallel capsules just apart end to end", Capsule, {30.f, 80.f, FVector(0.0, 0.0, 160.01), FRotator::ZeroRotator}, false},
		{"parallel capsules just overlapping end to end", Capsule, {30.f, 80.f, FVector(0.0, 0.0, 159.99), FRotator::ZeroRotator}, true},
		// Cap centres (0, 0, 50) and (40, 0, 90) are 56.6 apart; (0, 0, 50) and (50, 0, 100) are 70.7.
		{"parallel capsules overlapping at staggered caps", Capsule, {30.f, 80.f, FVector(40.0, 0.0, 140.0), FRotator::ZeroRotator}, true},
		{"parallel capsules apart at staggered caps", Capsule, {30.f, 80.f, FVector(50.0, 0.0, 150.0), FRotator::ZeroRotator}, false},
		{"crossed capsules just apart", Capsule, {30.f, 80.f, FVector(60.01, 0.0, 0.0), AlongY}, false},
		{"crossed capsules just overlapping", Capsule, {30.f, 80.f, FVector(59.99, 0.0, 0.0), AlongY}, true},
		{"crossed capsules through each other", Capsule, {30.f, 80.f, FVector::ZeroVector, AlongY}, true},
		{"lying capsule's cap just apart from the cylinder", Capsule, {30.f, 80.f, FVector(110.01, 0.0, 0.0), AlongX}, false},
		{"lying capsule's cap just into the cylinder", Capsule, {30.f, 80.f, FVector(109.99, 0.0, 0.0), AlongX}, true},
		{"capsule as short as its radius is a sphere", {30.f, 30.f, FVector::ZeroVector, FRotator::ZeroRotator}, {20.f, 0.f, FVector(0.0, 0.0, 50.01), FRotator::ZeroRotator}, false},
		{"capsule as short as its radius overlaps as a sphere", {30.f, 30.f, FVector::ZeroVector, AlongX}, {20.f, 0.f, FVector(49.99, 0.0, 0.0), FRotator::ZeroRotator}, true},
		{"capsule shorter than its radius is a sphere", {30.f, 10.f, FVector::ZeroVector, FRotator::ZeroRotator}, {20.f, 0.f, FVector(0.0, 0.0, 50.01), FRotator::ZeroRotator}, false},
		{"infinite radius", Capsule, {static_cast<float>(Inf), 0.f, FVector::ZeroVector, FRotator::ZeroRotator}, false},
		{"infinite location", Capsule, {30.f, 80.f, FVector(Inf, 0.0, 0.0), FRotator::ZeroRotator}, false},
		{"no location", Capsule, {30.f, 80.f, FVector(NaN, 0.0, 0.0), FRotator::ZeroRotator}, false},
	};
	int32 Index = 0;
	for (const FRoundOverlapCase& Case : Cases)
	{
		// Earlier shapes stay in the world, so each pair gets its own place 1000 units further
		// along Y, beyond the reach of the finite shapes before it.
		const FVector Origin(0.0, 1000.0 * Index++, 0.0);
		UShapeComponent* A = SpawnRoundShape(World, Case.A, Origin);
		UShapeComponent* B = SpawnRoundShape(World, Case.B, Origin);
		EXPECT_EQ(A->IsOverlappingComponent(B), Case.bOverlaps) << Case.Name;
		// Asked the other way round as well, since the answer must not depend on which component
		// is asked.
		EXPECT_EQ(B->IsOverlappingComponent(A), Case.bOverlaps) << Case.Name;
	}
}
