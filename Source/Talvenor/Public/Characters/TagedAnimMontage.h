#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "TagedAnimMontage.generated.h"

class UAnimMontage;

/** One entry of a montage list chosen by tags: it is picked when its tags include every tag asked for. */
USTRUCT(BlueprintType)
struct TALVENOR_API FTagedAnimMontage
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	UAnimMontage* Montage = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	FGameplayTagContainer MontageTags;
};
