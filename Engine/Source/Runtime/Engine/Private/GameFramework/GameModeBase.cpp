/*
 * Takes a player from login to a controlled pawn, starts play in the world and holds the pause
 * flag. Login spawns the controller; PostLogin, which the caller must run afterwards, goes through
 * HandleStartingNewPlayer to RestartPlayer, which picks a start spot, spawns the pawn there and
 * possesses it. Methods ending in _Implementation are called by their plain names, so an override
 * can replace one step and keep the rest of the path.
 */
#include "GameFramework/GameModeBase.h"

#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "GameFramework/WorldSettings.h"

AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, PlayerControllerClass(APlayerController::StaticClass())
	, DefaultPawnClass(APawn::StaticClass())
{
}

void AGameModeBase::InitGame(const FString& /*MapName*/, const FString& /*Options*/, FString& /*ErrorMessage*/)
{
}

// A null return is the sign of failure, and ErrorMessage is written only then.
APlayerController* AGameModeBase::Login(UPlayer* NewPlayer, FString& ErrorMessage)
{
	UWorld* World = GetWorld();
	if (!NewPlayer || !World)
	{
		ErrorMessage = TEXT("no player to log in");
		return nullptr;
	}
	UClass* ControllerClass = PlayerControllerClass ? PlayerControllerClass.Get() : APlayerController::StaticClass();
	APlayerController* NewPlayerController = World->SpawnActor<APlayerController>(ControllerClass);
	if (!NewPlayerController)
	{
		ErrorMessage = FString::Printf(TEXT("could not spawn a player controller of %s"), *ControllerClass->GetName());
	}
	return NewPlayerController;
}

bool AGameModeBase::SetPause(APlayerController* /*PC*/)
{
	// The result tells whether this call changed the state: pausing a running game gives true,
	// pausing it again gives false. ClearPause answers the same way for resuming.
	const bool bWasPaused = bPaused;
	bPaused = true;
	return !bWasPaused;
}

bool AGameModeBase::ClearPause()
{
	const bool bWasPaused = bPaused;
	bPaused = false;
	return bWasPaused;
}

void AGameModeBase::PostLogin(APlayerController* NewPlayer)
{
	HandleStartingNewPlayer(NewPlayer);
}

void AGameModeBase::StartPlay()
{
	if (AWorldSettings* WorldSettings = GetWorld() ? GetWorld()->GetWorldSettings() : nullptr)
	{
		WorldSettings->NotifyBeginPlay();
	}
}

void AGameModeBase::HandleStartingNewPlayer_Implementation(APlayerController* NewPlayer)
{
	RestartPlayer(NewPlayer);
}

void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
	if (!IsValid(NewPlayer) || !GetDefaultPawnClassForController(NewPlayer))
	{
		return;
	}
	AActor* StartSpot = FindPlayerStart(NewPlayer);
	APawn* NewPawn = SpawnDefaultPawnFor(NewPlayer, StartSpot);
	if (!IsValid(NewPawn))
	{
		return;
	}
	NewPlayer->SetPawn(NewPawn);
	NewPlayer->Possess(NewPawn);
	// The pawn is read back from the controller, so the view is turned only if possession left one
	// in place. Only yaw is taken: a start rotated to pitch 10, yaw 90 gives a level view at yaw
	// 90.
	if (IsValid(NewPlayer->GetPawn()))
	{
		const double StartYaw = StartSpot ? StartSpot->GetActorRotation().Yaw : 0.0;
		NewPlayer->SetControlRotation(FRotator(0.0, StartYaw, 0.0));
	}
}

AActor* AGameModeBase::FindPlayerStart(AController* Player)
{
	AActor* BestStart = ChoosePlayerStart(Player);
	// World settings are an actor too, so a level without a player start still yields a spot to
	// spawn at.
	if (!BestStart && GetWorld())
	{
		BestStart = GetWorld()->GetWorldSettings();
	}
	return BestStart;
}

AActor* AGameModeBase::ChoosePlayerStart_Implementation(AController* /*Player*/)
{
	// Takes the first start the iterator meets, whoever the player is.
	TActorIterator<APlayerStart> It(GetWorld());
	return It ? *It : nullptr;
}

UClass* AGameModeBase::GetDefaultPawnClassForController_Implementation(AController* /*InController*/)
{
	return DefaultPawnClass;
}

APawn* AGameModeBase::SpawnDefaultPawnFor_Implementation(AController* NewPlayer, AActor* StartSpot)
{
	UWorld* World = GetWorld();
	UClass* PawnClass = GetDefaultPawnClassForController(NewPlayer);
	if (!World || !PawnClass)
	{
		return nullptr;
	}
	const FVector StartLocation = StartSpot ? StartSpot->GetActorLocation() : FVector::ZeroVector;
	const FRotator StartRotation(0.0, StartSpot ? StartSpot->GetActorRotation().Yaw : 0.0, 0.0);
	FActorSpawnParameters SpawnInfo;
	SpawnInfo.Instigator = GetInstigator();
	return World->SpawnActor<APawn>(PawnClass, StartLocation, StartRotation, SpawnInfo);
}
