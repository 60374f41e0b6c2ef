/*
 * Feeds stick and key input through the player controller and checks what reaches the climbing
 * component. Move input goes to the current handler and then to the component's own event, each
 * leaving a log line, while a jump may end the climb. Input takes effect only in a following Tick,
 * so each test sets the stick or key first, ticks, and then takes the log. The bindings live on
 * the character's input component, which exists only once the character is possessed.
 */
#include "ClimbingTestFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
	// What one frame with the stick at (0.5, 0) logs: the handler first, then the component's
	// event.
	const char* const HandledMove[] = {"Shimmy HandleMovement X=0.500 Y=0.000", "ReceiveHandleMovement X=0.500 Y=0.000"};
}

/** A possessed character whose climbing component handles the shimmy's movement. */
class FClimbingInputTest : public FClimbingTest
{
protected:
	UClimbingComponent* StartShimmy(bool bPossessFirst = true, bool bInterruptByJump = true, bool bHandlesMove = true)
	{
		Character = SpawnCharacter();
		if (bPossessFirst)
		{
			// Possessed here, the character has its input component before the climbing component
			// is added; otherwise the test possesses it later.
			PlayerController->Possess(Character);
		}
		UClimbingComponent* Climbing = AddClimbing(Character, [&](UClimbingComponent* New) {
			AddHandler(New, EClimbingType::ShimmyClimb, TEXT("Shimmy"))->bInterruptByJump = bInterruptByJump;
			if (bHandlesMove)
			{
				// Unless the type is listed here, the component does not handle movement in it,
				// even with a handler present.
				HandleMoveTypes(New).Add(EClimbingType::ShimmyClimb);
			}
		});
		Climbing->EnableClimbingMode(EClimbingType::ShimmyClimb);
		TakeLog();
		return Climbing;
	}

	ACharacter* Character = nullptr;
};

TEST_F(FClimbingInputTest, MoveInputGoesToTheHandlerExceptWhileALocationTargetIsApproachedAndReleasingItStops)
{
	UClimbingComponent* Climbing = StartShimmy();

	Stick(FVector2D(0.5, 0.0));
	Tick();
	EXPECT_THAT(TakeLog(), ElementsAre(HandledMove[0], HandledMove[1]));

	// At speed 1 a frame covers a sixtieth of the rest, so after two frames some 483 of the 500
	// units remain and the approach is still running.
	Climbing->LocationSmoothSpeed = 1.f;
	Climbing->SetTargetLocation(Character->GetActorLocation() + FVector(0.0, 0.0, 500.0));
	Tick(2);
	EXPECT_THAT(TakeLog(), IsEmpty()) << "neither the handler nor the event hears the move";

	// Given by hand, since the blocked move input has not set the character moving.
	Character->GetCharacterMovement()->Velocity = FVector(300.0, 0.0, 0.0);
	Stick(FVector2D::ZeroVector);
	Tick();
	EXPECT_EQ(Character->GetVelocity(), FVector::ZeroVector) << "completing the move stops the character, target or not";
}

TEST_F(FClimbingInputTest, TheJumpEndsTheClimbOnlyWhenTheHandlerAllowsItAndTheComponentHandlesMovement)
{
	struct FCase
	{
		const char* Name;
		bool bInterruptByJump;
		bool bHandlesMove;
		bool bExpectEnded;
	};
	for (const FCase& Case : {FCase{"both", true, true, true}, FCase{"handler refuses", false, true, false}, FCase{"type not handling move", true, false, false}})
	{
		SCOPED_TRACE(Case.Name);
		UClimbingComponent* Climbing = StartShimmy(true, Case.bInterruptByJump, Case.bHandlesMove);
		Press(EKeys::SpaceBar);
		Tick(3);
		Release(EKeys::SpaceBar);
		Tick();

		EXPECT_EQ(CurrentType(Climbing), Case.bExpectEnded ? EClimbingType::None : EClimbingType::ShimmyClimb);
		EXPECT_EQ(Mode(Character) == MOVE_Flying, !Case.bExpectEnded) << "walking, then falling with no floor here";
		// Held for three frames, the jump ends the climb once.
		const FClimbLines Ended = {"TypeChanged None", "Shimmy EndClimb", "ReceiveDisable, mode walking"};
		EXPECT_EQ(TakeLog(), Case.bExpectEnded ? Ended : FClimbLines());
		// The next case spawns and possesses a character of its own.
		Character->Destroy();
	}
}

TEST_F(FClimbingInputTest, ACharacterPossessedAfterBeginPlayGetsItsBindingsOncePerInputComponent)
{
	StartShimmy(false);
	// The stick stays here over the following ticks, so each frame with working bindings logs one
	// pair of lines; a double binding would log two.
	Stick(FVector2D(0.5, 0.0));
	Tick();
	EXPECT_THAT(TakeLog(), IsEmpty()) << "nobody possesses the character yet";

	PlayerController->Possess(Character);
	Tick();
	EXPECT_THAT(TakeLog(), ElementsAre(HandledMove[0], HandledMove[1]));

	// Possessed again as it is: the same input component, not bound a second time.
	PlayerController->Possess(Character);
	Tick();
	EXPECT_THAT(TakeLog(), ElementsAre(HandledMove[0], HandledMove[1]));

	// A respawn's possession brings a new input component, which gets the bindings.
	PlayerController->UnPossess();
	PlayerController->Possess(Character);
	// One frame at rest lets the move start afresh on the new input component. It logs nothing, as
	// the check after both ticks expects a single pair.
	Stick(FVector2D::ZeroVector);
	Tick();
	Stick(FVector2D(0.5, 0.0));
	Tick();
	EXPECT_THAT(TakeLog(), ElementsAre(HandledMove[0], HandledMove[1]));
}
