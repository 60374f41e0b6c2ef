#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineBaseTypes.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "Subsystems/SubsystemCollection.h"
#include "GameInstance.generated.h"

class AGameModeBase;
class ULocalPlayer;
class UWorld;

/**
 * The running game, from start-up to shutdown: it outlives maps, owns the local players and the game instance
 * subsystems, and knows the world that is playing.
 */
UCLASS(config = Game, transient, BlueprintType, Blueprintable)
class ENGINE_API UGameInstance : public UObject
{
	GENERATED_BODY()

public:
	/** Creates the subsystems; overrides call the base first. */
	virtual void Init();
	/** Removes the local players, then deinitializes the subsystems. */
	virtual void Shutdown();

	/** Starts without a map: an empty game world, Init, and the first local player. */
	void InitializeStandalone(const FName InPackageName = NAME_None);

	UWorld* GetWorld() const override { return World; }

	/** Adds a local player; with bSpawnPlayerController, the world's game mode logs it in. */
	ULocalPlayer* CreateLocalPlayer(int32 ControllerId, FString& OutError, bool bSpawnPlayerController);
	int32 AddLocalPlayer(ULocalPlayer* NewPlayer, int32 ControllerId);
	bool RemoveLocalPlayer(ULocalPlayer* ExistingPlayer);
	ULocalPlayer* GetFirstGamePlayer() const;
	const TArray<ULocalPlayer*>& GetLocalPlayers() const { return LocalPlayers; }

	/** The world settings' game mode override, else the project's default game mode, else AGameModeBase. */
	virtual AGameModeBase* CreateGameModeForURL(FURL InURL, UWorld* InWorld);

	UGameInstanceSubsystem* GetSubsystemBase(TSubclassOf<UGameInstanceSubsystem> SubsystemClass) const;
	template<class TSubsystemClass>
	TSubsystemClass* GetSubsystem() const
	{
		return SubsystemCollection.GetSubsystem<TSubsystemClass>(TSubsystemClass::StaticClass());
	}
	template<class TSubsystemClass>
	static TSubsystemClass* GetSubsystem(const UGameInstance* GameInstance)
	{
		return GameInstance ? GameInstance->GetSubsystem<TSubsystemClass>() : nullptr;
	}

private:
	friend class UGameEngine;

	UWorld* World = nullptr;
	TArray<ULocalPlayer*> LocalPlayers;
	FSubsystemCollection<UGameInstanceSubsystem> SubsystemCollection;
};
