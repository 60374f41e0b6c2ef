/*
 * Steps location and rotation smoothing one frame at a time and checks where the character is
 * after each step. A target set at a positive speed stays pending; each tick then moves the
 * character by a fraction of speed times frame time, until it is close enough and a finish is
 * broadcast. Location takes its fraction of the distance left, while rotation keeps a running
 * fraction that starts over with each new target. Steps are taken only while the component is
 * active and a climbing type is in force, so the set-up enters one first.
 */
#include "ClimbingTestFixture.h"

#include <gmock/gmock.h>

#include <limits>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/** A flying climber at rest in mid-air, so that only smoothing moves it. */
class FClimbingSmoothingTest : public FClimbingTest
{
protected:
	void SetUp() override
	{
		FClimbingTest::SetUp();
		Character = SpawnCharacter(FVector(0.0, 0.0, 1000.0));
		Climbing = AddClimbing(Character);
		// No handler is added, because smoothing needs only a type in force. Entering it also
		// switches to flying, which keeps gravity out of the measurements.
		Climbing->EnableClimbingMode(EClimbingType::FreeClimb);
		TakeLog();
	}

	ACharacter* Character = nullptr;
	UClimbingComponent* Climbing = nullptr;
};

TEST_F(FClimbingSmoothingTest, ASpeedOfZeroAppliesTargetsAndBroadcastsBeforeReturning)
{
	Climbing->SetTargetLocation(FVector(10.0, 20.0, 30.0));
	EXPECT_THAT(TakeLog(), ElementsAre("LocationFinished"));
	EXPECT_EQ(Character->GetActorLocation(), FVector(10.0, 20.0, 30.0));

	// A negative speed counts as zero: the target is applied at once.
	Climbing->RotationSmoothSpeed = -1.f;
	Climbing->SetTargetRotation(FRotator(0.0, 45.0, 0.0));
	EXPECT_THAT(TakeLog(), ElementsAre("RotationFinished"));
	EXPECT_NEAR(Character->GetActorRotation().Yaw, 45.0, 1e-9);
}

TEST_F(FClimbingSmoothingTest, ALocationWithinTwoUnitsOnEveryAxisEndsSmoothingWithoutAMove)
{
	struct FCase
	{
		const char* Name;
		FVector Offset;
		bool bExpectFinished;
	};
	// The limit holds for each axis, not for the distance: (-2, 2, -2) is about 3.46 units away
	// and still counts as reached.
	const FCase Cases[] = {
		{"two units on X", FVector(2.0, 0.0, 0.0), true},
		{"two units on every axis", FVector(-2.0, 2.0, -2.0), true},
		{"just beyond on Z", FVector(0.0, 0.0, 2.01), false},
	};
	Climbing->LocationSmoothSpeed = 10.f;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FVector Start = Character->GetActorLocation();
		Climbing->SetTargetLocation(Start + Case.Offset);
		// Even a target within the limit is pending at first; it is the next tick that finds it
		// reached.
		EXPECT_TRUE(CallBool(Climbing, TEXT("SmoothTranslationInProgress")));
		Tick();
		EXPECT_EQ(TakeLog(), Case.bExpectFinished ? FClimbLines{"LocationFinished"} : FClimbLines());
		EXPECT_EQ(CallBool(Climbing, TEXT("SmoothTranslationInProgress")), !Case.bExpectFinished);
		if (Case.bExpectFinished)
		{
			EXPECT_EQ(Character->GetActorLocation(), Start) << "the character is not snapped onto the target";
		}
		else
		{
			EXPECT_NEAR(Character->GetActorLocation().Z, Start.Z + 2.01 / 6.0, 1e-6) << "a sixth of the way at speed 10 and 60 frames a second";
		}
		Climbing->DisableClimbingMode();
		Climbing->EnableClimbingMode(EClimbingType::FreeClimb);
		TakeLog();
	}
}

