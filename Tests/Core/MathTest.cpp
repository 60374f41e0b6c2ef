/*
 * Fixes the conventions and edge cases of the math types: axis directions, the order in which
 * rotations and transforms combine, text forms, hashing, angle wrapping, rounding, interpolation,
 * random numbers and colour conversion. Many tests run a table of cases through a loop, and many
 * vector results go through one helper with a shared tolerance. Composition and inverse tests
 * apply the operations one by one to shared sample points and compare that with the combined form.
 * The random test seeds FMath first, because its static functions share that state.
 */
#include "CoreMinimal.h"
#include "Math/Box2D.h"
#include "Math/RandomStream.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
	constexpr double Tolerance = 1.e-6;

	void ExpectVectorNear(const FVector& Actual, const FVector& Expected, const char* What)
	{
		EXPECT_TRUE(Actual.Equals(Expected, Tolerance)) << What << ": got " << TCHAR_TO_UTF8(*Actual.ToString()) << ", want "
														<< TCHAR_TO_UTF8(*Expected.ToString());
	}

	// The unit axes tell which axis went astray, and the two mixed points catch sign errors that a
	// single axis would hide.
	const FVector SamplePoints[] = {FVector(1, 0, 0), FVector(0, 1, 0), FVector(0, 0, 1), FVector(3, -4, 12), FVector(-0.5, 2, -7)};
}

TEST(Math, RotatorAxesFollowTheEngineConventions)
{
	struct FCase
	{
		FRotator Rotation;
		FVector Input;
		FVector Expected;
		const char* What;
	};
	// FRotator takes pitch, yaw, roll in that order, in degrees. Each 90 degree turn maps one axis
	// exactly onto another, so a wrong sign or axis gives a plainly different vector.
	const FCase Cases[] = {
		{FRotator(0, 90, 0), FVector::ForwardVector, FVector::RightVector, "yaw turns X towards Y"},
		{FRotator(0, 90, 0), FVector::RightVector, FVector::BackwardVector, "yaw turns Y towards -X"},
		{FRotator(90, 0, 0), FVector::ForwardVector, FVector::UpVector, "pitch lifts X towards Z"},
		{FRotator(0, 0, 90), FVector::RightVector, FVector::DownVector, "roll turns Y towards -Z"},
		{FRotator(0, 0, 90), FVector::UpVector, FVector::RightVector, "roll turns Z towards Y"},
		// Roll is applied before yaw: Y rolls to -Z, which yaw leaves alone.
		{FRotator(0, 90, 90), FVector::RightVector, FVector::DownVector, "roll before yaw"},
		// Pitch is applied before yaw: Y is the pitch axis, then yaw takes it to -X.
		{FRotator(90, 90, 0), FVector::RightVector, FVector::BackwardVector, "pitch before yaw"},
	};
	for (const FCase& Case : Cases)
	{
		ExpectVectorNear(Case.Rotation.RotateVector(Case.Input), Case.Expected, Case.What);
		ExpectVectorNear(Case.Rotation.Quaternion().RotateVector(Case.Input), Case.Expected, Case.What);
		ExpectVectorNear(Case.Rotation.UnrotateVector(Case.Expected), Case.Input, Case.What);
	}
	const FRotator Mixed(30, -45, 60);
	ExpectVectorNear(Mixed.Vector(), Mixed.RotateVector(FVector::ForwardVector), "Vector() is the rotated X axis");
	ExpectVectorNear(Mixed.Quaternion().GetForwardVector(), Mixed.Vector(), "quat forward");
}

