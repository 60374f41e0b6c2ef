#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "GameModeBase.generated.h"

class AController;
class APawn;
class APlayerController;
class UPlayer;

/**
 * The rules of the map being played: which controller and pawn classes players get, where pawns start, and when
 * play starts. Logging a player in spawns its controller; PostLogin restarts the player, which spawns the default
 * pawn at the chosen player start and has the controller possess it.
 */
UCLASS(config = Game, notplaceable, BlueprintType, Blueprintable)
class ENGINE_API AGameModeBase : public AInfo
{
	GENERATED_BODY()

public:
	AGameModeBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly, Category = Classes)
	TSubclassOf<APlayerController> PlayerControllerClass;

	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly, Category = Classes)
	TSubclassOf<APawn> DefaultPawnClass;

	/** Called once, before any player logs in. */
	virtual void InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage);
	/** Spawns the player's controller; null, with ErrorMessage set, when it cannot. */
	virtual APlayerController* Login(UPlayer* NewPlayer, FString& ErrorMessage);
	/** The player's controller is ready: start the player. */
	virtual void PostLogin(APlayerController* NewPlayer);
	/** Begins play in the world: every actor's BeginPlay, in spawn order. */
	virtual void StartPlay();

	/** Pauses the game for the player; false when it is paused already. */
	virtual bool SetPause(APlayerController* PC);
	/** Lets the game run again; false when it was not paused. */
	virtual bool ClearPause();
	/** While paused the world's clock, actors, components and timers stand still; players' input is still processed. */
	virtual bool IsPaused() const { return bPaused; }

	UFUNCTION(BlueprintNativeEvent, Category = Game)
	void HandleStartingNewPlayer(APlayerController* NewPlayer);

	/** Spawns a pawn for the player at its player start and possesses it; nothing happens without a pawn class. */
	UFUNCTION(BlueprintCallable, Category = Game)
	virtual void RestartPlayer(AController* NewPlayer);

	/** The start the player's pawn spawns at; the world settings actor, at the origin, when the map has none. */
	virtual AActor* FindPlayerStart(AController* Player);

	/** The first player start of the map, or null. */
	UFUNCTION(BlueprintNativeEvent, Category = Game)
	AActor* ChoosePlayerStart(AController* Player);

	UFUNCTION(BlueprintNativeEvent, Category = Game)
	UClass* GetDefaultPawnClassForController(AController* InController);

	/** Spawns the default pawn at the start spot's location, turned to its yaw. */
	UFUNCTION(BlueprintNativeEvent, Category = Game)
	APawn* SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot);

private:
	bool bPaused = false;
};
