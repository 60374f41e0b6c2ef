/*
 * Runs the Kismet line, sphere, capsule and box traces against boxes placed on the X axis and
 * checks both the hits and the debug drawing they leave. The fixture adds a blocking box to the
 * shared engine test world and clears the global draw recorder around each test. The first test
 * sends each shape through the same checks by way of a table of lambdas. The second covers ignored
 * actors, misses, a trace type without a channel and a null context. The recorder keeps adding
 * elements, so it has to be reset between traces whose drawings are checked apart.
 */
#include "Components/BoxComponent.h"
#include "EngineTestFixture.h"
#include "Kismet/KismetSystemLibrary.h"
#include "Recording/DebugDrawRecorder.h"

#include <functional>
#include <vector>

namespace
{
	/** A blocking box at X = 500 (its near face at 450), the actor whose traces the tests run, and a clean recorder. */
	class FKismetTraceTest : public FEngineTest
	{
	protected:
		void SetUp() override
		{
			// The base fixture goes first, because spawning the box needs its world.
			FEngineTest::SetUp();
			Box = SpawnBox(TEXT("Box"), FVector(500.0, 0.0, 0.0));
			FDebugDrawRecorder::Get().Reset();
		}

		void TearDown() override
		{
			// Recorded elements point to the world they were drawn in, so they are dropped before
			// the base fixture takes that world down.
			FDebugDrawRecorder::Get().Reset();
			FEngineTest::TearDown();
		}

		AActor* SpawnBox(const TCHAR* Name, const FVector& Location)
		{
			AActor* Actor = Spawn<AActor>(Name, AActor::StaticClass());
			// A plain AActor has no collision of its own, so the box component becomes its root.
			// Extent, profile and location are set before RegisterComponent, so the shape enters
			// the world complete and in place.
			UBoxComponent* Shape = NewObject<UBoxComponent>(Actor, TEXT("Shape"));
			// The extent is half the size: a box at X = 500 reaches from 450 to 550.
			Shape->InitBoxExtent(FVector(50.0));
			Shape->SetCollisionProfileName(TEXT("BlockAll"));
			Shape->SetWorldLocation(Location);
			Actor->SetRootComponent(Shape);
			Shape->RegisterComponent();
			return Actor;
		}

		// The shapes come in the order they were drawn, which the tests compare as well.
		static std::vector<EDebugDrawShape> DrawnShapes()
		{
			std::vector<EDebugDrawShape> Shapes;
			for (const FDebugDrawElement& Element : FDebugDrawRecorder::Get().GetElements())
			{
				Shapes.push_back(Element.Shape);
			}
			return Shapes;
		}

		AActor* Box = nullptr;
		// Traces that leave nothing out.
		TArray<AActor*> NoActors;
	};

	using FSingleTrace = std::function<bool(const UObject*, FHitResult&, EDrawDebugTrace::Type)>;
	using FMultiTrace = std::function<bool(const UObject*, TArray<FHitResult>&, EDrawDebugTrace::Type)>;

	// The trace runs along the X axis through the middle of the boxes, so the X of a hit is also
	// its distance from the start.
	const FVector Start(0.0, 0.0, 0.0);
	const FVector End(1000.0, 0.0, 0.0);
	// Path colours the trace up to the hit, or all of it on a miss, and Beyond colours the rest
	// past the hit.
	const FLinearColor Path = FLinearColor::Yellow;
	const FLinearColor Beyond = FLinearColor::Blue;
	constexpr float DrawTime = 2.f;
}

