#pragma once

#include "EnhancedInputTestProject.h"
#include "CoreMinimal.h"
#include "Characters/PlayerCharacterBase.h"
#include "CombatComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Content/ActorContentClass.h"
#include "Content/ContentClassBuilder.h"
#include "Content/PropertyValue.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "EnhancedPlayerInput.h"
#include "Framework/InputConfig.h"
#include "Framework/PlayerControllerBase.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerStart.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "InputModifiers.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

using FPlayerLines = std::vector<std::string>;

/**
 * A game whose first player logs in with the content's player controller and possesses a content player character
 * standing on a 2000 x 2000 floor (top at Z = 0). The keyboard moves (W forward, A/D sideways), jumps (space) and
 * attacks (left mouse button, whose AttackUse the content answers with Attack); the left stick's X moves sideways by
 * its value; the mouse's Y looks. The character's AttackUse, ReceiveAttack, ReceiveOnWadingJump and OnJump are logged.
 */
class FPlayerCharacterTest : public ::testing::Test
{
protected:
	static constexpr float FrameSeconds = 1.f / 60.f;
	/** A walking capsule of half height 88 hovers about 2.15 above the floor. */
	static constexpr double StandingZ = 88.0 + 2.15;

	void SetUp() override
	{
		Project = std::make_unique<FEnhancedInputTestProject>("PlayerCharacterTest");
		ASSERT_TRUE(Project->IsWritten());

		InputConfig = NewObject<UInputConfig>();
		InputConfig->MoveInputAction = MakeAction(EInputActionValueType::Axis2D);
		InputConfig->JumpInputAction = MakeAction(EInputActionValueType::Boolean);
		InputConfig->AttackUseInputAction = MakeAction(EInputActionValueType::Boolean);
		InputConfig->LookInputAction = MakeAction(EInputActionValueType::Axis2D);
		KeyboardAndMouse = NewObject<UInputMappingContext>();
		KeyboardAndMouse->MapKey(InputConfig->MoveInputAction, EKeys::W).Modifiers.Add(NewObject<UInputModifierSwizzleAxis>());
		KeyboardAndMouse->MapKey(InputConfig->MoveInputAction, EKeys::D);
		KeyboardAndMouse->MapKey(InputConfig->MoveInputAction, EKeys::A).Modifiers.Add(NewObject<UInputModifierNegate>());
		KeyboardAndMouse->MapKey(InputConfig->MoveInputAction, EKeys::Gamepad_LeftX);
		KeyboardAndMouse->MapKey(InputConfig->JumpInputAction, EKeys::SpaceBar);
		KeyboardAndMouse->MapKey(InputConfig->AttackUseInputAction, EKeys::LeftMouseButton);
		KeyboardAndMouse->MapKey(InputConfig->LookInputAction, EKeys::MouseY).Modifiers.Add(NewObject<UInputModifierSwizzleAxis>());

		GameInstance = NewObject<UGameInstance>();
		GameInstance->InitializeStandalone();
		World = GameInstance->GetWorld();
		ASSERT_TRUE(World->SetGameMode(FURL()));

		FActorSpawnParameters FloorParameters;
		FloorParameters.Name = TEXT("Floor");
		AStaticMeshActor* Floor = World->SpawnActor<AStaticMeshActor>(FVector(0.0, 0.0, -50.0), FRotator::ZeroRotator, FloorParameters);
		Floor->GetStaticMeshComponent()->BoxExtent = FVector(1000.0, 1000.0, 50.0);
		Floor->GetStaticMeshComponent()->RecreatePhysicsState();
		World->SpawnActor<APlayerStart>(FVector(0.0, 0.0, StandingZ), FRotator::ZeroRotator);
	}

	void TearDown() override
	{
		GameInstance->Shutdown();
		World->CleanupWorld();
		UE::CoreUObject::ShutdownObjectSystem();
		Project.reset();
	}

	/** The content's controller with the keyboard-and-mouse context and the given input configuration. */
	UClass* ControllerClass(const UInputConfig* Config)
	{
		return FContentClassBuilder(TEXT("/Game/Tests/BP_PlayerController"), APlayerControllerBase::StaticClass())
			.Default(TEXT("DefaultMappingContextKMB"), KeyboardAndMouse)
			.Default(TEXT("InputConfig"), Config)
			.Build();
	}

	/** The content's hero with a combat component; AddComponents may add more. */
	UClass* HeroClass(const std::function<void(FActorContentClass&)>& AddComponents = {})
	{
		const std::shared_ptr<FPlayerLines> Lines = Log;
		UClass* Content = FContentClassBuilder(TEXT("/Game/Tests/BP_Hero"), APlayerCharacterBase::StaticClass())
			.Override(TEXT("AttackUse"), [Lines](APlayerCharacterBase* Self) {
				Lines->push_back("AttackUse");
				Self->Attack();
			})
			.Override(TEXT("ReceiveAttack"), [Lines](APlayerCharacterBase*) { Lines->push_back("Attack"); })
			.Override(TEXT("ReceiveOnWadingJump"), [Lines](APlayerCharacterBase*) { Lines->push_back("WadingJump"); })
			.Function(TEXT("LogJump"), FOnJump::GetDelegateSignature(), [Lines](APlayerCharacterBase*) { Lines->push_back("OnJump"); })
			.Build();
		FActorContentClass WithComponents(Content);
		WithComponents.Component(TEXT("Combat"), UCombatComponent::StaticClass());
		if (AddComponents)
		{
			AddComponents(WithComponents);
		}
		return WithComponents.Build();
	}

