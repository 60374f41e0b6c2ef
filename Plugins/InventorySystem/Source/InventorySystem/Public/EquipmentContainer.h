#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "ItemsContainerBase.h"
#include "EquipmentContainer.generated.h"

class UEquipSlotBase;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnEquipedToSlot, FGameplayTag, SlotTag);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnTakeOffFromSlot, FGameplayTag, SlotTag);

/**
 * Tagged slots of one stack each. Adding equips a stack into the first slot that takes it, removing takes it off; the
 * slot events stand in for the container's added and removed notifications.
 */
UCLASS(EditInlineNew, DefaultToInstanced)
class INVENTORYSYSTEM_API UEquipmentContainer : public UItemsContainerBase
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Instanced, Category = "Equipment")
	TArray<UEquipSlotBase*> InstancedSlots;
	/** Filled from InstancedSlots when play begins, in their order. */
	UPROPERTY(BlueprintReadOnly, Instanced, Category = "Equipment")
	TMap<FGameplayTag, UEquipSlotBase*> Slots;
	/** Passed to the items as the instigator of their Equip. */
	UPROPERTY(BlueprintReadWrite, Category = "Equipment")
	UObject* Owner = nullptr;

	UPROPERTY(BlueprintAssignable, Category = "Equipment")
	FOnEquipedToSlot OnEquipedToSlot;
	UPROPERTY(BlueprintAssignable, Category = "Equipment")
	FOnTakeOffFromSlot OnTakeOffFromSlot;

	/** The first slot that would take the stack. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Equipment")
	UEquipSlotBase* FindFreeEquipSlot(UContainerItemBase* ContainerItem);
	/** The first slot holding the stack. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Equipment")
	UEquipSlotBase* GetEquipSlot(UContainerItemBase* ContainerItem);
	/** Moves the slot's stack to NewSlot, merging with or exchanging for what NewSlot holds. */
	UFUNCTION(BlueprintCallable, Category = "Equipment")
	virtual bool MoveToSlot(UEquipSlotBase* ContainerItemSlot, UEquipSlotBase* NewSlot);

	/** Hands every instanced slot this container and keys it by its tag; a later slot of the same tag wins. */
	void RegisterSlots();

	//~ Begin UItemsContainerBase Interface
	virtual bool AddContainerItem(UContainerItemBase* ContainerItem) override;
	virtual bool RemoveContainerItem(UContainerItemBase* ContainerItem) override;
	virtual TArray<UContainerItemBase*> GetContainerItems() override;
	virtual bool CanSwapItems(UContainerItemBase* ContainerItem, UContainerItemBase* OtherItem) override;
	//~ End UItemsContainerBase Interface
};