TEST_F(FKismetTraceTest, EveryShapeTracesByTraceTypeAndDrawsItsPathSplitAtTheHit)
{
	struct FCase
	{
		const char* Name;
		FSingleTrace Single;
		FMultiTrace Multi;
		// Where the centre of the moving shape stops, which is short of the face at 450 by the
		// shape's reach along X. The sphere of radius 10 stops at 440 and the capsule of radius 20
		// at 430. The box turned by 45 degrees reaches 10 times the square root of 2, about 14.14,
		// and stops near 435.86.
		double LocationX;
		// A line trace draws its two parts and the impact point. A swept shape is also drawn three
		// times, before, between and after the two lines.
		std::vector<EDebugDrawShape> Drawn;
	};
	using EShape = EDebugDrawShape;
	const TArray<AActor*>& Ignore = NoActors;
	const FCase Cases[] = {
		{"line",
			[&](const UObject* Context, FHitResult& Hit, EDrawDebugTrace::Type Draw) { return UKismetSystemLibrary::LineTraceSingle(Context, Start, End, TraceTypeQuery1, false, Ignore, Draw, Hit, true, Path, Beyond, DrawTime); },
			[&](const UObject* Context, TArray<FHitResult>& Hits, EDrawDebugTrace::Type Draw) { return UKismetSystemLibrary::LineTraceMulti(Context, Start, End, TraceTypeQuery1, false, Ignore, Draw, Hits, true, Path, Beyond, DrawTime); },
			450.0, {EShape::Line, EShape::Line, EShape::Point}},
		{"sphere",
			[&](const UObject* Context, FHitResult& Hit, EDrawDebugTrace::Type Draw) { return UKismetSystemLibrary::SphereTraceSingle(Context, Start, End, 10.f, TraceTypeQuery1, false, Ignore, Draw, Hit, true, Path, Beyond, DrawTime); },
			[&](const UObject* Context, TArray<FHitResult>& Hits, EDrawDebugTrace::Type Draw) { return UKismetSystemLibrary::SphereTraceMulti(Context, Start, End, 10.f, TraceTypeQuery1, false, Ignore, Draw, Hits, true, Path, Beyond, DrawTime); },
			440.0, {EShape::Sphere, EShape::Line, EShape::Sphere, EShape::Line, EShape::Sphere, EShape::Point}},
		{"capsule",
			[&](const UObject* Context, FHitResult& Hit, EDrawDebugTrace::Type Draw) { return UKismetSystemLibrary::CapsuleTraceSingle(Context, Start, End, 20.f, 40.f, TraceTypeQuery1, false, Ignore, Draw, Hit, true, Path, Beyond, DrawTime); },
			[&](const UObject* Context, TArray<FHitResult>& Hits, EDrawDebugTrace::Type Draw) { return UKismetSystemLibrary::CapsuleTraceMulti(Context, Start, End, 20.f, 40.f, TraceTypeQuery1, false, Ignore, Draw, Hits, true, Path, Beyond, DrawTime); },
			430.0, {EShape::Capsule, EShape::Line, EShape::Capsule, EShape::Line, EShape::Capsule, EShape::Point}},
		{"box turned 45 degrees: its edge leads",
			[&](const UObject* Context, FHitResult& Hit, EDrawDebugTrace::Type Draw) { return UKismetSystemLibrary::BoxTraceSingle(Context, Start, End, FVector(10.0), FRotator(0.0, 45.0, 0.0), TraceTypeQuery1, false, Ignore, Draw, Hit, true, Path, Beyond, DrawTime); },
			[&](const UObject* Context, TArray<FHitResult>& Hits, EDrawDebugTrace::Type Draw) { return UKismetSystemLibrary::BoxTraceMulti(Context, Start, End, FVector(10.0), FRotator(0.0, 45.0, 0.0), TraceTypeQuery1, false, Ignore, Draw, Hits, true, Path, Beyond, DrawTime); },
			450.0 - 10.0 * FMath::Sqrt(2.0), {EShape::Box, EShape::Line, EShape::Box, EShape::Line, EShape::Box, EShape::Point}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FDebugDrawRecorder::Get().Reset();
		FHitResult Hit;
		// The context is the world itself, which is no actor, so asking to ignore self leaves out
		// nothing here.
		ASSERT_TRUE(Case.Single(World, Hit, EDrawDebugTrace::ForDuration));
		EXPECT_EQ(Hit.GetActor(), Box);
		EXPECT_TRUE(Hit.bBlockingHit);
		EXPECT_NEAR(Hit.Location.X, Case.LocationX, 0.05);
		// The impact point lies on the box's face whatever the shape, unlike Location, which moves
		// back with the shape's size.
		EXPECT_NEAR(Hit.ImpactPoint.X, 450.0, 0.05);
		EXPECT_EQ(Hit.TraceStart, Start);
		EXPECT_EQ(Hit.TraceEnd, End);
		EXPECT_EQ(DrawnShapes(), Case.Drawn);

		const TArray<FDebugDrawElement>& Elements = FDebugDrawRecorder::Get().GetElements();
		TArray<FDebugDrawElement> Lines = Elements.FilterByPredicate([](const FDebugDrawElement& Element) { return Element.Shape == EDebugDrawShape::Line; });
		// Two lines are required before both are read by index: the first ends at the hit and the
		// second at the end of the trace.
		ASSERT_EQ(Lines.Num(), 2);
		EXPECT_EQ(Lines[0].Color, Path.ToFColor(true));
		EXPECT_TRUE(Lines[0].End.Equals(Hit.Location, 1e-6));
		EXPECT_EQ(Lines[1].Color, Beyond.ToFColor(true)) << "past the hit";
		EXPECT_TRUE(Lines[1].End.Equals(End, 1e-6));
		// ForDuration passes the given draw time on and does not make the lines persistent.
		EXPECT_EQ(Lines[0].LifeTime, DrawTime);
		EXPECT_FALSE(Lines[0].bPersistentLines);
		EXPECT_EQ(Lines[0].World, World);
		EXPECT_EQ(Elements.Last().Color, Path.ToFColor(true)) << "the impact point of a block";
		EXPECT_TRUE(Elements.Last().Location.Equals(Hit.ImpactPoint, 1e-6));

		// The drawings of the single trace are cleared, so the empty check at the end tells only
		// about the multi trace.
		FDebugDrawRecorder::Get().Reset();
		TArray<FHitResult> Hits;
		EXPECT_TRUE(Case.Multi(World, Hits, EDrawDebugTrace::None));
		ASSERT_EQ(Hits.Num(), 1);
		EXPECT_EQ(Hits[0].GetActor(), Box);
		EXPECT_NEAR(Hits[0].Location.X, Case.LocationX, 0.05);
		EXPECT_TRUE(FDebugDrawRecorder::Get().GetElements().IsEmpty()) << "not asked to draw";
	}
}

TEST_F(FKismetTraceTest, TracesLeaveOutTheirOwnActorWhenAskedAndTheActorsToIgnore)
{
	// This box reaches from 150 to 250, in front of Box, so a trace from the origin meets it first
	// unless it is left out.
	AActor* Self = SpawnBox(TEXT("Self"), FVector(200.0, 0.0, 0.0));
	const UObject* SelfComponent = Self->GetRootComponent();
	FHitResult Hit;
	EXPECT_TRUE(UKismetSystemLibrary::LineTraceSingle(Self, Start, End, TraceTypeQuery1, false, NoActors, EDrawDebugTrace::None, Hit, false));
	EXPECT_EQ(Hit.GetActor(), Self);
	// The only change from the call before is the last argument, which now leaves out the
	// context's own actor, so the trace goes on to Box.
	EXPECT_TRUE(UKismetSystemLibrary::LineTraceSingle(Self, Start, End, TraceTypeQuery1, false, NoActors, EDrawDebugTrace::None, Hit, true));
	EXPECT_EQ(Hit.GetActor(), Box);
	EXPECT_TRUE(UKismetSystemLibrary::LineTraceSingle(SelfComponent, Start, End, TraceTypeQuery1, false, NoActors, EDrawDebugTrace::None, Hit, true));
	EXPECT_EQ(Hit.GetActor(), Box) << "a component's own actor is its owner";

	// Ignoring everything in the way: a miss, drawn as one line in the trace colour, for good.
	EXPECT_FALSE(UKismetSystemLibrary::LineTraceSingle(Self, Start, End, TraceTypeQuery1, false, {Box}, EDrawDebugTrace::Persistent, Hit, true, Path, Beyond));
	// Hit still held the block on Box from the trace before, so this shows that a miss overwrites
	// the result. The trace's end is filled in all the same.
	EXPECT_FALSE(Hit.bBlockingHit);
	EXPECT_EQ(Hit.TraceEnd, End);
	const TArray<FDebugDrawElement>& Elements = FDebugDrawRecorder::Get().GetElements();
	ASSERT_EQ(Elements.Num(), 1);
	EXPECT_TRUE(Elements[0].Location.Equals(Start) && Elements[0].End.Equals(End));
	EXPECT_EQ(Elements[0].Color, Path.ToFColor(true));
	EXPECT_TRUE(Elements[0].bPersistentLines);

	FDebugDrawRecorder::Get().Reset();
	TArray<FHitResult> Hits;
	// Both boxes lie in the way, so the miss comes from the trace type alone.
	EXPECT_FALSE(UKismetSystemLibrary::SphereTraceMulti(Self, Start, End, 10.f, TraceTypeQuery32, false, NoActors, EDrawDebugTrace::ForOneFrame, Hits, true)) << "no channel has this trace type";
	EXPECT_TRUE(Hits.IsEmpty());
	// ForOneFrame gives a lifetime of zero, and the missed trace is still drawn.
	EXPECT_EQ(FDebugDrawRecorder::Get().GetElements()[0].LifeTime, 0.f);
	FDebugDrawRecorder::Get().Reset();
	// Without a context there is no world to trace in. The call returns false and draws nothing,
	// although persistent drawing was asked for.
	EXPECT_FALSE(UKismetSystemLibrary::BoxTraceSingle(nullptr, Start, End, FVector(10.0), FRotator::ZeroRotator, TraceTypeQuery1, false, NoActors, EDrawDebugTrace::Persistent, Hit, true));
	EXPECT_TRUE(FDebugDrawRecorder::Get().GetElements().IsEmpty()) << "no world to draw in";
}
