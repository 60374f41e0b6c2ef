/*
 * Compares USplineComponent with values worked out by hand for a small arch of three points.
 * MakeSpline builds the component under test, and the tests then ask for locations, headings and
 * tangents by input key, in local and world space. The closest-key search is checked the other way
 * round, by starting from a known key and stepping away from the curve. The last test covers
 * splines with no points, with one point, and fresh from construction.
 */
#include "Components/SplineComponent.h"
#include "EngineTestFixture.h"

#include <cmath>

namespace
{
	/**
	 * Keys 0, 1, 2 at (0, 0, 0), (100, 100, 0), (200, 0, 0): the tangents are (100, 100, 0), (100, 0, 0) and
	 * (100, -100, 0), so key 0.5 lies at (50, 62.5, 0) heading along (100, 125, 0), and key 1.5 mirrors it.
	 */
	class FSplineComponentTest : public FEngineTest
	{
	protected:
		USplineComponent* MakeSpline(const FTransform& Transform, const TArray<FVector>& LocalPoints)
		{
			AActor* Owner = World->SpawnActor<AActor>(FVector::ZeroVector, FRotator::ZeroRotator);
			USplineComponent* Spline = NewObject<USplineComponent>(Owner);
			// As the root component, the spline takes on the transform given to the actor below.
			Owner->SetRootComponent(Spline);
			Spline->RegisterComponent();
			Owner->SetActorTransform(Transform);
			// Set in local space, so the points stay as given and the transform applies only to
			// world queries.
			Spline->SetSplinePoints(LocalPoints, ESplineCoordinateSpace::Local);
			return Spline;
		}

		const TArray<FVector> Arch = {FVector(0.0, 0.0, 0.0), FVector(100.0, 100.0, 0.0), FVector(200.0, 0.0, 0.0)};
	};
}

TEST_F(FSplineComponentTest, ThreePointCurveMatchesHandComputedHermitePointsAndHeadings)
{
	const USplineComponent* Spline = MakeSpline(FTransform::Identity, Arch);
	ASSERT_EQ(Spline->GetNumberOfSplineSegments(), 2);
	// For key 0.5, the mean of the two points is (50, 50, 0), and an eighth of the tangent
	// difference (0, 100, 0) adds 12.5 to Y. The derivative is 1.5 * (100, 100, 0) - 0.25 * (200,
	// 100, 0) = (100, 125, 0), a yaw of about 51.34 degrees.
	const double HeadingAtHalf = std::atan2(125.0, 100.0) * 180.0 / UE_PI;
	struct FCase
	{
		float Key;
		FVector Location;
		double Yaw;
	};
	// The last two keys lie outside the range 0 to 2 and must give the results of the nearer end.
	const FCase Cases[] = {
		{0.f, FVector(0.0, 0.0, 0.0), 45.0},
		{0.5f, FVector(50.0, 62.5, 0.0), HeadingAtHalf},
		{1.f, FVector(100.0, 100.0, 0.0), 0.0},
		{1.5f, FVector(150.0, 62.5, 0.0), -HeadingAtHalf},
		{2.f, FVector(200.0, 0.0, 0.0), -45.0},
		{-1.f, FVector(0.0, 0.0, 0.0), 45.0},
		{7.f, FVector(200.0, 0.0, 0.0), -45.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Key);
		EXPECT_TRUE(Spline->GetLocationAtSplineInputKey(Case.Key, ESplineCoordinateSpace::World).Equals(Case.Location, 1e-9));
		const FRotator Rotation = Spline->GetRotationAtSplineInputKey(Case.Key, ESplineCoordinateSpace::World);
		EXPECT_NEAR(Rotation.Yaw, Case.Yaw, 1e-4);
		EXPECT_NEAR(Rotation.Pitch, 0.0, 1e-9);
		EXPECT_NEAR(Rotation.Roll, 0.0, 1e-9);
	}
	EXPECT_TRUE(Spline->GetTangentAtSplineInputKey(0.5f, ESplineCoordinateSpace::Local).Equals(FVector(100.0, 125.0, 0.0), 1e-9));
}

