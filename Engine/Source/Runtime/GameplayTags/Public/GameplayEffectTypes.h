#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "GameplayEffectTypes.generated.h"

/** Tags a target must have and must not have, plus an optional query over them. */
USTRUCT(BlueprintType)
struct GAMEPLAYTAGS_API FGameplayTagRequirements
{
	GENERATED_BODY()

public:
	/** All of these must be present, hierarchically. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = GameplayModifier)
	FGameplayTagContainer RequireTags;

	/** None of these may be present, hierarchically. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = GameplayModifier)
	FGameplayTagContainer IgnoreTags;

	/** Must match unless it is empty. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = GameplayModifier)
	FGameplayTagQuery TagQuery;

	bool RequirementsMet(const FGameplayTagContainer& Container) const;
	bool IsEmpty() const;
};
