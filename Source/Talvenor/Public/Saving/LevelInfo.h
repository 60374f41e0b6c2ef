#pragma once

#include "CoreMinimal.h"
#include "CommonButtonBase.h"
#include "Engine/DataTable.h"
#include "Engine/World.h"
#include "Saving/LevelCheckpoint.h"
#include "Templates/SubclassOf.h"
#include "UObject/SoftObjectPtr.h"
#include "LevelInfo.generated.h"

/** A data-table row describing a level: its shown name, its asset, its button style and its checkpoints. */
USTRUCT(BlueprintType)
struct TALVENOR_API FLevelInfo : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Level")
	FText DisplayName;

	/** Loaded on demand. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Level")
	TSoftObjectPtr<UWorld> Level;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Level")
	TSubclassOf<UCommonButtonStyle> DefaultButtonStyle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Level")
	TMap<FName, FLevelCheckpoint> Checkpoints;
};
