/*
 * Holds what one running game needs: its world, its local players and its subsystems.
 * InitializeStandalone makes the world, starts the subsystems and adds the player for controller
 * 0; Shutdown removes the players and then stops the subsystems. It also chooses and spawns the
 * game mode when a world asks for one.
 */
#include "Engine/GameInstance.h"

#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/WorldSettings.h"
#include "GameMapsSettings.h"

void UGameInstance::Init()
{
	SubsystemCollection.Initialize(this);
}

void UGameInstance::Shutdown()
{
	// Walks backwards because each removal shortens the array.
	for (int32 Index = LocalPlayers.Num() - 1; Index >= 0; --Index)
	{
		RemoveLocalPlayer(LocalPlayers[Index]);
	}
	SubsystemCollection.Deinitialize();
}

void UGameInstance::InitializeStandalone(const FName InPackageName)
{
	if (World)
	{
		return;
	}
	World = UWorld::CreateWorld(EWorldType::Game, InPackageName);
	if (World)
	{
		World->SetGameInstance(this);
	}
	// The world is set before this call, so subsystems can find it on the instance while they
	// initialize. The player made below gets no controller yet, as this world has no game mode to
	// log it in.
	Init();
	FString Error;
	CreateLocalPlayer(0, Error, false);
}

ULocalPlayer* UGameInstance::CreateLocalPlayer(int32 ControllerId, FString& OutError, bool bSpawnPlayerController)
{
	if (LocalPlayers.ContainsByPredicate([ControllerId](const ULocalPlayer* Player) { return Player->GetControllerId() == ControllerId; }))
	{
		OutError = FString::Printf(TEXT("a local player already exists for controller %d"), ControllerId);
		return nullptr;
	}
	ULocalPlayer* NewPlayer = NewObject<ULocalPlayer>(this);
	AddLocalPlayer(NewPlayer, ControllerId);
	if (bSpawnPlayerController && World && !World->SpawnPlayActor(NewPlayer, OutError))
	{
		// A player whose login failed is taken out again, which frees its controller id for
		// another try.
		RemoveLocalPlayer(NewPlayer);
		return nullptr;
	}
	return NewPlayer;
}

int32 UGameInstance::AddLocalPlayer(ULocalPlayer* NewPlayer, int32 ControllerId)
{
	if (!NewPlayer || LocalPlayers.Contains(NewPlayer))
	{
		return INDEX_NONE;
	}
	// The player is listed before its own set-up runs; removal mirrors this, tearing the player
	// down before delisting it.
	const int32 Index = LocalPlayers.Add(NewPlayer);
	NewPlayer->PlayerAdded(ControllerId);
	return Index;
}

bool UGameInstance::RemoveLocalPlayer(ULocalPlayer* ExistingPlayer)
{
	if (!ExistingPlayer || !LocalPlayers.Contains(ExistingPlayer))
	{
		return false;
	}
	ExistingPlayer->PlayerRemoved();
	LocalPlayers.Remove(ExistingPlayer);
	return true;
}

ULocalPlayer* UGameInstance::GetFirstGamePlayer() const
{
	return LocalPlayers.IsEmpty() ? nullptr : LocalPlayers[0];
}

AGameModeBase* UGameInstance::CreateGameModeForURL(FURL /*InURL*/, UWorld* InWorld)
{
	if (!InWorld)
	{
		return nullptr;
	}
	// The world settings choose first, then the project default, then the base game mode, so there
	// is a class to spawn even with nothing configured.
	UClass* GameClass = nullptr;
	if (const AWorldSettings* Settings = InWorld->GetWorldSettings())
	{
		GameClass = Settings->DefaultGameMode;
	}
	if (!GameClass)
	{
		GameClass = LoadClass<AGameModeBase>(nullptr, *UGameMapsSettings::GetGlobalDefaultGameMode());
	}
	return InWorld->SpawnActor<AGameModeBase>(GameClass ? GameClass : AGameModeBase::StaticClass());
}

UGameInstanceSubsystem* UGameInstance::GetSubsystemBase(TSubclassOf<UGameInstanceSubsystem> SubsystemClass) const
{
	return Cast<UGameInstanceSubsystem>(SubsystemCollection.GetSubsystemInternal(SubsystemClass));
}
