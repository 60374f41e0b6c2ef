/*
 * Runs a standalone game from start to exit. Init creates the game instance with a first world,
 * Start replaces that world with the default map, Tick advances whichever world the instance
 * holds, and PreExit ends play and shuts the instance down. Init must come first, because LoadMap
 * fails without a game instance.
 */
#include "Engine/GameEngine.h"

#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/MapPackage.h"
#include "Engine/World.h"
#include "GameFramework/GameUserSettings.h"
#include "GameMapsSettings.h"
#include "Misc/Paths.h"

void UGameEngine::Init()
{
	Super::Init();
	GetGameUserSettings()->ApplyNonResolutionSettings();

	UClass* GameInstanceClass = GetDefault<UGameMapsSettings>()->GameInstanceClass.TryLoadClass<UGameInstance>();
	GameInstance = NewObject<UGameInstance>(this, GameInstanceClass ? GameInstanceClass : UGameInstance::StaticClass());
	GameInstance->InitializeStandalone();
}

void UGameEngine::Start()
{
	FString Error;
	// Listeners hear of the start only after LoadMap has succeeded, and so after the new world's
	// BeginPlay call.
	if (GameInstance && LoadMap(UGameMapsSettings::GetGameDefaultMap(), Error))
	{
		FWorldDelegates::OnStartGameInstance.Broadcast(GameInstance);
	}
}

void UGameEngine::Tick(float DeltaSeconds, bool /*bIdleMode*/)
{
	if (UWorld* World = GameInstance ? GameInstance->GetWorld() : nullptr)
	{
		World->Tick(LEVELTICK_All, DeltaSeconds);
	}
}

void UGameEngine::PreExit()
{
	if (!GameInstance)
	{
		return;
	}
	// Kept in a local because the world is cleaned up last, after Shutdown has removed the players
	// and subsystems.
	UWorld* World = GameInstance->GetWorld();
	if (World)
	{
		World->BeginTearingDown();
		World->EndPlay(EEndPlayReason::Quit);
	}
	GameInstance->Shutdown();
	if (World)
	{
		World->CleanupWorld();
	}
}

bool UGameEngine::LoadMap(const FString& MapPath, FString& Error)
{
	if (!GameInstance)
	{
		Error = TEXT("there is no game instance");
		return false;
	}
	if (UWorld* OldWorld = GameInstance->World)
	{
		// Tearing down comes first, so that EndPlay handlers cannot spawn actors into a world that
		// is about to go.
		OldWorld->BeginTearingDown();
		OldWorld->EndPlay(EEndPlayReason::LevelTransition);
		OldWorld->CleanupWorld();
		GameInstance->World = nullptr;
	}
	// A map the editor has saved is loaded from its file; otherwise the content builds it.
	const FString MapFilename = UE::MapPackage::GetMapFilename(MapPath);
	const bool bFromFile = !MapFilename.IsEmpty() && FPaths::FileExists(MapFilename);
	UWorld* NewWorld = bFromFile ? UE::MapPackage::LoadMap(MapFilename, MapPath) : LoadObject<UWorld>(nullptr, *MapPath);
	// A world that has begun play or belongs to a game instance is already in use. The old world
	// is gone by now, so failing here leaves the instance with no world.
	if (!NewWorld || NewWorld->HasBegunPlay() || NewWorld->GetGameInstance())
	{
		Error = FString::Printf(TEXT("'%s' is not a map that can be loaded"), *MapPath);
		return false;
	}
	GameInstance->World = NewWorld;
	// The order matters: SetGameMode needs the game instance to create the mode, SpawnPlayActor
	// needs the mode to log players in, and BeginPlay starts play through it.
	NewWorld->SetGameInstance(GameInstance);
	NewWorld->SetGameMode(FURL(*MapPath));
	for (ULocalPlayer* Player : GameInstance->GetLocalPlayers())
	{
		FString LoginError;
		NewWorld->SpawnPlayActor(Player, LoginError);
	}
	NewWorld->BeginPlay();
	return true;
}