TEST(Math, RotatorQuatRoundTrips)
{
	// A yaw of 540 is the same heading as 180, so the comparison has to treat angles a full turn
	// apart as equal. 89.5 comes close to the pole without reaching it.
	const FRotator Rotators[] = {FRotator(0, 0, 0), FRotator(10, 20, 30), FRotator(-45, 170, -120), FRotator(89.5, -179, 5),
		FRotator(0, 540, 0), FRotator(-80, 30, 179)};
	for (const FRotator& R : Rotators)
	{
		const FRotator Back = R.Quaternion().Rotator();
		EXPECT_TRUE(Back.Equals(R, 1.e-4)) << TCHAR_TO_UTF8(*R.ToString()) << " came back as " << TCHAR_TO_UTF8(*Back.ToString());
		EXPECT_TRUE(FQuat(FRotator(FQuat(R))).Equals(FQuat(R), 1.e-9));
	}
	// Straight up only yaw - roll is defined; the orientation must still survive.
	const FRotator Up(90, 30, 10);
	// At a pitch of 90 many yaw and roll pairs describe one orientation, so the angles may come
	// back different from 30 and 10. Comparing quaternions avoids depending on the split.
	const FQuat UpQuat = Up.Quaternion();
	EXPECT_TRUE(FQuat(UpQuat.Rotator()).Equals(UpQuat, 1.e-6));
	EXPECT_NEAR(UpQuat.Rotator().Pitch, 90.0, 1.e-6);

	const FVector Euler(10, 20, 30);
	// Euler vectors hold roll, pitch, yaw in X, Y, Z, so (10, 20, 30) becomes pitch 20, yaw 30,
	// roll 10.
	EXPECT_TRUE(FRotator::MakeFromEuler(Euler).Equals(FRotator(20, 30, 10)));
	ExpectVectorNear(FQuat::MakeFromEuler(Euler).Euler(), Euler, "quat euler round trip");
}

TEST(Math, QuatCompositionAppliesTheRightOperandFirst)
{
	// Quarter turns about Z and X do not commute, so a reversed product would be noticed.
	const FQuat A(FVector::UpVector, UE_DOUBLE_HALF_PI);
	const FQuat B(FVector::ForwardVector, UE_DOUBLE_HALF_PI);
	for (const FVector& P : SamplePoints)
	{
		ExpectVectorNear((A * B).RotateVector(P), A.RotateVector(B.RotateVector(P)), "A*B = B then A");
		ExpectVectorNear(A.UnrotateVector(A.RotateVector(P)), P, "unrotate undoes rotate");
		ExpectVectorNear(A.Inverse().RotateVector(A.RotateVector(P)), P, "inverse undoes rotate");
	}
	EXPECT_FALSE((A * B).Equals(B * A));
	EXPECT_TRUE((A * A.Inverse()).IsIdentity(1.e-9));
	EXPECT_TRUE(A.Equals(A * -1.0)) << "q and -q are the same rotation";
	EXPECT_NEAR(A.AngularDistance(FQuat::Identity), UE_DOUBLE_HALF_PI, 1.e-9);

	const FQuat Half = FQuat::Slerp(FQuat::Identity, A, 0.5);
	EXPECT_NEAR(Half.Rotator().Yaw, 45.0, 1.e-6);
	// The dot product of identity and -A is about -0.71; a negative value means the long way
	// round, so one end has to be negated before blending.
	EXPECT_TRUE(FQuat::Slerp(FQuat::Identity, A * -1.0, 0.5).Equals(Half, 1.e-9)) << "slerp takes the shorter arc";
	EXPECT_TRUE(FQuat(0, 0, 0, 0).GetNormalized().IsIdentity());
}

TEST(Math, TransformCompositionAppliesTheLeftOperandFirst)
{
	// Both scales are uniform. Uniform scale commutes with rotation, so the product and the
	// inverse each fit into one rotation, translation and scale; uneven scales could break these
	// equalities.
	const FTransform A(FRotator(0, 90, 0), FVector(10, 0, 0), FVector(2));
	const FTransform B(FRotator(30, 0, 45), FVector(0, -5, 3), FVector(0.5));
	const FTransform AB = A * B;
	for (const FVector& P : SamplePoints)
	{
		ExpectVectorNear(AB.TransformPosition(P), B.TransformPosition(A.TransformPosition(P)), "A*B = A then B");
		ExpectVectorNear(A.InverseTransformPosition(A.TransformPosition(P)), P, "inverse position");
		ExpectVectorNear(A.InverseTransformVector(A.TransformVector(P)), P, "inverse vector");
		ExpectVectorNear(A.Inverse().TransformPosition(A.TransformPosition(P)), P, "Inverse()");
		ExpectVectorNear(A.TransformPositionNoScale(P), A.GetRotation().RotateVector(P) + A.GetLocation(), "no scale");
	}
	// (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved to (10, 2, 0).
	ExpectVectorNear(A.TransformPosition(FVector(1, 0, 0)), FVector(10, 2, 0), "scale, then rotate, then translate");
	EXPECT_TRUE((A * A.Inverse()).Equals(FTransform::Identity));
	EXPECT_TRUE(AB.GetRelativeTransform(B).Equals(A));
	EXPECT_TRUE(A.InverseTransformRotation(A.TransformRotation(B.GetRotation())).Equals(B.GetRotation()));

	const FTransform Flat(FQuat::Identity, FVector::ZeroVector, FVector(1, 0, 1));
	EXPECT_FALSE(Flat.InverseTransformPosition(FVector(1, 1, 1)).ContainsNaN()) << "a zero scale axis must not divide by zero";
}