TEST_F(FSplineComponentTest, WorldSpaceFollowsTheComponentTransformAndRotationKeepsPitch)
{
	const USplineComponent* Spline = MakeSpline(FTransform(FRotator(0.0, 90.0, 0.0), FVector(1000.0, 0.0, 500.0), FVector(2.0)), Arch);
	// Key 1 at local (100, 100, 0): scaled to (200, 200, 0), turned a quarter to (-200, 200, 0).
	EXPECT_TRUE(Spline->GetLocationAtSplineInputKey(1.f, ESplineCoordinateSpace::World).Equals(FVector(800.0, 200.0, 500.0), 1e-6));
	EXPECT_TRUE(Spline->GetLocationAtSplineInputKey(1.f, ESplineCoordinateSpace::Local).Equals(FVector(100.0, 100.0, 0.0), 1e-9));
	// The component's quarter turn is added to the local heading of 0; the uniform scale does not
	// affect direction.
	EXPECT_NEAR(Spline->GetRotationAtSplineInputKey(1.f, ESplineCoordinateSpace::World).Yaw, 90.0, 1e-6);
	EXPECT_NEAR(Spline->GetRotationAtSplineInputKey(1.f, ESplineCoordinateSpace::Local).Yaw, 0.0, 1e-6);

	// The points lie on one line that rises as much as it advances, so the pitch is 45 degrees at
	// key 0.7 as well.
	const USplineComponent* Ramp = MakeSpline(FTransform::Identity, {FVector(0.0, 0.0, 0.0), FVector(100.0, 0.0, 100.0), FVector(200.0, 0.0, 200.0)});
	const FRotator Up = Ramp->GetRotationAtSplineInputKey(0.7f, ESplineCoordinateSpace::World);
	EXPECT_NEAR(Up.Pitch, 45.0, 1e-6);
	EXPECT_NEAR(Up.Yaw, 0.0, 1e-6);
}

TEST_F(FSplineComponentTest, TheClosestKeyIsTheNearestPointOfTheCurveClampedToItsEnds)
{
	const USplineComponent* Spline = MakeSpline(FTransform(FRotator(0.0, 30.0, 0.0), FVector(-40.0, 10.0, 5.0)), Arch);
	for (const float Key : {0.f, 0.25f, 0.5f, 1.f, 1.6f, 2.f})
	{
		SCOPED_TRACE(Key);
		// Straight out from the curve along its horizontal normal, the nearest point is where it started.
		const FVector OnCurve = Spline->GetLocationAtSplineInputKey(Key, ESplineCoordinateSpace::World);
		const FRotator Heading = Spline->GetRotationAtSplineInputKey(Key, ESplineCoordinateSpace::World);
		// The curve is level, so the 30 units of height do not change which point is nearest. The
		// sideways step must stay short: at key 1 it goes to the inner side of the bend, where the
		// tangent (100, 0, 0) and second derivative (0, -400, 0) give a radius of 100 * 100 / 400
		// = 25. Beyond that, key 1 would no longer be the nearest.
		const FVector Outside = OnCurve + FRotator(0.0, Heading.Yaw + 90.0, 0.0).Vector() * -20.0 + FVector(0.0, 0.0, 30.0);
		EXPECT_NEAR(Spline->FindInputKeyClosestToWorldLocation(Outside), Key, 1e-3);
	}
	// Continues 500 units straight on from the last point, where the search must stop at the end
	// key exactly.
	const FVector BeyondTheEnd = Spline->GetLocationAtSplineInputKey(2.f, ESplineCoordinateSpace::World) + Spline->GetRotationAtSplineInputKey(2.f, ESplineCoordinateSpace::World).Vector() * 500.0;
	EXPECT_EQ(Spline->FindInputKeyClosestToWorldLocation(BeyondTheEnd), 2.f);
}

TEST_F(FSplineComponentTest, ANewSplineRunsAHundredUnitsAlongXAndFewerPointsMakeNoSegments)
{
	USplineComponent* Spline = MakeSpline(FTransform(FVector(0.0, 0.0, 10.0)), {});
	EXPECT_EQ(Spline->GetNumberOfSplinePoints(), 0);
	EXPECT_EQ(Spline->GetNumberOfSplineSegments(), 0);
	// With no points, a location query falls back to the component's own origin, and the search
	// below to key 0.
	EXPECT_EQ(Spline->GetLocationAtSplineInputKey(0.5f, ESplineCoordinateSpace::World), FVector(0.0, 0.0, 10.0));
	EXPECT_EQ(Spline->FindInputKeyClosestToWorldLocation(FVector(50.0, 0.0, 0.0)), 0.f);

	// The point is given in world space while the component stands at height 10, so it must come
	// back as (5, 0, 0) after the conversion both ways. With a single point, key 3 gives that
	// point too.
	Spline->SetSplinePoints({FVector(5.0, 0.0, 0.0)}, ESplineCoordinateSpace::World);
	EXPECT_EQ(Spline->GetNumberOfSplineSegments(), 0);
	EXPECT_EQ(Spline->GetLocationAtSplineInputKey(3.f, ESplineCoordinateSpace::World), FVector(5.0, 0.0, 0.0));

	// Nothing sets points on this one, so its single segment comes from construction. It has no
	// actor, and only local space is asked for.
	const USplineComponent* Fresh = NewObject<USplineComponent>();
	EXPECT_EQ(Fresh->GetNumberOfSplineSegments(), 1);
	EXPECT_TRUE(Fresh->GetLocationAtSplineInputKey(0.5f, ESplineCoordinateSpace::Local).Equals(FVector(50.0, 0.0, 0.0), 1e-9));
}
