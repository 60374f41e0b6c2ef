/*
 * Drives the hero with simulated keys, mouse and stick and checks what comes out as movement,
 * jumps, attacks and view pitch. Input travels from the player input through the mapping context
 * to the hero's bound actions, and the fixture's log records which events the hero raised.
 * Parameterised cases vary the controller and the moment of possession; the other tests use the
 * usual game and vary the hero's state, the climbing type or the rotation. TakeLog empties the
 * log, so it also serves to drop earlier events before a step whose events are compared.
 */
#include "PlayerCharacterTestFixture.h"

#include "Camera/PlayerCameraManager.h"
#include "ClimbingComponent.h"
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "Engine/LocalPlayer.h"

#include <gmock/gmock.h>

#include <functional>
#include <ostream>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
	struct FPossessionCase
	{
		const char* Name;
		bool bBaseController;
		// Matters for the game's controller alone; a plain APlayerController is used as it is.
		bool bWithConfig;
		bool bPossessAfterBeginPlay;
		bool bBound;
		bool bPitchLimited;
	};

	// GoogleTest finds this by the argument's type, so it has to stay in the namespace of
	// FPossessionCase; failures then show the case name instead of raw bytes.
	void PrintTo(const FPossessionCase& Case, std::ostream* Out) { *Out << Case.Name; }

	class FPlayerPossessionTest : public FPlayerCharacterTest, public ::testing::WithParamInterface<FPossessionCase>
	{
	};
}

TEST_P(FPlayerPossessionTest, PossessionBindsTheConfiguredInputAndBeginPlayLimitsThePitch)
{
	const FPossessionCase& Case = GetParam();
	UClass* Controller = Case.bBaseController ? ControllerClass(Case.bWithConfig ? InputConfig : nullptr) : APlayerController::StaticClass();
	UClass* Pawn = HeroClass();
	StartPlayer(Controller, Case.bPossessAfterBeginPlay ? nullptr : Pawn);
	if (Case.bPossessAfterBeginPlay)
	{
		PlayerController->Possess(World->SpawnActor<APawn>(Pawn, FVector(0.0, 0.0, StandingZ), FRotator::ZeroRotator));
		// StartPlayer found no pawn to watch, so Hero and its jump log are set up here, once the
		// pawn exists.
		WatchHero(PlayerController->GetPawn());
	}
	ASSERT_NE(Hero, nullptr);
	// Keys reach the actions whichever controller plays.
	ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(GameInstance->GetFirstGamePlayer())->AddMappingContext(KeyboardAndMouse, 0);
	Tick(2);
	TakeLog();

	EXPECT_EQ(PropertyValue<TObjectPtr<APlayerControllerBase>>(Hero, TEXT("PlayerController")).Get(), Cast<APlayerControllerBase>(PlayerController));
	const UEnhancedInputComponent* Input = Cast<UEnhancedInputComponent>(Hero->InputComponent);
	ASSERT_NE(Input, nullptr);
	EXPECT_EQ(Input->GetActionEventBindings().Num(), Case.bBound ? 4 : 0);

	// The attack goes first: after the jump the hero is in the air, where an attack would be
	// refused.
	Tap(EKeys::LeftMouseButton);
	Press(EKeys::D);
	Tick(3);
	Release(EKeys::D);
	Tap(EKeys::SpaceBar);
	EXPECT_EQ(Hero->GetActorLocation().Y > 1.0, Case.bBound) << "D moves right";
	EXPECT_EQ(Movement()->IsFalling(), Case.bBound) << "space jumps";
	EXPECT_EQ(TakeLog(), (Case.bBound ? FPlayerLines{"AttackUse", "Attack", "OnJump"} : FPlayerLines{}));

	// Only the game's controller looks with the mouse; the limits hold for any pitch the control rotation is given.
	for (const double Pitch : {-85.0, 60.0})
	{
		SCOPED_TRACE(Pitch);
		PlayerController->SetControlRotation(FRotator(Pitch, 0.0, 0.0));
		Tick();
		const double Expected = Case.bPitchLimited ? FMath::Clamp(Pitch, -80.0, 45.0) : Pitch;
		// A control pitch may be stored as 0 to 360, where -80 reads as 280; normalizing brings it
		// back to the signed range.
		EXPECT_NEAR(FRotator::NormalizeAxis(PlayerController->GetControlRotation().Pitch), Expected, 1e-4);
	}
}