TEST(Math, VectorOperations)
{
	// A length of 1e-5 counts as too short to have a direction, so the result is zero.
	EXPECT_EQ(FVector(1.e-5, 0, 0).GetSafeNormal(), FVector::ZeroVector);
	ExpectVectorNear(FVector(0, 3, 4).GetSafeNormal(), FVector(0, 0.6, 0.8), "safe normal");
	ExpectVectorNear(FVector(3, 4, 5).GetSafeNormal2D(), FVector(0.6, 0.8, 0), "safe normal 2D");
	FVector Tiny(1.e-5, 0, 0);
	EXPECT_FALSE(Tiny.Normalize());
	EXPECT_EQ(Tiny, FVector(1.e-5, 0, 0));
	ExpectVectorNear(FVector(0, 30, 40).GetClampedToMaxSize(5), FVector(0, 3, 4), "clamped");
	ExpectVectorNear(FVector(1, 0, 0).RotateAngleAxis(90, FVector::UpVector), FVector(0, 1, 0), "rotate angle axis");
	ExpectVectorNear(FVector::VectorPlaneProject(FVector(1, 2, 3), FVector::UpVector), FVector(1, 2, 0), "plane project");
	ExpectVectorNear(FVector(1, -1, 0).MirrorByVector(FVector(0, 1, 0)), FVector(1, 1, 0), "mirror");
	ExpectVectorNear(FVector(2, 2, 0).ProjectOnTo(FVector(3, 0, 0)), FVector(2, 0, 0), "project");
	EXPECT_TRUE(FVector(1, 1, 0).Rotation().Equals(FRotator(0, 45, 0)));
	EXPECT_TRUE(FVector(0, 0, -2).Rotation().Equals(FRotator(-90, 0, 0)));
	EXPECT_TRUE(FVector(0, 1, 0).ToOrientationQuat().Equals(FQuat(FVector::UpVector, UE_DOUBLE_HALF_PI)));
	EXPECT_EQ(FVector(1, 2, 3) ^ FVector(4, 5, 6), FVector(-3, 6, -3));
	EXPECT_EQ(FVector(1, 2, 3) | FVector(4, 5, 6), 32.0);
	EXPECT_EQ(FVector(FVector2D(1, 2), 3), FVector(1, 2, 3));
	EXPECT_EQ(FVector(FVector3f(1.5f, 2, 3)), FVector(1.5, 2, 3));
	EXPECT_TRUE(FVector(0, std::numeric_limits<double>::quiet_NaN(), 0).ContainsNaN());
}

