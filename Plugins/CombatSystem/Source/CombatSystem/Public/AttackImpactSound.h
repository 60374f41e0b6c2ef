#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "AttackImpactSound.generated.h"

class USoundWave;

/** One sound a weapon can play where its attack hits. */
USTRUCT(BlueprintType)
struct COMBATSYSTEM_API FAttackImpactSound
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	USoundWave* SoundWave = nullptr;

	/** False plays it as a two-dimensional sound. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	bool PlayAtLocation = true;
};

/** Alternatives for one impact, one picked at random. */
USTRUCT(BlueprintType)
struct COMBATSYSTEM_API FAttackImpactSoundSet
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	TArray<FAttackImpactSound> ImpactSounds;
};

/** The impact sound sets of one surface, by attack type. */
USTRUCT(BlueprintType)
struct COMBATSYSTEM_API FImpactSoundTypes
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	TMap<FGameplayTag, FAttackImpactSoundSet> AttackSounds;
};