INSTANTIATE_TEST_SUITE_P(Controllers, FPlayerPossessionTest, ::testing::Values(
	FPossessionCase{"GameControllerPossessingAtLogin", true, true, false, true, true},
	FPossessionCase{"GameControllerPossessingAfterBeginPlay", true, true, true, true, false},
	FPossessionCase{"GameControllerWithoutInputConfig", true, false, false, false, true},
	FPossessionCase{"ControllerOfAnotherClass", false, true, false, false, false}),
	[](const ::testing::TestParamInfo<FPossessionCase>& Info) { return std::string(Info.param.Name); });

TEST_F(FPlayerCharacterTest, MouseLookStopsAtThePitchLimits)
{
	StartGame();
	// The cases build on each other: 0 + 30 = 30, then 60 stops at 45, then 45 - 100 = -55, then
	// -155 stops at -80. Positive mouse movement lowers the pitch.
	const struct
	{
		double MouseY;
		double Pitch;
	} Cases[] = {{-30.0, 30.0}, {-30.0, 45.0}, {100.0, -55.0}, {100.0, -80.0}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.MouseY);
		Axis(EKeys::MouseY, Case.MouseY);
		Tick();
		// Clears the axis so that the second frame adds no further turn.
		Axis(EKeys::MouseY, 0.0);
		Tick();
		EXPECT_NEAR(FRotator::NormalizeAxis(PlayerController->GetControlRotation().Pitch), Case.Pitch, 1e-4);
	}
}