	/**
	 * Logs the first player in with a controller of ControllerClass; the game mode spawns the hero at the player start
	 * and the controller possesses it, then play begins. With no hero class nothing is spawned or possessed.
	 */
	void StartPlayer(UClass* PlayerControllerClass, UClass* PawnClass)
	{
		AGameModeBase* GameMode = World->GetAuthGameMode();
		GameMode->PlayerControllerClass = PlayerControllerClass;
		GameMode->DefaultPawnClass = PawnClass;
		FString Error;
		PlayerController = World->SpawnPlayActor(GameInstance->GetFirstGamePlayer(), Error);
		ASSERT_NE(PlayerController, nullptr) << TCHAR_TO_UTF8(*Error);
		World->BeginPlay();
		PlayerInput = Cast<UEnhancedPlayerInput>(PlayerController->PlayerInput);
		ASSERT_NE(PlayerInput, nullptr);
		WatchHero(PlayerController->GetPawn());
	}

	void WatchHero(APawn* Pawn)
	{
		Hero = Cast<APlayerCharacterBase>(Pawn);
		if (Hero)
		{
			FScriptDelegate LogJump;
			LogJump.BindUFunction(Hero, FName(TEXT("LogJump")));
			Hero->OnJump.Add(LogJump);
		}
	}

	/** The usual game: the content's controller and hero, settled on the floor. */
	void StartGame(UClass* PawnClass = nullptr)
	{
		StartPlayer(ControllerClass(InputConfig), PawnClass ? PawnClass : HeroClass());
		ASSERT_NE(Hero, nullptr);
		Tick(2);
		ASSERT_EQ(Movement()->MovementMode, MOVE_Walking);
		TakeLog();
	}

	void Press(const FKey& Key) { PlayerInput->InputKey(FInputKeyParams(Key, IE_Pressed, FVector(1.0, 0.0, 0.0))); }
	void Release(const FKey& Key) { PlayerInput->InputKey(FInputKeyParams(Key, IE_Released, FVector::ZeroVector)); }
	void Axis(const FKey& Key, double Value) { PlayerInput->InputKey(FInputKeyParams(Key, IE_Axis, FVector(Value, 0.0, 0.0))); }

	void Tick(int32 Frames = 1, float Seconds = FrameSeconds)
	{
		for (; Frames > 0; --Frames)
		{
			World->Tick(LEVELTICK_All, Seconds);
		}
	}

	/** A quick press: down for one frame, released on the next. */
	void Tap(const FKey& Key)
	{
		Press(Key);
		Tick();
		Release(Key);
		Tick();
	}

	void TickUntilLanded(int32 Frames = 300)
	{
		for (; Frames > 0 && Movement()->MovementMode != MOVE_Walking; --Frames)
		{
			Tick();
		}
	}

	UCharacterMovementComponent* Movement() const { return Hero->GetCharacterMovement(); }
	double MeshPitch() const { return Hero->GetMesh()->GetRelativeRotation().Pitch; }
	float& RollSpeed() const { return PropertyValue<float>(Hero, TEXT("FallingCurrentRollSpeed")); }
	bool& InAction() const { return PropertyValue<bool>(Hero, TEXT("bInAction")); }
	bool& CanDoubleJumpOnFalling() const { return PropertyValue<bool>(Hero, TEXT("bCanDoubleJumpOnFalling")); }
	bool& JumpApexReached() const { return PropertyValue<bool>(Hero, TEXT("bJumpApexReached")); }

	void SetWading(bool bWading)
	{
		PropertyValue<EWalkingSubMovementMode>(Hero, TEXT("WalkingSubMovementMode")) = bWading ? EWalkingSubMovementMode::Wading : EWalkingSubMovementMode::None;
		Hero->UpdateMovementMode();
	}

	FPlayerLines TakeLog() { return std::exchange(*Log, {}); }

	static UInputAction* MakeAction(EInputActionValueType ValueType) { return FEnhancedInputTestProject::MakeAction(ValueType); }

	std::unique_ptr<FEnhancedInputTestProject> Project;
	UInputConfig* InputConfig = nullptr;
	UInputMappingContext* KeyboardAndMouse = nullptr;
	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
	APlayerController* PlayerController = nullptr;
	UEnhancedPlayerInput* PlayerInput = nullptr;
	APlayerCharacterBase* Hero = nullptr;
	std::shared_ptr<FPlayerLines> Log = std::make_shared<FPlayerLines>();
};
