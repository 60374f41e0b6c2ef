/*
 * Gives static access to the game through a context object, which is resolved to its world before
 * anything else is done. A context without a world is not treated as an error: queries return
 * null, zero, false or an empty list, and sounds are not played. Pawn and character lookups build
 * on GetPlayerController, so an index means the same player in all three. The two sound calls fill
 * an FActiveSound and hand it to the main audio device.
 */
#include "Kismet/GameplayStatics.h"

#include "ActiveSound.h"
#include "AudioDevice.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/KismetWorldContext.h"

using UE::Kismet::Private::GetWorldFromContext;

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
	const UWorld* World = GetWorldFromContext(WorldContextObject);
	return World ? World->GetGameInstance() : nullptr;
}

APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex)
{
	const UWorld* World = GetWorldFromContext(WorldContextObject);
	if (!World || PlayerIndex < 0)
	{
		return nullptr;
	}
	int32 Index = 0;
	for (FConstPlayerControllerIterator Iterator = World->GetPlayerControllerIterator(); Iterator; ++Iterator)
	{
		APlayerController* PlayerController = Iterator->Get();
		// The index counts only controllers that are not null, because the increment is skipped
		// for the others. With entries null, A, B and index 1, A is compared as 0 and B as 1, so B
		// is returned.
		if (PlayerController && Index++ == PlayerIndex)
		{
			return PlayerController;
		}
	}
	return nullptr;
}

APawn* UGameplayStatics::GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex)
{
	const APlayerController* PlayerController = GetPlayerController(WorldContextObject, PlayerIndex);
	// A player that exists but has no pawn gives null, just as a missing player does.
	return PlayerController ? PlayerController->GetPawn() : nullptr;
}

ACharacter* UGameplayStatics::GetPlayerCharacter(const UObject* WorldContextObject, int32 PlayerIndex)
{
	// The result is also null when the player has a pawn that is not an ACharacter.
	return Cast<ACharacter>(GetPlayerPawn(WorldContextObject, PlayerIndex));
}

AGameModeBase* UGameplayStatics::GetGameMode(const UObject* WorldContextObject)
{
	const UWorld* World = GetWorldFromContext(WorldContextObject);
	return World ? World->GetAuthGameMode() : nullptr;
}

bool UGameplayStatics::SetGamePaused(const UObject* WorldContextObject, bool bPaused)
{
	const UWorld* World = GetWorldFromContext(WorldContextObject);
	// The game mode exists only on the authority, so a network client gets false here and changes
	// nothing.
	AGameModeBase* GameMode = World ? World->GetAuthGameMode() : nullptr;
	if (!GameMode)
	{
		return false;
	}

	// False can also mean that nothing changed: pausing a paused game or resuming a running one
	// returns false. Use IsGamePaused to learn the state itself.
	return bPaused ? GameMode->SetPause(World->GetFirstPlayerController()) : GameMode->ClearPause();
}

bool UGameplayStatics::IsGamePaused(const UObject* WorldContextObject)
{
	const UWorld* World = GetWorldFromContext(WorldContextObject);
	return World && World->IsPaused();
}

void UGameplayStatics::GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass, TArray<AActor*>& OutActors)
{
	// The array is emptied before the checks, so a failed call does not leave the caller with
	// actors from an earlier one.
	OutActors.Reset();
	const UWorld* World = GetWorldFromContext(WorldContextObject);
	// A null class gives an empty list, not every actor.
	if (!World || !ActorClass)
	{
		return;
	}
	// Actors of subclasses are included. The search walks the world on each call, so its cost
	// grows with the number of actors.
	for (AActor* Actor : TActorRange<AActor>(World, ActorClass))
	{
		OutActors.Add(Actor);
	}
}

float UGameplayStatics::GetWorldDeltaSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = GetWorldFromContext(WorldContextObject);
	return World ? World->GetDeltaSeconds() : 0.f;
}

double UGameplayStatics::GetTimeSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = GetWorldFromContext(WorldContextObject);
	return World ? World->GetTimeSeconds() : 0.0;
}

void UGameplayStatics::PlaySoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound, FVector Location, FRotator Rotation, float VolumeMultiplier, float PitchMultiplier, float StartTime, USoundAttenuation* AttenuationSettings, USoundConcurrency* ConcurrencySettings, const AActor* OwningActor, const UInitialActiveSoundParams* InitialParams)
{
	// The world is looked up only to prove that there is one; the sound itself carries the context
	// object.
	if (!Sound || !GetWorldFromContext(WorldContextObject))
	{
		return;
	}
	FActiveSound Played;
	Played.WorldContextObject = WorldContextObject;
	Played.Sound = Sound;
	// This flag marks Location as meaningful. PlaySound2D leaves it, the position and the
	// attenuation at their defaults, which is what separates the two calls.
	Played.bLocationDefined = true;
	Played.Location = Location;
	Played.Rotation = Rotation;
	Played.VolumeMultiplier = VolumeMultiplier;
	Played.PitchMultiplier = PitchMultiplier;
	Played.RequestedStartTime = StartTime;
	Played.AttenuationSettings = AttenuationSettings;
	Played.ConcurrencySettings = ConcurrencySettings;
	Played.OwningActor = OwningActor;
	Played.InitialParams = InitialParams;
	// Without an audio device the sound is dropped silently, and the caller is not told.
	if (FAudioDevice* Device = FAudioDevice::GetMainAudioDevice())
	{
		Device->AddNewActiveSound(Played);
	}
}

void UGameplayStatics::PlaySound2D(const UObject* WorldContextObject, USoundBase* Sound, float VolumeMultiplier, float PitchMultiplier, float StartTime, USoundConcurrency* ConcurrencySettings, const AActor* OwningActor, bool bIsUISound)
{
	if (!Sound || !GetWorldFromContext(WorldContextObject))
	{
		return;
	}
	// Fields not set below, such as location, attenuation and initial parameters, keep the
	// defaults of FActiveSound.
	FActiveSound Played;
	Played.WorldContextObject = WorldContextObject;
	Played.Sound = Sound;
	Played.VolumeMultiplier = VolumeMultiplier;
	Played.PitchMultiplier = PitchMultiplier;
	Played.RequestedStartTime = StartTime;
	Played.ConcurrencySettings = ConcurrencySettings;
	Played.OwningActor = OwningActor;
	Played.bIsUISound = bIsUISound;
	if (FAudioDevice* Device = FAudioDevice::GetMainAudioDevice())
	{
		Device->AddNewActiveSound(Played);
	}
}
