/*
 * Checks that a player controller adds its mapping contexts and binds the actions named by its
 * input config. SetUp prepares the actions, contexts and game but logs no player in, so a test can
 * still alter the config or the settings before it calls StartPlayer. From then on PlayerInput is
 * set, and the key helpers feed it raw key events that take effect at the next Tick. Results are
 * read from the controller's look input, its rotation and the event log.
 */
#include "EnhancedInputTestProject.h"
#include "Content/ContentClassBuilder.h"
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "EnhancedPlayerInput.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "Framework/InputConfig.h"
#include "Framework/PlayerControllerBase.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/InputSettings.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "InputModifiers.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "UObject/UObjectGlobals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
	/**
	 * A game whose input config names Enhanced Input's classes, with the content's player controller: mouse look and
	 * keys in the keyboard-and-mouse context, the right stick in the gamepad context, every controller event logged.
	 */
	class FControllerInputTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Comes first, because the input classes have to be configured before the game that
			// uses them is created.
			Project = std::make_unique<FEnhancedInputTestProject>("ControllerInputTest");
			ASSERT_TRUE(Project->IsWritten());

			Look = MakeAction(EInputActionValueType::Axis2D);
			Pause = MakeAction(EInputActionValueType::Boolean);
			RadialMenu = MakeAction(EInputActionValueType::Boolean);
			Potion = MakeAction(EInputActionValueType::Boolean);
			KeyboardAndMouse = NewObject<UInputMappingContext>();
			KeyboardAndMouse->MapKey(Look, EKeys::MouseX);
			// A mouse axis delivers its value in X. The swizzle swaps X and Y, so a MouseY move of
			// 0.25 arrives as (0, 0.25) and feeds the second axis of Look.
			KeyboardAndMouse->MapKey(Look, EKeys::MouseY).Modifiers.Add(NewObject<UInputModifierSwizzleAxis>());
			KeyboardAndMouse->MapKey(Pause, EKeys::Escape);
			KeyboardAndMouse->MapKey(RadialMenu, EKeys::Tab);
			KeyboardAndMouse->MapKey(Potion, EKeys::Q);
			Gamepad = NewObject<UInputMappingContext>();
			Gamepad->MapKey(Look, EKeys::Gamepad_RightX);
			InputConfig = NewObject<UInputConfig>();
			InputConfig->LookInputAction = Look;
			InputConfig->PauseInputAction = Pause;
			InputConfig->ShowRadialMenuInputAction = RadialMenu;
			InputConfig->UsePotionInputAction = Potion;

			GameInstance = NewObject<UGameInstance>();
			GameInstance->InitializeStandalone();
			World = GameInstance->GetWorld();
			// Creates the game mode that StartPlayer later hands the controller class to.
			ASSERT_TRUE(World->SetGameMode(FURL()));
		}

		void TearDown() override
		{
			// The game goes before its world and both before the object system. The project is
			// released last, so its config stays in place while they shut down.
			GameInstance->Shutdown();
			World->CleanupWorld();
			UE::CoreUObject::ShutdownObjectSystem();
			Project.reset();
		}

		/** The content's controller class; without the config it is the class with InputConfig left unset. */
		UClass* BuildControllerClass(const UInputConfig* Config)
		{
			// Makes one handler per event name. The names are string literals, so the stored
			// pointer stays valid for as long as the handler exists.
			const auto Logged = [this](const char* Event) { return [this, Event](APlayerControllerBase*) { Log.push_back(Event); }; };
			return FContentClassBuilder(TEXT("/Game/Framework/BP_PlayerController"), APlayerControllerBase::StaticClass())
				.Default(TEXT("DefaultMappingContextKMB"), KeyboardAndMouse)
				.Default(TEXT("DefaultMappingContextGamepad"), Gamepad)
				.Default(TEXT("InputConfig"), Config)
				.Override(TEXT("ShowPauseMenu"), Logged("ShowPauseMenu"))
				.Override(TEXT("ShowPotionsMenu"), Logged("ShowPotionsMenu"))
				.Override(TEXT("HidePotionsMenu"), Logged("HidePotionsMenu"))
				.Override(TEXT("OnUsePotionInput"), Logged("OnUsePotionInput"))
				.Build();
		}

		/** The game mode logs the first local player in with a controller of the content class, then play begins. */
		void StartPlayer(const UInputConfig* Config)
		{
			// Has to be set before the login, which spawns the controller from this class.
			World->GetAuthGameMode()->PlayerControllerClass = BuildControllerClass(Config);
			FString Error;
			PlayerController = World->SpawnPlayActor(GameInstance->GetFirstGamePlayer(), Error);
			ASSERT_NE(PlayerController, nullptr) << TCHAR_TO_UTF8(*Error);
			World->BeginPlay();
			// The cast gives null if the configured player input class was not used, and the key
			// helpers depend on this pointer.
			PlayerInput = Cast<UEnhancedPlayerInput>(PlayerController->PlayerInput);
			ASSERT_NE(PlayerInput, nullptr);
		}

		UEnhancedInputLocalPlayerSubsystem* InputSubsystem() const
		{
			return ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(GameInstance->GetFirstGamePlayer());
		}

		// The value of a key travels in X: 1 when pressed, 0 when released, and the amount of
		// movement for an axis.
		void Press(const FKey& Key) { PlayerInput->InputKey(FInputKeyParams(Key, IE_Pressed, FVector(1.0, 0.0, 0.0))); }
		void Release(const FKey& Key) { PlayerInput->InputKey(FInputKeyParams(Key, IE_Released, FVector::ZeroVector)); }
		void MoveAxis(const FKey& Key, double Value) { PlayerInput->InputKey(FInputKeyParams(Key, IE_Axis, FVector(Value, 0.0, 0.0))); }
		void Tick() { World->Tick(LEVELTICK_All, 1.f / 60.f); }

		/** Presses a key, holds it for two more frames, releases it, and returns what the controller raised. */
		std::vector<std::string> PressHoldRelease(const FKey& Key)
		{
			// The first tick sees the press and the next two see the key held, so an event raised
			// on every held frame would show up as repeated lines.
			Press(Key);
			Tick();
			Tick();
			Tick();
			Release(Key);
			Tick();
			// Empties the log as well, so the next key starts from nothing.
			return std::exchange(Log, {});
		}

		static UInputAction* MakeAction(EInputActionValueType ValueType) { return FEnhancedInputTestProject::MakeAction(ValueType); }

		std::unique_ptr<FEnhancedInputTestProject> Project;
		UInputAction* Look = nullptr;
		UInputAction* Pause = nullptr;
		UInputAction* RadialMenu = nullptr;
		UInputAction* Potion = nullptr;
		UInputMappingContext* KeyboardAndMouse = nullptr;
		UInputMappingContext* Gamepad = nullptr;
		UInputConfig* InputConfig = nullptr;
		UGameInstance* GameInstance = nullptr;
		UWorld* World = nullptr;
		APlayerController* PlayerController = nullptr;
		UEnhancedPlayerInput* PlayerInput = nullptr;
		std::vector<std::string> Log;
	};
}