TEST(Math, StringFormsRoundTripAndRejectMissingParts)
{
	// These values are exact in binary and fit in three decimals, so the text loses nothing and
	// exact equality can be asked for.
	const FVector V(1.25, -2.5, 1000);
	EXPECT_EQ(V.ToString(), FString(TEXT("X=1.250 Y=-2.500 Z=1000.000")));
	FVector Parsed;
	EXPECT_TRUE(Parsed.InitFromString(V.ToString()));
	EXPECT_EQ(Parsed, V);

	EXPECT_EQ(FRotator(10.5, -20, 30).ToString(), FString(TEXT("P=10.500000 Y=-20.000000 R=30.000000")));

	const FVector2D V2(3, -4);
	EXPECT_EQ(V2.ToString(), FString(TEXT("X=3.000 Y=-4.000")));
	FVector2D Parsed2;
	EXPECT_TRUE(Parsed2.InitFromString(V2.ToString()));
	EXPECT_EQ(Parsed2, V2);

	// The last entry has X= just as the tail of MAX=, so a plain substring search would accept it.
	const TCHAR* const BadVectors[] = {TEXT(""), TEXT("X=1 Y=2"), TEXT("X=1 Y=two Z=3"), TEXT("MAX=1 Y=2 Z=3")};
	for (const TCHAR* Bad : BadVectors)
	{
		FVector Untouched(7, 8, 9);
		EXPECT_FALSE(Untouched.InitFromString(Bad)) << TCHAR_TO_UTF8(Bad);
		EXPECT_EQ(Untouched, FVector(7, 8, 9));
	}
	EXPECT_EQ(FIntPoint(3, -4).ToString(), FString(TEXT("X=3 Y=-4")));
	EXPECT_EQ(FColor(1, 2, 3, 4).ToString(), FString(TEXT("(R=1,G=2,B=3,A=4)")));
}

TEST(Math, Vector2DOperationsAndStableHash)
{
	// The hash is a pure function of the component bits, so maps keyed by vectors hash alike on every run.
	EXPECT_EQ(GetTypeHash(FVector2f(1.f, 2.f)), 0xF19779B9u);
	EXPECT_EQ(GetTypeHash(FVector2f(2.f, 1.f)), 0xADB779B9u);
	EXPECT_EQ(GetTypeHash(FVector2D(1, 2)), GetTypeHash(FVector2D(1, 2)));
	EXPECT_NE(GetTypeHash(FVector2D(1, 2)), GetTypeHash(FVector2D(2, 1)));
	EXPECT_EQ(GetTypeHash(FIntPoint(3, 4)), GetTypeHash(FIntPoint(3, 4)));
	EXPECT_NE(GetTypeHash(FIntPoint(3, 4)), GetTypeHash(FIntPoint(4, 3)));

	EXPECT_TRUE(FVector2D(1, 0).GetRotated(90).Equals(FVector2D(0, 1)));
	EXPECT_EQ(FVector2D(3, 4).Size(), 5.0);
	EXPECT_EQ(FVector2D(1, 2) ^ FVector2D(3, 4), -2.0);
	EXPECT_EQ(FVector2D(1, 5).ComponentMax(FVector2D(3, 2)), FVector2D(3, 5));
	EXPECT_EQ(FVector2D(1.4, -1.6).RoundToVector(), FVector2D(1, -2));
	EXPECT_EQ(FVector2D(FVector2f(0.5f, 0.25f)), FVector2D(0.5, 0.25));
	// Unlike FVector::Normalize, which leaves a too short vector alone, the 2D version sets it to
	// zero.
	FVector2D Short(1.e-5, 0);
	Short.Normalize();
	EXPECT_EQ(Short, FVector2D::ZeroVector);

	const FBox2D Box(FVector2D(0, 0), FVector2D(4, 2));
	EXPECT_TRUE(Box.IsInside(FVector2D(1, 1)));
	EXPECT_FALSE(Box.IsInside(FVector2D(4, 1))) << "edges are outside";
	EXPECT_EQ(Box.GetCenter(), FVector2D(2, 1));
	EXPECT_EQ(Box.GetSize(), FVector2D(4, 2));
	EXPECT_FALSE(FBox2D().bIsValid);
}

