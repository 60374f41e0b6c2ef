#include "PlayerCharacterTestFixture.h"

namespace
{
	struct FJumpCase
	{
		const char* Name;
		bool bCanDoubleJumpOnFalling;
		/** The fall starts by walking off the floor's edge instead of with a jump. */
		bool bWalkOffLedge;
		bool bAfterApex;
		bool bSecondJump;
	};
}

TEST_F(FPlayerCharacterTest, TheSecondJumpComesBeforeTheApexUnlessFallingDoubleJumpsAreAllowed)
{
	StartGame();
	const FJumpCase Cases[] = {
		{"jump, before the apex", false, false, false, true},
		{"jump, after the apex", false, false, true, false},
		{"jump, before the apex, falling double jump", true, false, false, true},
		{"jump, after the apex, falling double jump", true, false, true, true},
		{"walked off a ledge", false, true, true, false},
		{"walked off a ledge, falling double jump", true, true, true, true},
	};
	for (const FJumpCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		CanDoubleJumpOnFalling() = Case.bCanDoubleJumpOnFalling;
		if (Case.bWalkOffLedge)
		{
			Hero->SetActorLocation(FVector(0.0, 960.0, StandingZ));
			Press(EKeys::D);
			for (int32 Frame = 0; Frame < 20 && !Movement()->IsFalling(); ++Frame)
			{
				Tick();
			}
			Release(EKeys::D);
			ASSERT_TRUE(Movement()->IsFalling());
		}
		else
		{
			Tap(EKeys::SpaceBar);
			ASSERT_TRUE(Movement()->IsFalling());
			EXPECT_EQ(Hero->JumpCurrentCount, 1);
		}
		Tick(3);
		while (Case.bAfterApex && Movement()->Velocity.Z > 0.0)
		{
			Tick();
		}
		EXPECT_EQ(JumpApexReached(), Case.bAfterApex);

		const double RiseBefore = Movement()->Velocity.Z;
		Tap(EKeys::SpaceBar);
		EXPECT_EQ(Movement()->Velocity.Z > RiseBefore, Case.bSecondJump);
		if (Case.bSecondJump)
		{
			EXPECT_EQ(Hero->JumpCurrentCount, 2);
			const double Rise = Movement()->Velocity.Z;
			Tap(EKeys::SpaceBar);
			EXPECT_LT(Movement()->Velocity.Z, Rise) << "no third jump";
		}

		// Landing clears the apex: the next jump works whatever the fall was.
		// Back over the floor; a hero that walked off it is already below its top.
		Hero->SetActorLocation(FVector(0.0, 0.0, FMath::Max(Hero->GetActorLocation().Z, StandingZ + 50.0)));
		TickUntilLanded();
		ASSERT_EQ(Movement()->MovementMode, MOVE_Walking);
		EXPECT_FALSE(JumpApexReached());
		EXPECT_TRUE(Movement()->bNotifyApex);
		Tap(EKeys::SpaceBar);
		EXPECT_GT(Movement()->Velocity.Z, 0.0);
		TickUntilLanded();
		TakeLog();
	}
}
