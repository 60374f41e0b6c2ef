#pragma once

#include "CoreMinimal.h"
#include "CommonButtonBase.h"
#include "Templates/SubclassOf.h"
#include "LevelCheckpoint.generated.h"

/** A checkpoint of a level as the level rows describe it. */
USTRUCT(BlueprintType)
struct TALVENOR_API FLevelCheckpoint
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Level")
	TSubclassOf<UCommonButtonStyle> ButtonStyle;
};