TEST(Math, AngleHelpersWrapWithoutLooping)
{
	// The three functions differ at the ends of their ranges: Unwound keeps both -180 and 180,
	// Clamped lies from 0 up to but not including 360, and Normalized turns -180 into 180. So -540
	// gives -180, 180 and 180.
	struct FCase
	{
		double Angle;
		double Unwound;
		double Clamped;
		double Normalized;
	};
	const FCase Cases[] = {
		{0, 0, 0, 0},
		{180, 180, 180, 180},
		{-180, -180, 180, 180},
		{540, 180, 180, 180},
		{-540, -180, 180, 180},
		{359, -1, 359, -1},
		{-1, -1, 359, -1},
		{725, 5, 5, 5},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_DOUBLE_EQ(FMath::UnwindDegrees(Case.Angle), Case.Unwound) << Case.Angle;
		EXPECT_DOUBLE_EQ(FRotator::ClampAxis(Case.Angle), Case.Clamped) << Case.Angle;
		EXPECT_DOUBLE_EQ(FRotator::NormalizeAxis(Case.Angle), Case.Normalized) << Case.Angle;
	}
	// Taking 360 off infinity never brings it into range, so a loop would not end; NaN is the
	// expected answer.
	EXPECT_TRUE(FMath::IsNaN(FMath::UnwindDegrees(std::numeric_limits<double>::infinity())));
	EXPECT_NEAR(FMath::UnwindRadians(3 * UE_DOUBLE_PI + 0.5), -UE_DOUBLE_PI + 0.5, 1.e-9);
	EXPECT_DOUBLE_EQ(FMath::FindDeltaAngleDegrees(170.0, -170.0), 20.0);

	// ClampAngle keeps the angle on the arc from min to max, whichever side it wraps from.
	EXPECT_DOUBLE_EQ(FMath::ClampAngle(350.0, -10.0, 10.0), -10.0);
	EXPECT_DOUBLE_EQ(FMath::ClampAngle(20.0, -10.0, 10.0), 10.0);
	// 190 is the same as -170, which is 160 from -10 and 180 from 10, so the nearer end wins.
	EXPECT_DOUBLE_EQ(FMath::ClampAngle(190.0, -10.0, 10.0), -10.0);
	EXPECT_DOUBLE_EQ(FMath::ClampAngle(5.0, -10.0, 10.0), 5.0);
	// This arc runs from 170 to 190 with its centre at 180. The angle 10 lies 170 below the centre
	// and goes to 170; -150, or 210, lies 30 above and goes to 190, written as -170.
	EXPECT_DOUBLE_EQ(FMath::ClampAngle(10.0, 170.0, -170.0), 170.0) << "an arc across 180";
	EXPECT_DOUBLE_EQ(FMath::ClampAngle(-150.0, 170.0, -170.0), -170.0);

	EXPECT_TRUE(FRotator(360, -720, 0).IsZero());
	EXPECT_TRUE(FRotator(0, 359.99999, 0).IsNearlyZero());
	EXPECT_TRUE(FRotator(0, 270, 0).GetNormalized().Equals(FRotator(0, -90, 0)));
	// Negating the three angles does not in general invert a rotation, so the result is compared
	// as a quaternion.
	EXPECT_TRUE(FRotator(10, 20, 30).GetInverse().Quaternion().Equals(FRotator(10, 20, 30).Quaternion().Inverse()));
}

TEST(Math, RoundingSaturatesInsteadOfOverflowing)
{
	struct FCase
	{
		double Value;
		int32 Floor;
		int32 Ceil;
		int32 Round;
		int32 Trunc;
	};
	constexpr int32 Max = std::numeric_limits<int32>::max();
	constexpr int32 Min = std::numeric_limits<int32>::min();
	// Halves round upwards, which is why -2.5 gives -2 while 2.5 gives 3. Converting a double
	// outside the int32 range, or NaN, is undefined in C++, so these must be caught before the
	// cast: 1e20 becomes the limit and NaN becomes 0.
	const FCase Cases[] = {
		{2.5, 2, 3, 3, 2},
		{-2.5, -3, -2, -2, -2},
		{-0.5, -1, 0, 0, 0},
		{1.e20, Max, Max, Max, Max},
		{-1.e20, Min, Min, Min, Min},
		{std::numeric_limits<double>::quiet_NaN(), 0, 0, 0, 0},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FMath::FloorToInt(Case.Value), Case.Floor) << Case.Value;
		EXPECT_EQ(FMath::CeilToInt(Case.Value), Case.Ceil) << Case.Value;
		EXPECT_EQ(FMath::RoundToInt(Case.Value), Case.Round) << Case.Value;
		EXPECT_EQ(FMath::TruncToInt(Case.Value), Case.Trunc) << Case.Value;
	}
	EXPECT_EQ(FMath::DivideAndRoundUp(7, 2), 4);
	EXPECT_EQ(FMath::DivideAndRoundUp(7, 0), 0);
	EXPECT_EQ(FMath::Fmod(5.0, 0.0), 0.0);
	// The fraction is measured from the floor: -1.25 - (-2) = 0.75.
	EXPECT_DOUBLE_EQ(FMath::Frac(-1.25), 0.75);
	// Rounding can push a cosine just past 1, where plain acos returns NaN.
	EXPECT_FALSE(FMath::IsNaN(FMath::Acos(1.0000001)));
}

