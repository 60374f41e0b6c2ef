#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "GameplayTagContainer.h"
#include "DamageInfo.generated.h"

/** One piece of damage as the content builds it; copied whole into every broadcast that reports it. */
USTRUCT(BlueprintType)
struct TALVENOR_API FDamageInfo
{
	GENERATED_BODY()

	/** Subtracted from health as it is: a negative value heals, with no upper bound. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	float Value = 0.f;

	/** Picks the death montage; left empty by landing damage. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	FGameplayTagContainer DamageIdentifier;

	/** A location of exactly zero counts as no location. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage")
	FHitResult DamageHit;
};
