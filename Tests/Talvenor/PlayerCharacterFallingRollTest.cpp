/*
 * Checks how the falling hero's mesh tilts in pitch under sideways input, frame by frame. The
 * tests start a fall, feed the left stick, tick the world and compare the mesh's pitch and the
 * hero's roll speed with numbers worked out here from the easing rule. Input reaches the body one
 * frame late, so the order of stick, tick and measurement decides which frame a result belongs to.
 * The last test ends falls in several ways and expects the tilt and the apex state to be reset.
 */
#include "PlayerCharacterTestFixture.h"

#include <functional>

namespace
{
	/** What one frame of easing gives from a standing start: the target times twice the frame. */
	constexpr double FirstFrameShare = 2.0 * (1.0 / 60.0);

	class FFallingRollTest : public FPlayerCharacterTest
	{
	protected:
		/** Starts a fresh fall from Height above the floor (a mode change, so the bank starts level). */
		void Fall(double Height = 3000.0)
		{
			// The body reads the input the movement took on the frame before: let it take none.
			Axis(EKeys::Gamepad_LeftX, 0.0);
			Tick();
			// Walking comes first because a hero still falling from the previous case would see no
			// mode change, and its pitch and speed would carry over.
			Movement()->SetMovementMode(MOVE_Walking);
			Hero->SetActorLocation(FVector(0.0, 0.0, StandingZ + Height));
			Movement()->SetMovementMode(MOVE_Falling);
			ASSERT_EQ(MeshPitch(), 0.0);
			ASSERT_EQ(RollSpeed(), 0.f);
		}

		void SetMeshPitch(double Pitch) { Hero->GetMesh()->SetRelativeRotation(FRotator(Pitch, 0.0, 0.0)); }
	};
}

TEST_F(FFallingRollTest, SidewaysInputRelativeToTheBodyBanksTheMeshBeyondTheThreshold)
{
	StartGame();
	Hero->bUseControllerRotationYaw = false;
	struct FCase
	{
		double Stick;
		double Yaw;
		int32 BankSign;
	};
	// The control yaw stays 0, so the stick pushes along world Y and the body's yaw decides the
	// side: at 180 degrees the same push points to its left, and at 90 it runs along the body's
	// length, leaving no sideways part. A stick of 0.2 still counts as no input, 0.25 does not.
	const FCase Cases[] = {
		{1.0, 0.0, 1},
		{-1.0, 0.0, -1},
		{0.25, 0.0, 1},
		{0.2, 0.0, 0},
		{-0.2, 0.0, 0},
		{1.0, 180.0, -1},
		{1.0, 90.0, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "stick " << Case.Stick << ", body turned " << Case.Yaw);
		Fall();
		Hero->SetActorRotation(FRotator(0.0, Case.Yaw, 0.0));
		Axis(EKeys::Gamepad_LeftX, Case.Stick);
		Tick(20);
		EXPECT_EQ(MeshPitch() > 1e-3 ? 1 : MeshPitch() < -1e-3 ? -1 : 0, Case.BankSign) << MeshPitch();
		EXPECT_NEAR(Hero->GetMesh()->GetRelativeRotation().Yaw, 0.0, 1e-9);
		EXPECT_NEAR(Hero->GetMesh()->GetRelativeRotation().Roll, 0.0, 1e-9);
	}

	Movement()->SetMovementMode(MOVE_Walking);
	Hero->SetActorLocation(FVector(0.0, 0.0, StandingZ));
	Axis(EKeys::Gamepad_LeftX, 1.0);
	Tick(20);
	EXPECT_EQ(MeshPitch(), 0.0) << "no bank while walking";
}