TEST(Math, ClampAndRangeMapping)
{
	EXPECT_EQ(FMath::Clamp(5, 0, 3), 3);
	EXPECT_EQ(FMath::Clamp(2.5, 0.f, 1.f), 1.0) << "float bounds mix with a double value";
	EXPECT_EQ(FMath::Max(2, 7.5f), 7.5f);
	EXPECT_EQ(FMath::Min3(4, -1, 2), -1);
	EXPECT_DOUBLE_EQ(FMath::GetMappedRangeValueClamped(FVector2D(0, 10), FVector2D(100, 200), 2.5f), 125.0);
	EXPECT_DOUBLE_EQ(FMath::GetMappedRangeValueClamped(FVector2D(0, 10), FVector2D(100, 200), 50.0), 200.0);
	EXPECT_DOUBLE_EQ(FMath::GetRangePct(FVector2D(5, 5), 6.0), 1.0) << "an empty range does not divide by zero";
	EXPECT_TRUE(FMath::IsPowerOfTwo(64u));
	EXPECT_FALSE(FMath::IsPowerOfTwo(12));
	EXPECT_DOUBLE_EQ(FMath::Lerp(FVector(0, 0, 0), FVector(10, 20, 30), 0.5).Y, 10.0);
}

TEST(Math, InterpolationStepsTowardsTheTarget)
{
	// The step is the remaining distance times delta time times speed, with that factor capped at
	// 1: 10 * 0.1 * 5 = 5.
	EXPECT_FLOAT_EQ(FMath::FInterpTo(0.f, 10.f, 0.1f, 5.f), 5.f);
	EXPECT_FLOAT_EQ(FMath::FInterpTo(0.f, 10.f, 0.1f, 0.f), 10.f) << "no speed snaps";
	EXPECT_FLOAT_EQ(FMath::FInterpTo(0.f, 10.f, 1.f, 50.f), 10.f) << "never overshoots";
	// Here the step is speed times delta time, 2 units, whatever the distance; a target closer
	// than that is reached exactly.
	EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(0.f, 10.f, 0.1f, 20.f), 2.f);
	EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(0.f, -10.f, 0.1f, 20.f), -2.f);
	EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(0.f, 1.f, 0.1f, 20.f), 1.f);
	EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(0.f, 10.f, 0.1f, 0.f), 0.f) << "no speed stays";

	ExpectVectorNear(FMath::VInterpTo(FVector::ZeroVector, FVector(10, 0, 0), 0.1f, 5.f), FVector(5, 0, 0), "vinterp");
	// One unit of travel, 2 * 0.5, along a distance of 50 gives (0, 0.6, 0.8). In the next check
	// the target is 0.5 away, so it is reached.
	ExpectVectorNear(FMath::VInterpConstantTo(FVector::ZeroVector, FVector(0, 30, 40), 0.5f, 2.f), FVector(0, 0.6, 0.8), "vinterp constant");
	ExpectVectorNear(FMath::VInterpConstantTo(FVector::ZeroVector, FVector(0, 0.3, 0.4), 0.5f, 2.f), FVector(0, 0.3, 0.4), "reaches the target");

	// Rotators take the short way round.
	EXPECT_TRUE(FMath::RInterpTo(FRotator(0, 170, 0), FRotator(0, -170, 0), 0.1f, 5.f).Equals(FRotator(0, 180, 0), 1.e-4));
	// A gap of 20 degrees across 180, moved by 50 * 0.1 = 5 degrees, ends at 175.
	EXPECT_TRUE(FMath::RInterpConstantTo(FRotator(0, 170, 0), FRotator(0, -170, 0), 0.1f, 50.f).Equals(FRotator(0, 175, 0), 1.e-4));
	const FQuat Target(FVector::UpVector, UE_DOUBLE_HALF_PI);
	EXPECT_NEAR(FMath::QInterpTo(FQuat::Identity, Target, 0.1f, 5.f).Rotator().Yaw, 45.0, 1.e-6);
}