TEST_F(FControllerInputTest, MouseLookTurnsYawWithXAndPitchAgainstY)
{
	StartPlayer(InputConfig);
	MoveAxis(EKeys::MouseX, 0.5);
	MoveAxis(EKeys::MouseY, 0.25);
	Tick();
	EXPECT_FLOAT_EQ(PlayerController->LastYawInput, 0.5f);
	EXPECT_FLOAT_EQ(PlayerController->LastPitchInput, -0.25f);
	EXPECT_NEAR(PlayerController->GetControlRotation().Yaw, 0.5, 1e-6);
	// Normalised because a rotation may hold the same angle as 359.75, which becomes -0.25 here.
	EXPECT_NEAR(FRotator::NormalizeAxis(PlayerController->GetControlRotation().Pitch), -0.25, 1e-6);

	// The earlier mouse movement is used up, so the yaw input is the stick's -1 alone and not a
	// sum with 0.5.
	MoveAxis(EKeys::Gamepad_RightX, -1.0);
	Tick();
	EXPECT_FLOAT_EQ(PlayerController->LastYawInput, -1.f) << "the gamepad context is in place too";
}

// Each key is pressed, held over several frames and released. The exact lists show that holding
// repeats nothing, and that one use of Tab gives one show followed by one hide.
TEST_F(FControllerInputTest, MenuPauseAndPotionKeysRaiseTheirEventsOncePerPress)
{
	StartPlayer(InputConfig);
	const struct
	{
		FKey Key;
		std::vector<std::string> Expected;
	} Cases[] = {
		{EKeys::Tab, {"ShowPotionsMenu", "HidePotionsMenu"}},
		{EKeys::Escape, {"ShowPauseMenu"}},
		{EKeys::Q, {"OnUsePotionInput"}},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(PressHoldRelease(Case.Key), Case.Expected) << TCHAR_TO_UTF8(*Case.Key.ToString());
	}
	EXPECT_EQ(PressHoldRelease(EKeys::Tab), Cases[0].Expected) << "a second press works the same";
}

