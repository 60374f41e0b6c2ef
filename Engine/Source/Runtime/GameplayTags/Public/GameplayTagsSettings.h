#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GameplayTagsManager.h"
#include "GameplayTagsSettings.generated.h"

/** The project's tag list, [/Script/GameplayTags.GameplayTagsSettings] of the GameplayTags config. */
UCLASS(config = GameplayTags, defaultconfig)
class GAMEPLAYTAGS_API UGameplayTagsSettings : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(config, EditAnywhere, Category = GameplayTags)
	TArray<FGameplayTagTableRow> GameplayTagList;
};