TEST(Math, RandomnessIsSeededAndInRange)
{
	FMath::RandInit(1234);
	// Elements of a braced list are evaluated left to right, so both arrays draw from the
	// generator in the same order.
	const int32 First[] = {FMath::Rand(), FMath::RandRange(0, 9), FMath::RandHelper(100)};
	const float FirstFraction = FMath::FRand();
	FMath::RandInit(1234);
	const int32 Again[] = {FMath::Rand(), FMath::RandRange(0, 9), FMath::RandHelper(100)};
	EXPECT_EQ(First[0], Again[0]);
	EXPECT_EQ(First[1], Again[1]);
	EXPECT_EQ(First[2], Again[2]);
	EXPECT_EQ(FirstFraction, FMath::FRand());

	bool bSawMin = false;
	bool bSawMax = false;
	for (int32 Index = 0; Index < 2000; ++Index)
	{
		const int32 Value = FMath::RandRange(-2, 2);
		ASSERT_GE(Value, -2);
		ASSERT_LE(Value, 2);
		bSawMin |= Value == -2;
		bSawMax |= Value == 2;
		const float Fraction = FMath::FRand();
		ASSERT_GE(Fraction, 0.f);
		ASSERT_LT(Fraction, 1.f);
		const double Ranged = FMath::FRandRange(-1.0, 3.0);
		ASSERT_GE(Ranged, -1.0);
		ASSERT_LT(Ranged, 3.0);
		ASSERT_GE(FMath::Rand(), 0);
	}
	EXPECT_TRUE(bSawMin && bSawMax) << "both ends of an inclusive range come up";
	EXPECT_EQ(FMath::RandRange(5, 1), 5);
	EXPECT_EQ(FMath::RandHelper(0), 0);
	// The span of this range is 2^32, too large for int32. The value is not checked; the call
	// alone exercises the arithmetic.
	const int32 Wide = FMath::RandRange(std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max());
	(void)Wide;

	FRandomStream Stream(42);
	const int32 A = Stream.RandRange(0, 1000);
	const FVector Direction = Stream.VRand();
	EXPECT_NEAR(Direction.Size(), 1.0, 1.e-6);
	// Reset goes back to the initial seed, so the first draw repeats although VRand advanced the
	// stream in between.
	Stream.Reset();
	EXPECT_EQ(Stream.RandRange(0, 1000), A);
	EXPECT_EQ(Stream.GetInitialSeed(), 42);
	EXPECT_NE(Stream.GetCurrentSeed(), 42);
}

TEST(Math, LinearColorQuantization)
{
	struct FCase
	{
		FLinearColor Color;
		bool bSRGB;
		FColor Expected;
	};
	// 0.5 * 255 = 127.5 rounds to 128. With sRGB the colour channels are gamma encoded, giving
	// 188, while alpha stays linear at 128. Values outside 0 to 1 are clamped and NaN becomes 0.
	const FCase Cases[] = {
		{FLinearColor(0.5f, 0.f, 1.f, 1.f), false, FColor(128, 0, 255, 255)},
		{FLinearColor(0.5f, 0.f, 1.f, 0.5f), true, FColor(188, 0, 255, 128)},
		{FLinearColor(2.f, -1.f, std::numeric_limits<float>::quiet_NaN(), 1.f), false, FColor(255, 0, 0, 255)},
		{FLinearColor(2.f, -1.f, std::numeric_limits<float>::quiet_NaN(), 1.f), true, FColor(255, 0, 0, 255)},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Color.ToFColor(Case.bSRGB), Case.Expected) << Case.Color.R << " " << Case.Color.A << " sRGB " << Case.bSRGB;
	}
	EXPECT_EQ(FLinearColor::White.ToFColor(true), FColor::White);
	EXPECT_EQ(FLinearColor::White * 0.5f, FLinearColor(0.5f, 0.5f, 0.5f, 0.5f));
}
