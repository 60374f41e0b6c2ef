#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "GameplayTagContainer.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectPtr.h"
#include "ItemData.generated.h"

class AActor;
class UItemBase;
class UItemMetadata;
class UTexture2D;

/** One kind of item, authored once as an asset; stacks and item instances point at it. */
UCLASS()
class INVENTORYSYSTEM_API UItemData : public UDataAsset
{
	GENERATED_BODY()

public:
	UItemData();

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Item")
	FName ID;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Item")
	FText DisplayName;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Item")
	FText Description;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Item")
	FGameplayTagContainer Type;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Item")
	TSubclassOf<AActor> ItemPickupClass;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Item")
	TSubclassOf<AActor> ItemActorClass;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Item")
	TSubclassOf<UItemBase> ItemInstanceClass;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Item")
	TObjectPtr<UTexture2D> Icon;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Item")
	int32 StackSize = 1;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Instanced, Category = "Item")
	TArray<UItemMetadata*> MetadataEntries;

	/** A new instance of ItemInstanceClass in Outer (the transient package when null); null without a usable class. */
	UFUNCTION(BlueprintCallable, Category = "Item")
	static UItemBase* ConstructItemInstance(UObject* Outer, UItemData* ItemData);

	/** The class ConstructItemInstance makes, or null when it would make nothing. */
	UClass* GetConstructibleItemClass() const;

	/**
	 * The entry of exactly MetadataClass, else a new default object of it (kept nowhere). The entries are read once;
	 * later edits of MetadataEntries are not seen.
	 */
	UItemMetadata* FindMetadata(UClass* MetadataClass);

private:
	TMap<UClass*, UItemMetadata*> MetadataCache;
};