TEST_F(FPlayerCharacterTest, StateGatesAttackJumpAndMoveInput)
{
	StartGame();
	UCombatComponent* Combat = Hero->FindComponentByClass<UCombatComponent>();
	ASSERT_NE(Combat, nullptr);
	struct FCase
	{
		const char* Name;
		std::function<void()> Enter;
		bool bAttacks;
		bool bMoves;
		bool bJumps;
		FPlayerLines JumpLog;
	};
	// AttackUse reaches the content in each of these states, while Attack follows only when the
	// state allows it. OnJump is likewise raised for refused jumps, such as while carrying; of
	// these states only the stunned one silences it.
	const FCase Cases[] = {
		{"free", [] {}, true, true, true, {"OnJump"}},
		{"stunned", [this] { Hero->SetStunned(true); }, false, false, false, {}},
		{"attacking", [Combat] { Combat->bIsAttack = true; }, true, false, false, {"OnJump"}},
		{"carrying", [this] { Hero->bHasPickupItem = true; }, false, true, false, {"OnJump"}},
		{"wading", [this] { SetWading(true); }, true, true, false, {"WadingJump", "OnJump"}},
		{"in action", [this] { InAction() = true; }, false, true, true, {"OnJump"}},
		{"falling", [this] {
			Hero->SetActorLocation(FVector(0.0, 0.0, 400.0));
			Tick(2);
			ASSERT_TRUE(Movement()->IsFalling());
		}, false, true, false, {"OnJump"}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Case.Enter();

		Tap(EKeys::LeftMouseButton);
		EXPECT_EQ(TakeLog(), (Case.bAttacks ? FPlayerLines{"AttackUse", "Attack"} : FPlayerLines{"AttackUse"}));
		EXPECT_EQ(Hero->CanAttack(), Case.bAttacks);

		const double StartY = Hero->GetActorLocation().Y;
		Press(EKeys::D);
		Tick(3);
		Release(EKeys::D);
		Tick();
		EXPECT_EQ(Hero->GetActorLocation().Y - StartY > 1.0, Case.bMoves);

		const double StartZ = Hero->GetActorLocation().Z;
		Tap(EKeys::SpaceBar);
		EXPECT_EQ(Movement()->Velocity.Z > 0.0, Case.bJumps);
		EXPECT_EQ(Hero->GetActorLocation().Z > StartZ, Case.bJumps);
		EXPECT_EQ(TakeLog(), Case.JumpLog);

		// Each state is undone before the next case. The hero is put back and lands, since a case
		// may leave it in the air, and the log is emptied of whatever happened meanwhile.
		Hero->SetStunned(false);
		Combat->bIsAttack = false;
		Hero->bHasPickupItem = false;
		SetWading(false);
		InAction() = false;
		Hero->SetActorLocation(FVector(0.0, 0.0, StandingZ));
		TickUntilLanded();
		TakeLog();
	}
}

TEST_F(FPlayerCharacterTest, MoveInputIsLeftToTheClimbingComponentWhileItHandlesMovement)
{
	UClass* Climbing = FContentClassBuilder(TEXT("/Game/Tests/BP_Climbing"), UClimbingComponent::StaticClass()).Build();
	// The handled type is given to the component while the hero class is being built, so the
	// spawned hero's component handles FreeClimb but not Ladder.
	StartGame(HeroClass([Climbing](FActorContentClass& Content) {
		Content.Component(TEXT("Climbing"), Climbing, [](UClimbingComponent* Component) {
			PropertyValue<TSet<EClimbingType>>(Component, TEXT("HandleMoveClimbingTypes")).Add(EClimbingType::FreeClimb);
		});
	}));
	UClimbingComponent* Component = Hero->FindComponentByClass<UClimbingComponent>();
	ASSERT_NE(Component, nullptr);
	EXPECT_EQ(PropertyValue<UClimbingComponent*>(Hero, TEXT("ClimbingComponent")), Component);

	// Both climbing types fly; only the handled one takes the move input away.
	for (const EClimbingType Type : {EClimbingType::Ladder, EClimbingType::FreeClimb})
	{
		const bool bHandled = Type == EClimbingType::FreeClimb;
		SCOPED_TRACE(bHandled ? "handled" : "not handled");
		Component->EnableClimbingMode(Type);
		ASSERT_EQ(Movement()->MovementMode, MOVE_Flying);
		EXPECT_EQ(Component->CanHandleMovement(), bHandled);

		const FVector Start = Hero->GetActorLocation();
		Press(EKeys::W);
		Tick(3);
		Release(EKeys::W);
		Tick();
		EXPECT_EQ(Hero->GetActorLocation().X - Start.X > 1.0, !bHandled) << "W moves forward";
		Component->DisableClimbingMode();
	}
}

TEST_F(FPlayerCharacterTest, MoveInputFollowsTheControlYawOnly)
{
	StartGame();
	FRotator Control(-30.0, 90.0, 0.0);
	PlayerController->SetControlRotation(Control);
	Press(EKeys::W);
	Tick(3);
	Release(EKeys::W);
	Tick();
	const FVector Moved = Hero->GetActorLocation() - FVector(0.0, 0.0, StandingZ);
	EXPECT_NEAR(Moved.X, 0.0, 1e-4);
	// 600 / 60 gives 10 units a frame, 30 in three; the tight tolerance leaves no room for
	// gathering speed or for sliding on after the key is released.
	EXPECT_NEAR(Moved.Y, 30.0, 1e-4) << "three frames at 600 units per second along the control's yaw";
	EXPECT_NEAR(Moved.Z, 0.0, 0.01) << "the control's pitch does not tip the move";
}

TEST_F(FPlayerCharacterTest, RotateYawToTurnsInYawOnly)
{
	StartGame();
	Hero->SetActorRotation(FRotator(10.0, 0.0, 5.0));
	const FVector Here = Hero->GetActorLocation();
	// The first point lies 500 higher, which must not tip the hero. The last is the hero's own
	// location: it gives no direction, and the yaw becomes 0 rather than staying at the 180 of the
	// case before.
	const struct
	{
		FVector Point;
		double Yaw;
	} Cases[] = {{Here + FVector(0.0, 100.0, 500.0), 90.0}, {Here + FVector(-100.0, 0.0, 0.0), 180.0}, {Here, 0.0}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Yaw);
		Hero->RotateYawTo(Case.Point);
		const FRotator Rotation = Hero->GetActorRotation();
		// The difference is normalized because 180 and -180 are the same yaw.
		EXPECT_NEAR(FRotator::NormalizeAxis(Rotation.Yaw - Case.Yaw), 0.0, 1e-6);
		EXPECT_NEAR(Rotation.Pitch, 10.0, 1e-6);
		EXPECT_NEAR(Rotation.Roll, 5.0, 1e-6);
	}
}
