/*
 * Declares a test object that exposes tags both through reflected properties and through the
 * tag-asset interface, with a single tag, a container, a map of containers and a requirements
 * struct to cover different property shapes.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GameplayEffectTypes.h"
#include "GameplayTagAssetInterface.h"
#include "GameplayTagContainer.h"
#include "TaggedTestObject.generated.h"

/** Owns tags the way game objects do: in reflected properties, answering the tag-asset interface. */
UCLASS()
class UTaggedTestObject : public UObject, public IGameplayTagAssetInterface
{
	GENERATED_BODY()

public:
	/* Assigns instead of appending, so whatever the caller's container held is replaced. */
	virtual void GetOwnedGameplayTags(FGameplayTagContainer& TagContainer) const override { TagContainer = OwnedTags; }

	UPROPERTY(EditAnywhere, SaveGame)
	FGameplayTagContainer OwnedTags;

	UPROPERTY(EditAnywhere, SaveGame)
	FGameplayTag PrimaryTag;

	UPROPERTY(EditAnywhere)
	TMap<FName, FGameplayTagContainer> TagsByName;

	UPROPERTY(EditAnywhere)
	FGameplayTagRequirements Requirements;
};
