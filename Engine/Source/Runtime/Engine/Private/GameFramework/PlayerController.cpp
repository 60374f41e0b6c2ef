/*
 * Links a player to its input objects, its camera manager and the pawn it controls. Each
 * PlayerTick first runs the input stack and then turns the summed RotationInput into a new control
 * rotation, which the pawn is asked to face. SetPlayer makes the link to the player and sets up
 * input, and Destroyed undoes the link and removes the camera manager.
 */
#include "GameFramework/PlayerController.h"

#include "Camera/PlayerCameraManager.h"
#include "Components/InputComponent.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerInput.h"

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, PlayerCameraManagerClass(APlayerCameraManager::StaticClass())
{
}

void APlayerController::SetPlayer(UPlayer* InPlayer)
{
	// Null is ignored, so this call cannot be used to detach a player.
	if (!InPlayer)
	{
		return;
	}
	// The former controller lets go first; otherwise two controllers would name the same player.
	if (InPlayer->PlayerController && InPlayer->PlayerController != this)
	{
		InPlayer->PlayerController->Player = nullptr;
	}
	Player = InPlayer;
	InPlayer->PlayerController = this;
	InitInputSystem();
}

ULocalPlayer* APlayerController::GetLocalPlayer() const
{
	return Cast<ULocalPlayer>(Player);
}

void APlayerController::InitInputSystem()
{
	// Existing objects are kept here and in SetupInputComponent, so setting a player again does
	// not lose bindings.
	if (!PlayerInput)
	{
		PlayerInput = NewObject<UPlayerInput>(this, UInputSettings::GetDefaultPlayerInputClass());
	}
	SetupInputComponent();
}

void APlayerController::SetupInputComponent()
{
	if (!InputComponent)
	{
		InputComponent = NewObject<UInputComponent>(this, UInputSettings::GetDefaultInputComponentClass(), TEXT("PC_InputComponent0"));
		InputComponent->RegisterComponent();
	}
}

void APlayerController::PlayerTick(float DeltaTime)
{
	const UWorld* World = GetWorld();
	// Input runs before UpdateRotation, so any turn added while it runs counts in this tick and
	// not the next.
	TickPlayerInput(DeltaTime, World && World->IsPaused());
	UpdateRotation(DeltaTime);
}

void APlayerController::TickPlayerInput(const float DeltaSeconds, const bool bGamePaused)
{
	ProcessPlayerInput(DeltaSeconds, bGamePaused);
}

void APlayerController::ProcessPlayerInput(const float DeltaTime, const bool bGamePaused)
{
	TArray<UInputComponent*> InputStack;
	BuildInputStack(InputStack);
	if (PlayerInput)
	{
		PlayerInput->ProcessInputStack(InputStack, DeltaTime, bGamePaused);
	}
}

void APlayerController::BuildInputStack(TArray<UInputComponent*>& InputStack)
{
	APawn* ControlledPawn = GetPawn();
	// The pawn's component goes in first and the controller's last. Unreal treats the last entry
	// as the top of the stack, so swapping them would change who comes first.
	if (IsValid(ControlledPawn) && IsValid(ControlledPawn->InputComponent))
	{
		InputStack.Add(ControlledPawn->InputComponent);
	}
	if (IsValid(InputComponent))
	{
		InputStack.Add(InputComponent);
	}
}

void APlayerController::UpdateRotation(float DeltaTime)
{
	FRotator DeltaRot = RotationInput;
	// The sum is cleared as soon as it is taken, so each turn counts once: yaw inputs of 2 and 3
	// turn the view by 5, and the next tick starts from zero.
	RotationInput = FRotator::ZeroRotator;
	FRotator ViewRotation = GetControlRotation();
	if (PlayerCameraManager)
	{
		PlayerCameraManager->ProcessViewRotation(DeltaTime, ViewRotation, DeltaRot);
	}
	else
	{
		// Without a camera manager the turn is added as it is, with no view limits applied here.
		ViewRotation += DeltaRot;
	}
	SetControlRotation(ViewRotation);
	if (APawn* ControlledPawn = GetPawn())
	{
		ControlledPawn->FaceRotation(GetControlRotation(), DeltaTime);
	}
}

void APlayerController::AddYawInput(float Val)
{
	// The last value holds the latest call alone, while RotationInput adds up the calls made since
	// the previous UpdateRotation. Pitch and roll work alike.
	LastYawInput = Val;
	RotationInput.Yaw += Val;
}

void APlayerController::AddPitchInput(float Val)
{
	LastPitchInput = Val;
	RotationInput.Pitch += Val;
}

void APlayerController::AddRollInput(float Val)
{
	LastRollInput = Val;
	RotationInput.Roll += Val;
}

void APlayerController::SpawnPlayerCameraManager()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	FActorSpawnParameters SpawnInfo;
	SpawnInfo.Owner = this;
	UClass* CameraClass = PlayerCameraManagerClass ? PlayerCameraManagerClass.Get() : APlayerCameraManager::StaticClass();
	PlayerCameraManager = World->SpawnActor<APlayerCameraManager>(CameraClass, SpawnInfo);
	if (PlayerCameraManager)
	{
		// The manager is tied to this controller only after a successful spawn.
		PlayerCameraManager->InitializeFor(this);
	}
}

void APlayerController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	SpawnPlayerCameraManager();
}

void APlayerController::Destroyed()
{
	if (PlayerCameraManager)
	{
		PlayerCameraManager->Destroy();
		PlayerCameraManager = nullptr;
	}
	// The player's pointer is cleared only while it still names this controller, so a player that
	// has moved to another one keeps it.
	if (Player && Player->PlayerController == this)
	{
		Player->PlayerController = nullptr;
	}
	Super::Destroyed();
}
