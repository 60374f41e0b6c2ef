#pragma once

#include "CoreMinimal.h"
#include "GameFramework/SaveGame.h"
#include "Misc/Guid.h"
#include "Saving/LevelSave.h"
#include "SaveGameMain.generated.h"

/** What one save slot holds: where the player is, the level actors destroyed for good and the coins. */
UCLASS(Blueprintable, BlueprintType)
class TALVENOR_API USaveGameMain : public USaveGame
{
	GENERATED_BODY()

public:
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Save")
	FLevelSave Level;

	/** Identifiers of the saved-actor components whose actors stay destroyed. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Save")
	TSet<FGuid> DestroyedActors;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Save")
	int32 Coins = 0;
};
