/*
 * Engine config values for the starting map and default classes, with static getters that need no
 * instance.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPath.h"
#include "GameMapsSettings.generated.h"

/** Which map the game starts in and which game instance and game mode classes it uses. */
UCLASS(config = Engine, defaultconfig)
class ENGINESETTINGS_API UGameMapsSettings : public UObject
{
	GENERATED_BODY()

public:
	/* There is no default here, so the path stays empty until config supplies one. */
	UPROPERTY(config, EditAnywhere, Category = DefaultMaps, meta = (AllowedClasses = "/Script/Engine.World"))
	FSoftObjectPath GameDefaultMap;

	/* Used when config gives no other class; noclear keeps the editor from emptying it. */
	UPROPERTY(config, noclear, EditAnywhere, Category = GameInstance, meta = (MetaClass = "/Script/Engine.GameInstance"))
	FSoftClassPath GameInstanceClass = FSoftClassPath(TEXT("/Script/Engine.GameInstance"));

	UPROPERTY(config, noclear, EditAnywhere, Category = DefaultModes, meta = (MetaClass = "/Script/Engine.GameModeBase"))
	FSoftClassPath GlobalDefaultGameMode = FSoftClassPath(TEXT("/Script/Engine.GameModeBase"));

	static FString GetGameDefaultMap();
	static FString GetGlobalDefaultGameMode();
};