TEST_F(FFallingRollTest, TheBankSpeedEasesTowardsItsTargetAndLevelsOutWithinHalfADegree)
{
	StartGame();
	struct FCase
	{
		const char* Name;
		double StartPitch;
		double Stick;
		double TargetSpeed;
		float FrameSeconds = 1.f / 60.f;
	};
	const FCase Cases[] = {
		{"no input at 3 degrees returns", 3.0, 0.0, -25.0 * 3.0},
		{"input of 0.2 counts as none", 3.0, 0.2, -25.0 * 3.0},
		{"no input at 0.5 degrees still returns", 0.5, 0.0, -25.0 * 0.5},
		{"no input at -0.5 degrees still returns", -0.5, 0.0, 25.0 * 0.5},
		{"no input within half a degree stops", 0.49, 0.0, 0.0},
		{"no input within half a degree stops, below", -0.49, 0.0, 0.0},
		{"input below the limit banks", 4.9, 1.0, 25.0},
		{"input at the limit holds", 5.0, 1.0, 0.0},
		{"input beyond the opposite limit holds", -5.0, -0.5, 0.0},
		{"a long frame reaches the target at once", 3.0, 0.0, -75.0, 0.5f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Fall();
		Axis(EKeys::Gamepad_LeftX, Case.Stick);
		// This frame lets the movement take the stick. The body reads it on the next one, so the
		// speed is still 0 when the start pitch is set.
		Tick();
		SetMeshPitch(Case.StartPitch);
		ASSERT_EQ(RollSpeed(), 0.f);

		Tick(1, Case.FrameSeconds);
		// At 3 degrees without input the target is -75 and one frame's share is 1/30, so the speed
		// becomes -2.5 and the pitch 3 - 2.5 / 60, about 2.958. The half-second frame has a share
		// of 1: the speed is -75 at once and the pitch ends at -34.5.
		const double Share = FMath::Min(1.0, 2.0 * Case.FrameSeconds);
		const double Speed = Case.TargetSpeed * Share;
		EXPECT_NEAR(RollSpeed(), Speed, 1e-4);
		EXPECT_NEAR(MeshPitch(), Case.StartPitch + Speed * Case.FrameSeconds, 1e-5);

		// The next frame eases on from there towards the new target.
		if (Case.FrameSeconds == 1.f / 60.f && Case.TargetSpeed != 0.0)
		{
			const double Pitch = MeshPitch();
			Tick();
			const bool bInput = FMath::Abs(Case.Stick) > 0.2;
			// From 0.5 degrees the first frame leaves about 0.493, which is inside the band, so
			// the second frame drops the speed to 0 instead of easing it.
			if (!bInput && FMath::Abs(Pitch) < 0.5)
			{
				EXPECT_EQ(RollSpeed(), 0.f) << "inside the band the bank stops where it is";
				EXPECT_EQ(MeshPitch(), Pitch);
			}
			else
			{
				const double Target = bInput ? Case.TargetSpeed : -25.0 * Pitch;
				const double Next = Speed + (Target - Speed) * FirstFrameShare;
				EXPECT_NEAR(RollSpeed(), Next, 1e-4);
				EXPECT_NEAR(MeshPitch(), Pitch + Next / 60.0, 1e-5);
			}
		}
	}
}

TEST_F(FFallingRollTest, TheLimitHoldsTheBankBackWithoutClampingIt)
{
	StartGame();
	Fall();
	Axis(EKeys::Gamepad_LeftX, 1.0);
	double Pitch = MeshPitch();
	int32 FramesBeyond = 0;
	for (int32 Frame = 0; Frame < 120; ++Frame)
	{
		const bool bAtLimit = Pitch >= 5.0;
		Tick();
		const double Step = MeshPitch() - Pitch;
		Pitch = MeshPitch();
		if (bAtLimit)
		{
			++FramesBeyond;
			// The speed is dropped each frame and eases back up by one share of the kept target.
			EXPECT_NEAR(Step, 25.0 * FirstFrameShare / 60.0, 1e-6) << "frame " << Frame;
		}
	}
	EXPECT_GT(FramesBeyond, 10);
	EXPECT_GT(Pitch, 5.0);
	// About 32 frames reach 5 degrees; the remaining 88 or so add 25 / 30 / 60, about 0.0139 each,
	// which ends near 6.3.
	EXPECT_LT(Pitch, 6.5);
}

TEST_F(FFallingRollTest, LandingAndEveryModeChangeLevelTheMeshAndRearmTheApex)
{
	StartGame();
	struct FCase
	{
		const char* Name;
		std::function<void()> End;
	};
	const FCase Cases[] = {
		{"landing", [this] { TickUntilLanded(); }},
		{"flying", [this] { Movement()->SetMovementMode(MOVE_Flying); }},
		{"walking in the air", [this] { Movement()->SetMovementMode(MOVE_Walking); }},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Fall(300.0);
		Axis(EKeys::Gamepad_LeftX, 1.0);
		Tick(20);
		ASSERT_TRUE(Movement()->IsFalling());
		ASSERT_GT(MeshPitch(), 1.0);
		ASSERT_GT(RollSpeed(), 1.f);
		ASSERT_TRUE(JumpApexReached());
		ASSERT_FALSE(Movement()->bNotifyApex);

		// No frame runs after the two direct mode changes, so the reset has to happen within the
		// mode change itself.
		Case.End();
		EXPECT_EQ(MeshPitch(), 0.0);
		EXPECT_EQ(RollSpeed(), 0.f);
		EXPECT_FALSE(JumpApexReached());
		EXPECT_TRUE(Movement()->bNotifyApex);
	}
}