TEST_F(FControllerInputTest, WithoutAnInputConfigTheContextsAreAddedAndNothingIsBound)
{
	// Leaves InputConfig unset in the controller class, while both contexts are still set there.
	StartPlayer(nullptr);
	EXPECT_TRUE(InputSubsystem()->HasMappingContext(KeyboardAndMouse));
	EXPECT_TRUE(InputSubsystem()->HasMappingContext(Gamepad));
	EXPECT_EQ(CastChecked<UEnhancedInputComponent>(PlayerController->InputComponent)->GetActionEventBindings().Num(), 0);
	for (const FKey& Key : {EKeys::Tab, EKeys::Escape, EKeys::Q})
	{
		EXPECT_THAT(PressHoldRelease(Key), IsEmpty());
	}
}

TEST_F(FControllerInputTest, AControllerWithoutALocalPlayerStillBindsItsActions)
{
	// Spawned directly instead of through a login, so no local player stands behind it.
	APlayerController* Unplayed = World->SpawnActor<APlayerController>(BuildControllerClass(InputConfig), FActorSpawnParameters());
	ASSERT_NE(Unplayed, nullptr);
	// Called by hand, since no login does it for this controller. The contexts belong to a local
	// player's subsystem, so only the bindings can be made.
	Unplayed->InitInputSystem();
	EXPECT_FALSE(InputSubsystem()->HasMappingContext(KeyboardAndMouse));
	EXPECT_FALSE(InputSubsystem()->HasMappingContext(Gamepad));
	const UEnhancedInputComponent* Component = Cast<UEnhancedInputComponent>(Unplayed->InputComponent);
	ASSERT_NE(Component, nullptr);
	// Four actions give five bindings. Look and the radial menu account for three of them, as the
	// count drops to two when a config leaves both unset.
	EXPECT_EQ(Component->GetActionEventBindings().Num(), 5);
}

TEST_F(FControllerInputTest, ActionsTheConfigLeavesUnsetAreSkipped)
{
	// Cleared before StartPlayer, because the bindings are made from the config while the player
	// is set up.
	InputConfig->LookInputAction = nullptr;
	InputConfig->ShowRadialMenuInputAction = nullptr;
	StartPlayer(InputConfig);
	// What remains is one binding each for pause and potion.
	EXPECT_EQ(CastChecked<UEnhancedInputComponent>(PlayerController->InputComponent)->GetActionEventBindings().Num(), 2);
	EXPECT_THAT(PressHoldRelease(EKeys::Escape), ElementsAre("ShowPauseMenu"));
	EXPECT_THAT(PressHoldRelease(EKeys::Tab), IsEmpty());
}

TEST_F(FControllerInputTest, AnInputComponentOfAnotherClassGetsNoBindings)
{
	// Changes the settings' default object after the config was loaded and before the login
	// creates the input component, so the controller gets a plain one.
	GetMutableDefault<UInputSettings>()->DefaultInputComponentClass = UInputComponent::StaticClass();
	StartPlayer(InputConfig);
	ASSERT_NE(PlayerController->InputComponent, nullptr);
	EXPECT_EQ(PlayerController->InputComponent->GetClass(), UInputComponent::StaticClass());
	// The contexts sit in the player's subsystem and do not depend on the class of the input
	// component.
	EXPECT_TRUE(InputSubsystem()->HasMappingContext(KeyboardAndMouse));
	EXPECT_THAT(PressHoldRelease(EKeys::Tab), IsEmpty());
	MoveAxis(EKeys::MouseX, 0.5);
	Tick();
	// Exactly zero: the mouse movement reaches the player input, but no handler turns it into
	// rotation.
	EXPECT_EQ(PlayerController->GetControlRotation().Yaw, 0.0);
}
