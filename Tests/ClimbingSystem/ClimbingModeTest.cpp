/*
 * Checks how the climbing component enters and leaves climbing types. Enabling a type sets the
 * current type, looks up its handler and may take over the character's movement; disabling undoes
 * this and ends the handler's climb. Handlers and the component's events write to a shared log, so
 * the tests can check the order of calls as well as the final state. Tests empty the log after
 * their set-up, because begin play and earlier mode changes write to it too.
 */
#include "ClimbingTestFixture.h"

#include "ClimbUpHandler.h"
#include "ShimmyClimbHandler.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

TEST_F(FClimbingTest, BeginPlayInitialisesEveryHandlerBeforeBindingInputAndSkipsNullEntries)
{
	ACharacter* Character = SpawnCharacter();
	UClimbHandlerBase* First = nullptr;
	UClimbHandlerBase* Second = nullptr;
	UClimbingComponent* Climbing = AddClimbing(Character, [&](UClimbingComponent* New) {
		First = AddHandler(New, EClimbingType::ShimmyClimb, TEXT("Shimmy"));
		// Placed between two real handlers, so that the second one's Init shows that the loop goes
		// on past a null entry instead of stopping there.
		Handlers(New).Add(EClimbingType::Ladder, nullptr);
		Second = AddHandler(New, EClimbingType::FreeClimb, TEXT("Free"));
	});

	EXPECT_THAT(TakeLog(), ElementsAre("Shimmy Init", "Free Init"));
	EXPECT_EQ(First->ClimbingComponent, Climbing);
	EXPECT_EQ(Second->ClimbingComponent, Climbing);
	EXPECT_EQ(OwnerCharacter(Climbing), Character);
	// Nothing here calls Activate: the component is active once play has begun.
	EXPECT_TRUE(Climbing->IsActive());
}

