/*
 * Starts a one-player game on the project's config and feeds keys to its player input. SetUp
 * builds in dependency order: paths, config, game instance, game mode, player, then the input
 * objects found through that player. Press, Release and MoveAxis only hand over key events;
 * handlers run in the Tick that follows.
 */
#include "EnhancedInputTestFixture.h"

#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "UObject/UObjectGlobals.h"

void FEnhancedInputTest::SetUp()
{
	// The project's own Config/DefaultInput.ini names the enhanced player input and component classes.
	FPaths::SetProjectDirForTesting(UTF8_TO_TCHAR(TALVENOR_PROJECT_DIR));
	FPaths::SetProjectSavedDirForTesting(UTF8_TO_TCHAR((::testing::TempDir() + "EnhancedInputTests/Saved/").c_str()));
	// Reads the config from the project directory, so the paths have to be set before it.
	FConfigCacheIni::InitializeConfigSystem();

	GameInstance = NewObject<UGameInstance>();
	GameInstance->InitializeStandalone();
	World = GameInstance->GetWorld();
	ASSERT_TRUE(World && World->SetGameMode(FURL()));
	// Has to happen before the player is spawned, since the starting pawn is made from this class;
	// a null PawnClass keeps the game mode's own choice.
	if (PawnClass)
	{
		World->GetAuthGameMode()->DefaultPawnClass = PawnClass;
	}
	ULocalPlayer* LocalPlayer = GameInstance->GetFirstGamePlayer();
	FString Error;
	PlayerController = World->SpawnPlayActor(LocalPlayer, Error);
	ASSERT_NE(PlayerController, nullptr) << TCHAR_TO_UTF8(*Error);
	World->BeginPlay();

	Subsystem = ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(LocalPlayer);
	// The casts give null if the config names other classes, which the assertions below report
	// before a test body uses them.
	PlayerInput = Cast<UEnhancedPlayerInput>(PlayerController->PlayerInput);
	InputComponent = Cast<UEnhancedInputComponent>(PlayerController->InputComponent);
	ASSERT_NE(Subsystem, nullptr);
	ASSERT_NE(PlayerInput, nullptr);
	ASSERT_NE(InputComponent, nullptr);
	Recorder = NewObject<UInputEventRecorder>();
}

void FEnhancedInputTest::TearDown()
{
	// The objects go first, while the directories they ran with are still in place.
	UE::CoreUObject::ShutdownObjectSystem();
	FPaths::SetProjectDirForTesting(FString());
	FPaths::SetProjectSavedDirForTesting(FString());
}

void FEnhancedInputTest::Tick(const float DeltaTime)
{
	World->Tick(LEVELTICK_All, DeltaTime);
}

void FEnhancedInputTest::Press(const FKey& Key)
{
	// The key counts as held until Release, so an action on it can trigger again on later ticks.
	PlayerInput->InputKey(FInputKeyParams(Key, IE_Pressed, FVector(1.0, 0.0, 0.0)));
}

void FEnhancedInputTest::Release(const FKey& Key)
{
	PlayerInput->InputKey(FInputKeyParams(Key, IE_Released, FVector::ZeroVector));
}

void FEnhancedInputTest::MoveAxis(const FKey& Key, const FVector& Value)
{
	PlayerInput->InputKey(FInputKeyParams(Key, IE_Axis, Value));
}

UInputAction* FEnhancedInputTest::MakeAction(const EInputActionValueType ValueType)
{
	UInputAction* Action = NewObject<UInputAction>();
	Action->ValueType = ValueType;
	return Action;
}

UInputMappingContext* FEnhancedInputTest::MakeContext()
{
	return NewObject<UInputMappingContext>();
}

FEnhancedActionKeyMapping& FEnhancedInputTest::MapKey(UInputMappingContext* Context, const UInputAction* Action, const FKey& Key, std::initializer_list<UInputModifier*> Modifiers)
{
	FEnhancedActionKeyMapping& Mapping = Context->MapKey(Action, Key);
	// Order matters, because each modifier works on the result of the one before.
	for (UInputModifier* Modifier : Modifiers)
	{
		Mapping.Modifiers.Add(Modifier);
	}
	return Mapping;
}
