#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "WorldSettings.generated.h"

class AGameModeBase;
class UDamageType;

/** The first actor of every world: its game mode override, gravity and KillZ, and who starts everyone's play. */
UCLASS(config = Game, notplaceable)
class ENGINE_API AWorldSettings : public AInfo
{
	GENERATED_BODY()

public:
	AWorldSettings(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Characters below this height fall out of the world. */
	UPROPERTY(EditAnywhere, Category = World, meta = (EditCondition = "bEnableWorldBoundsChecks"))
	float KillZ;

	UPROPERTY(EditAnywhere, Category = World, meta = (EditCondition = "bEnableWorldBoundsChecks"))
	TSubclassOf<UDamageType> KillZDamageType;

	UPROPERTY(EditAnywhere, Category = World)
	bool bEnableWorldBoundsChecks = true;

	/** The game mode of this map instead of the project's default. */
	UPROPERTY(EditAnywhere, Category = GameMode, meta = (DisplayName = "GameMode Override"))
	TSubclassOf<AGameModeBase> DefaultGameMode;

	UPROPERTY(EditAnywhere, Category = Physics)
	bool bGlobalGravitySet = false;

	UPROPERTY(EditAnywhere, Category = Physics, meta = (EditCondition = "bGlobalGravitySet"))
	float GlobalGravityZ = 0.f;

	/** The project's gravity unless this map sets its own. */
	float GetGravityZ() const;

	/** Begins every actor's play in spawn order, then marks the world as playing. */
	virtual void NotifyBeginPlay();
};