TEST_F(FClimbingTest, EnableClimbingModeFollowsActivityHandlerEntryMovementControlAndHandledTypes)
{
	struct FCase
	{
		const char* Name;
		bool bActive;
		bool bHandlerEntry;
		bool bControlCharacterMovement;
		bool bTypeHandlesMove;
		EClimbingType ExpectedType;
		bool bExpectHandler;
		EMovementMode ExpectedMode;
		bool bExpectCanHandle;
		FClimbLines ExpectedLog;
	};
	// Each row after the second switches off one condition. A missing handler entry does not stop
	// the type from being entered or movement from being handled. Without movement control the
	// mode stays walking, and CanHandleMovement is false although the type is in the handled set.
	// The log is the same in every row but the inactive one.
	const FCase Cases[] = {
		{"inactive", false, true, true, true, EClimbingType::None, false, MOVE_Walking, false, {}},
		{"everything", true, true, true, true, EClimbingType::ShimmyClimb, true, MOVE_Flying, true, {"ReceiveEnable ShimmyClimb", "TypeChanged ShimmyClimb"}},
		{"no handler entry", true, false, true, true, EClimbingType::ShimmyClimb, false, MOVE_Flying, true, {"ReceiveEnable ShimmyClimb", "TypeChanged ShimmyClimb"}},
		{"no movement control", true, true, false, true, EClimbingType::ShimmyClimb, true, MOVE_Walking, false, {"ReceiveEnable ShimmyClimb", "TypeChanged ShimmyClimb"}},
		{"type not handling move", true, true, true, false, EClimbingType::ShimmyClimb, true, MOVE_Flying, false, {"ReceiveEnable ShimmyClimb", "TypeChanged ShimmyClimb"}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ACharacter* Character = SpawnCharacter();
		// A known mode and a speed to lose, so that both the switch to flying and the stop can be
		// seen.
		Character->GetCharacterMovement()->SetMovementMode(MOVE_Walking);
		Character->GetCharacterMovement()->Velocity = FVector(100.0, 0.0, 0.0);
		UClimbHandlerBase* Handler = nullptr;
		UClimbingComponent* Climbing = AddClimbing(Character, [&](UClimbingComponent* New) {
			New->bControlCharacterMovement = Case.bControlCharacterMovement;
			if (Case.bHandlerEntry)
			{
				Handler = AddHandler(New, EClimbingType::ShimmyClimb, TEXT("Shimmy"));
			}
			if (Case.bTypeHandlesMove)
			{
				HandleMoveTypes(New).Add(EClimbingType::ShimmyClimb);
			}
		});
		// Done after AddClimbing, because the component comes out of begin play active.
		if (!Case.bActive)
		{
			Climbing->Deactivate();
		}
		TakeLog();

		Climbing->EnableClimbingMode(EClimbingType::ShimmyClimb);

		EXPECT_EQ(TakeLog(), Case.ExpectedLog);
		EXPECT_EQ(CurrentType(Climbing), Case.ExpectedType);
		// Without an entry Handler was never assigned, so both sides are null there.
		EXPECT_EQ(CurrentHandler(Climbing), Case.bExpectHandler ? Handler : nullptr);
		EXPECT_EQ(Mode(Character), Case.ExpectedMode);
		EXPECT_EQ(Climbing->CanHandleMovement(), Case.bExpectCanHandle);
		// The stop is checked only where the component took over the movement; the other rows make
		// no claim about velocity.
		if (Case.ExpectedMode == MOVE_Flying)
		{
			EXPECT_EQ(Character->GetVelocity(), FVector::ZeroVector) << "entering a type stops the character";
		}
	}
}

TEST_F(FClimbingTest, AnEntryLessTypeKeepsThePreviousHandlerUntilDisableDropsIt)
{
	ACharacter* Character = SpawnCharacter();
	UClimbHandlerBase* Shimmy = nullptr;
	UClimbingComponent* Climbing = AddClimbing(Character, [&](UClimbingComponent* New) { Shimmy = AddHandler(New, EClimbingType::ShimmyClimb, TEXT("Shimmy")); });

	Climbing->EnableClimbingMode(EClimbingType::ShimmyClimb);
	// Ladder has no entry in the map, so the type changes while the lookup leaves the current
	// handler alone.
	Climbing->EnableClimbingMode(EClimbingType::Ladder);
	EXPECT_EQ(CurrentType(Climbing), EClimbingType::Ladder);
	EXPECT_EQ(CurrentHandler(Climbing), Shimmy);

	// Disabling clears the handler, so entering Ladder again finds none to keep.
	Climbing->DisableClimbingMode();
	Climbing->EnableClimbingMode(EClimbingType::Ladder);
	EXPECT_EQ(CurrentHandler(Climbing), nullptr);
}

TEST_F(FClimbingTest, DisableClimbingModeBroadcastsFirstEndsTheClimbAndRaisesItsEventLastEvenWhenInactive)
{
	ACharacter* Character = SpawnCharacter();
	UClimbingComponent* Climbing = AddClimbing(Character, [&](UClimbingComponent* New) {
		AddHandler(New, EClimbingType::ShimmyClimb, TEXT("Shimmy"));
		HandleMoveTypes(New).Add(EClimbingType::ShimmyClimb);
	});
	Climbing->EnableClimbingMode(EClimbingType::ShimmyClimb);
	// Disabling must work on an inactive component too, or a climb could not be ended after
	// deactivation.
	Climbing->Deactivate();
	TakeLog();

	Climbing->DisableClimbingMode();
	// Listeners of the type change run before the handler's EndClimb. The last line carries the
	// mode, which shows that walking was set before the event was raised.
	EXPECT_THAT(TakeLog(), ElementsAre("TypeChanged None", "Shimmy EndClimb", "ReceiveDisable, mode walking"));
	EXPECT_EQ(CurrentType(Climbing), EClimbingType::None);
	EXPECT_EQ(CurrentHandler(Climbing), nullptr);
	// Active again, so that inactivity cannot be the reason for the false below.
	Climbing->Activate();
	EXPECT_FALSE(Climbing->CanHandleMovement()) << "leaving a climb drops move handling";

	// Again with no type in force and no handler: the broadcast and the event, no EndClimb.
	Character->GetCharacterMovement()->SetMovementMode(MOVE_Falling);
	Climbing->DisableClimbingMode();
	EXPECT_THAT(TakeLog(), ElementsAre("TypeChanged None", "ReceiveDisable, mode walking"));
}

TEST_F(FClimbingTest, WithoutAnOwnerCharacterTheModesStillSwitchAndBroadcast)
{
	// A plain actor has no capsule or character movement, so every call below has to cope with a
	// null character.
	AActor* NotACharacter = World->SpawnActor<AActor>(FVector::ZeroVector, FRotator::ZeroRotator);
	UClimbingComponent* Climbing = AddClimbing(NotACharacter, [&](UClimbingComponent* New) {
		AddHandler(New, EClimbingType::ShimmyClimb, TEXT("Shimmy"));
		HandleMoveTypes(New).Add(EClimbingType::ShimmyClimb);
	});
	TakeLog();

	Climbing->EnableClimbingMode(EClimbingType::ShimmyClimb);
	EXPECT_TRUE(Climbing->CanHandleMovement());
	// This call and the next have nothing to act on and leave no line in the log.
	Climbing->StopMovement();
	Climbing->AddMovementInput(FVector2D(1.0, 1.0), 1.f);
	// The smoothing speed was left at its default, so the target finishes at once, and the
	// broadcast comes even though nobody moved.
	Climbing->SetTargetLocation(FVector(1.0, 2.0, 3.0));
	EXPECT_THAT(TakeLog(), ElementsAre("ReceiveEnable ShimmyClimb", "TypeChanged ShimmyClimb", "LocationFinished"));
	EXPECT_EQ(Climbing->GetEdgeToCharacterRatio(100.f), 0.f);
	// With no character there is no position to keep, so the result is the zero vector and not a
	// point at the edge.
	EXPECT_EQ(Climbing->GetPositionToEdgeWithOffset(100.f, 0.5f), FVector::ZeroVector);
}

TEST_F(FClimbingTest, HandlerDefaultsLetTheJumpEndAShimmyButNotAClimbUp)
{
	// Read from the class defaults, so these are the values a handler starts with when the content
	// changes nothing.
	EXPECT_FALSE(GetDefault<UClimbUpHandler>()->bInterruptByJump);
	EXPECT_TRUE(GetDefault<UShimmyClimbHandler>()->bInterruptByJump);
	EXPECT_EQ(GetDefault<UClimbUpHandler>()->ClimbingSpeedScale, 1.f);
	// An abstract class cannot be instantiated: the component and the climb-up handler need a
	// subclass, while the shimmy handler can be used as it is.
	EXPECT_TRUE(UClimbingComponent::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_TRUE(UClimbUpHandler::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_FALSE(UShimmyClimbHandler::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	// These two flags let handlers be created and edited inside the component's properties, each
	// owner holding its own instance.
	EXPECT_TRUE(UClimbHandlerBase::StaticClass()->HasAnyClassFlags(CLASS_EditInlineNew));
	EXPECT_TRUE(UClimbHandlerBase::StaticClass()->HasAnyClassFlags(CLASS_DefaultToInstanced));
}

TEST_F(FClimbingTest, HandleMovementReachesTheHandlerWhileActiveWhateverTheMovementControl)
{
	ACharacter* Character = SpawnCharacter();
	UClimbingComponent* Climbing = AddClimbing(Character, [&](UClimbingComponent* New) {
		// With control off and Ladder not in the handled set, CanHandleMovement would be false;
		// the direct call below gets through all the same.
		New->bControlCharacterMovement = false;
		AddHandler(New, EClimbingType::Ladder, TEXT("Ladder"));
	});
	Climbing->EnableClimbingMode(EClimbingType::Ladder);
	TakeLog();

	Climbing->HandleMovement(FVector2D(0.5, -1.0));
	EXPECT_THAT(TakeLog(), ElementsAre("Ladder HandleMovement X=0.500 Y=-1.000", "ReceiveHandleMovement X=0.500 Y=-1.000"));
	// Being inactive is what stops the call, before the handler and before the event.
	Climbing->Deactivate();
	Climbing->HandleMovement(FVector2D(0.5, -1.0));
	EXPECT_TRUE(TakeLog().empty());
}
