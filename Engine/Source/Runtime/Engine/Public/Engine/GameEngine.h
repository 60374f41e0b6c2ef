#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "Engine/Engine.h"
#include "GameEngine.generated.h"

class UGameInstance;

/** The engine of the game: one game instance, playing one map at a time. */
UCLASS(transient)
class ENGINE_API UGameEngine : public UEngine
{
	GENERATED_BODY()

public:
	UPROPERTY(Transient)
	TObjectPtr<UGameInstance> GameInstance;

	/** Applies the user settings but the resolution, then creates the game instance of the configured class (UGameInstance when it cannot be loaded) and initializes it standalone. */
	void Init() override;
	/** Loads the default map, then raises FWorldDelegates::OnStartGameInstance; nothing is raised when the map fails to load. */
	void Start() override;
	void Tick(float DeltaSeconds, bool bIdleMode) override;
	/** Every actor ends play, the game instance shuts down, then the world is cleaned up. */
	void PreExit() override;

	/**
	 * Replaces the playing world with a new instance of the map: the old world is cleaned up, the map's game mode is
	 * spawned, every local player is logged in and play begins. False when the map does not load as a fresh world.
	 */
	bool LoadMap(const FString& MapPath, FString& Error);
};