TEST_F(FClimbingSmoothingTest, ANewLocationTargetRetargetsTheRunningSmoothing)
{
	Climbing->LocationSmoothSpeed = 10.f;
	// One frame covers a sixth of the 600 units, so the character is at X 100 when the target
	// changes and must come back as well as rise.
	Climbing->SetTargetLocation(FVector(600.0, 0.0, 1000.0));
	Tick();
	Climbing->SetTargetLocation(FVector(0.0, 0.0, 1600.0));
	// The 600 units up shrink by a sixth a frame and fall below two after 32 frames, well within
	// 200. Two targets give one broadcast, as the first was never reached.
	Tick(200);
	EXPECT_THAT(TakeLog(), ElementsAre("LocationFinished"));
	EXPECT_TRUE(Character->GetActorLocation().Equals(FVector(0.0, 0.0, 1600.0), 2.0)) << TCHAR_TO_UTF8(*Character->GetActorLocation().ToString());
}

TEST_F(FClimbingSmoothingTest, RotationEndsWithinATenthOfADegreeAfterNormalisationOrOnceTheFractionIsWhole)
{
	struct FCase
	{
		const char* Name;
		FRotator Target;
		float Speed;
		bool bExpectFinishedAfterOneStep;
	};
	// At speed 1 a step covers only a sixtieth, so the first two rows can finish only by the angle
	// limit. In the third, 0.2 - 0.2 / 60 leaves about 0.197 degrees, still too much. Speed 60
	// makes the fraction whole in one frame.
	const FCase Cases[] = {
		{"a tenth of a degree", FRotator(0.0, 0.1, 0.0), 1.f, true},
		{"359.95 is -0.05", FRotator(0.0, 359.95, 0.0), 1.f, true},
		{"a fifth of a degree", FRotator(0.0, 0.2, 0.0), 1.f, false},
		// Read back as angles, a pitch beyond 90 turns into another yaw and roll: only the fraction tells it is there.
		{"pitched over the top in one step", FRotator(100.0, 0.0, 0.0), 60.f, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Character->SetActorRotation(FRotator::ZeroRotator);
		Climbing->RotationSmoothSpeed = Case.Speed;
		Climbing->SetTargetRotation(Case.Target);
		Tick();
		EXPECT_EQ(TakeLog(), Case.bExpectFinishedAfterOneStep ? FClimbLines{"RotationFinished"} : FClimbLines());
		// Only a whole fraction lands on the target itself. Quaternions are compared, because the
		// angles read back differ from those asked for.
		if (Case.Speed * FrameSeconds >= 1.f)
		{
			EXPECT_TRUE(Character->GetRootComponent()->GetComponentQuat().Equals(Case.Target.Quaternion(), 1e-9));
		}
		Climbing->DisableClimbingMode();
		Climbing->EnableClimbingMode(EClimbingType::FreeClimb);
		TakeLog();
	}
}

TEST_F(FClimbingSmoothingTest, ANewRotationTargetStartsTheFractionOver)
{
	Climbing->RotationSmoothSpeed = 10.f;
	// Each frame adds a sixth of what the fraction still lacks: 1/6 at first, and 1/6 + 5/36 =
	// 11/36 if it ran on.
	Climbing->SetTargetRotation(FRotator(0.0, 60.0, 0.0));
	Tick();
	EXPECT_NEAR(Character->GetActorRotation().Yaw, 10.0, 1e-6) << "a sixth of the way";

	// Without the new target the fraction would be 11/36 and the yaw 25.3; started over it is a sixth again.
	Climbing->SetTargetRotation(FRotator(0.0, 60.0, 0.0));
	Tick();
	// From yaw 10 there are 50 degrees left, and a sixth of them gives 18.33.
	EXPECT_NEAR(Character->GetActorRotation().Yaw, 10.0 + 50.0 / 6.0, 1e-6);
}

TEST_F(FClimbingSmoothingTest, PendingTargetsWaitWhileNoTypeIsInForceOrTheComponentIsInactive)
{
	Climbing->LocationSmoothSpeed = 10.f;
	Climbing->RotationSmoothSpeed = 10.f;
	const FVector Start = Character->GetActorLocation();
	Climbing->DisableClimbingMode();
	TakeLog();
	// The speeds are positive, so both targets are stored for later instead of being applied at
	// once.
	Climbing->SetTargetLocation(Start + FVector(600.0, 0.0, 0.0));
	Climbing->SetTargetRotation(FRotator(0.0, 90.0, 0.0));
	// Disabling left the character walking, and with no floor it would fall; flying keeps it
	// still, so that any movement would come from smoothing.
	Character->GetCharacterMovement()->SetMovementMode(MOVE_Flying);
	Tick(3);
	EXPECT_EQ(Character->GetActorLocation(), Start);
	EXPECT_EQ(Character->GetActorRotation().Yaw, 0.0);

	Climbing->Deactivate();
	// An inactive component ignores this call, so no type is in force and the targets go on
	// waiting.
	Climbing->EnableClimbingMode(EClimbingType::FreeClimb);
	Tick(3);
	EXPECT_EQ(Character->GetActorLocation(), Start);

	Climbing->Activate();
	// Needed again after Activate, since the earlier call had no effect. The targets set before
	// are then taken up.
	Climbing->EnableClimbingMode(EClimbingType::FreeClimb);
	Tick();
	EXPECT_GT(Character->GetActorLocation().X, Start.X);
	EXPECT_GT(Character->GetActorRotation().Yaw, 0.0);
}

TEST_F(FClimbingSmoothingTest, EdgeGeometryMeasuresAgainstTheScaledCapsule)
{
	Character->GetCapsuleComponent()->InitCapsuleSize(20.f, 50.f);
	// The scale doubles the half-height to 100, so the capsule spans 900 to 1100. An edge at 850
	// gives (850 - 900) / 200 = -0.25: ratios are not clamped to 0..1.
	Character->GetCapsuleComponent()->SetRelativeScale3D(FVector(1.0, 1.0, 2.0));
	Character->SetActorLocation(FVector(5.0, 7.0, 1000.0));
	struct FCase
	{
		float EdgeZ;
		float Ratio;
	};
	for (const FCase& Case : {FCase{900.f, 0.f}, FCase{1000.f, 0.5f}, FCase{1100.f, 1.f}, FCase{1150.f, 1.25f}, FCase{850.f, -0.25f}})
	{
		SCOPED_TRACE(Case.EdgeZ);
		EXPECT_FLOAT_EQ(Climbing->GetEdgeToCharacterRatio(Case.EdgeZ), Case.Ratio);
		const FVector Back = Climbing->GetPositionToEdgeWithOffset(Case.EdgeZ, Case.Ratio);
		EXPECT_TRUE(Back.Equals(FVector(5.0, 7.0, 1000.0), 1e-3)) << "the ratio of an edge puts the character where it is";
	}
	// The capsule's bottom goes to 1100 - 0.5 * 200 = 1000 and its centre to 1100; X and Y stay as
	// they were.
	EXPECT_EQ(Climbing->GetPositionToEdgeWithOffset(1100.f, 0.5f), FVector(5.0, 7.0, 1100.0)) << "the top edge at the centre";

	// A capsule that measures nothing gives ratio 0 and keeps the character where it is, never a division by zero.
	for (const float HalfHeight : {0.f, -10.f, std::numeric_limits<float>::quiet_NaN()})
	{
		SCOPED_TRACE(HalfHeight);
		// Written to the property directly, because InitCapsuleSize would raise a zero or negative
		// half-height to the radius. NaN fails every ordered comparison, so testing only for zero
		// or less would let it through.
		PropertyValue<float>(Character->GetCapsuleComponent(), TEXT("CapsuleHalfHeight")) = HalfHeight;
		EXPECT_EQ(Climbing->GetEdgeToCharacterRatio(1000.f), 0.f);
		EXPECT_EQ(Climbing->GetPositionToEdgeWithOffset(1000.f, 0.5f), FVector(5.0, 7.0, 1000.0));
	}
}
