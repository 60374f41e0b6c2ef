#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "LevelSave.generated.h"

/** Where the player is: a level, a checkpoint in it and a part; a data-table row and the save's position. */
USTRUCT(BlueprintType)
struct TALVENOR_API FLevelSave : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Level")
	FName LevelName = NAME_None;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Level")
	FName Checkpoint = NAME_None;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Level")
	FName Part = NAME_None;
};
