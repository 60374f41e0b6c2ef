/*
 * Follows input from the local player through its controller to a possessed character. The tests
 * check what the controller creates for itself, which input components are processed before and
 * after possession, how look input becomes a clamped control rotation, and what a pawn does with
 * input when nobody possesses it. Order is checked through the event log, which Events() returns
 * and empties, so a call with its result ignored just drops earlier lines.
 */
#include "Camera/PlayerCameraManager.h"
#include "Components/InputComponent.h"
#include "Engine/LocalPlayer.h"
#include "EngineTestFixture.h"
#include "EngineTestServices.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerController.h"
#include "TestCharacter.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace
{
	/** A player controller of the first local player, with a recording player input, and a character to possess. */
	class FPlayerControllerTest : public FEngineTest
	{
	protected:
		void SetUp() override
		{
			FEngineTest::SetUp();
			// Set before the controller gets its player, so that the PlayerInput it receives is
			// the recording one. This changes the class default object, not a single instance.
			GetMutableDefault<UInputSettings>()->DefaultPlayerInputClass = URecordingPlayerInput::StaticClass();
			FActorSpawnParameters SpawnParameters;
			SpawnParameters.Name = TEXT("PC");
			PlayerController = World->SpawnActor<APlayerController>(SpawnParameters);
			PlayerController->SetPlayer(GameInstance->GetFirstGamePlayer());
			Hero = Spawn<ATestCharacter>(TEXT("Hero"));
			// Drops the lines made by set-up, so that each test starts with an empty log.
			Events();
		}

		APlayerController* PlayerController = nullptr;
		ATestCharacter* Hero = nullptr;
	};
}

TEST_F(FPlayerControllerTest, TheControllerGetsItsPlayerInputAndCameraManager)
{
	EXPECT_EQ(PlayerController->GetLocalPlayer(), GameInstance->GetFirstGamePlayer());
	EXPECT_EQ(GameInstance->GetFirstGamePlayer()->PlayerController, PlayerController);
	EXPECT_TRUE(PlayerController->PlayerInput->IsA<URecordingPlayerInput>());
	ASSERT_NE(PlayerController->InputComponent, nullptr);
	EXPECT_EQ(PlayerController->InputComponent->GetClass(), UInputComponent::StaticClass()) << "the configured class is missing, so the base class is used";
	EXPECT_TRUE(PlayerController->InputComponent->IsRegistered());
	ASSERT_NE(PlayerController->PlayerCameraManager, nullptr);
	EXPECT_EQ(PlayerController->PlayerCameraManager->PCOwner, PlayerController);
	EXPECT_EQ(World->GetFirstPlayerController(), PlayerController);
}

TEST_F(FPlayerControllerTest, PossessionBindsThePawnsInputAndUnpossessionDropsIt)
{
	PlayerController->Possess(Hero);
	// The pawn binds its input before its movement enters the first mode.
	EXPECT_THAT(Events(), ElementsAre("SetupPlayerInputComponent InputComponent", "Mode None -> Walking"));
	EXPECT_EQ(Hero->GetController(), PlayerController);
	EXPECT_EQ(PlayerController->GetPawn(), Hero);
	EXPECT_EQ(PlayerController->GetCharacter(), Hero);
	EXPECT_TRUE(Hero->IsLocallyControlled());
	EXPECT_TRUE(Hero->IsPlayerControlled());

	ARecordingActor* Ticker = Spawn(TEXT("Ticker"));
	World->BeginPlay();
	// Leaves only the lines of the coming tick to compare.
	Events();
	Tick();
	// The stack is listed bottom first, so the pawn's component lies below the controller's. The
	// test spawns no floor, so the character goes from walking to falling in this tick, and the
	// actor line precedes that of its component.
	EXPECT_THAT(Events(), ElementsAre("Input Hero.PawnInputComponent0 PC.PC_InputComponent0", "Mode Walking -> Falling", "Ticker Tick", "Ticker.Recorder Tick"))
		<< "input comes before any actor ticks";

	PlayerController->UnPossess();
	EXPECT_EQ(Hero->InputComponent, nullptr);
	EXPECT_EQ(Hero->GetController(), nullptr);
	// Without the ticker, and with the lines of its destruction dropped, the next tick can log
	// only input. The character is already falling, so no mode change appears either.
	Ticker->Destroy();
	Events();
	Tick();
	EXPECT_THAT(Events(), ElementsAre("Input PC.PC_InputComponent0"));
}

TEST_F(FPlayerControllerTest, LookInputTurnsTheControlRotationWithinTheCameraLimits)
{
	PlayerController->Possess(Hero);
	World->BeginPlay();
	Hero->AddControllerYawInput(30.f);
	Hero->AddControllerPitchInput(100.f);
	EXPECT_EQ(PlayerController->LastYawInput, 30.f);
	EXPECT_EQ(PlayerController->LastPitchInput, 100.f);
	Tick();
	// A pitch of 100 stops at the limit of 89.9, while the yaw of 30 passes unchanged.
	EXPECT_TRUE(PlayerController->GetControlRotation().Equals(FRotator(89.9, 30.0, 0.0), 1e-4));
	EXPECT_TRUE(Hero->GetActorRotation().Equals(FRotator(0.0, 30.0, 0.0), 1e-4)) << "the character follows the control yaw only";
	// The tick uses up the input; otherwise the same turn would be added again next frame.
	EXPECT_EQ(PlayerController->RotationInput, FRotator::ZeroRotator);

	// Pitch goes from 89.9 to -110.1 and stops at -89.9, which reads back as 270.1. Yaw goes from
	// 30 to 370, which wraps to 10.
	PlayerController->AddPitchInput(-200.f);
	PlayerController->AddYawInput(340.f);
	Tick();
	EXPECT_NEAR(PlayerController->GetControlRotation().Pitch, 360.0 - 89.9, 1e-4);
	EXPECT_NEAR(PlayerController->GetControlRotation().Yaw, 10.0, 1e-4);
}

TEST_F(FPlayerControllerTest, PawnInputWithoutAPlayerControllerGoesNowhere)
{
	Hero->AddControllerYawInput(10.f);
	Hero->AddMovementInput(FVector(1.0, 0.0, 0.0), 0.5f);
	// A vector with a NaN must be dropped, or it would spoil the sum. The pending input stays at
	// (1, 0, 0) * 0.5 = (0.5, 0, 0).
	Hero->AddMovementInput(FVector(0.0, std::numeric_limits<double>::quiet_NaN(), 0.0));
	EXPECT_EQ(PlayerController->LastYawInput, 0.f);
	EXPECT_EQ(Hero->GetPendingMovementInputVector(), FVector(0.5, 0.0, 0.0));
	// Consuming returns the sum and clears it, so input is applied once.
	EXPECT_EQ(Hero->ConsumeMovementInputVector(), FVector(0.5, 0.0, 0.0));
	EXPECT_EQ(Hero->GetPendingMovementInputVector(), FVector::ZeroVector);
}
