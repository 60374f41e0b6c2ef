#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "EquipSlotBase.generated.h"

class UContainerItemBase;
class UEquipmentContainer;
class UItemData;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnEquiped);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnTakeOff);

/** One tagged place of equipment: at most one stack, of items whose type has RequiredItemType. */
UCLASS(EditInlineNew, DefaultToInstanced)
class INVENTORYSYSTEM_API UEquipSlotBase : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintReadOnly, Instanced, Category = "Equipment")
	TObjectPtr<UEquipmentContainer> EquipmentContainer;
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Equipment")
	FGameplayTag SlotTag;
	/** Unset: the slot takes nothing. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Equipment")
	FGameplayTag RequiredItemType;
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced, Category = "Equipment")
	TObjectPtr<UContainerItemBase> ContainerItem;

	UPROPERTY(BlueprintAssignable, Category = "Equipment")
	FOnEquiped OnEquiped;
	UPROPERTY(BlueprintAssignable, Category = "Equipment")
	FOnTakeOff OnTakeOff;

	/** The type fits and the slot is empty, or holds that kind with room to spare. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Equipment")
	bool CanEquip(UItemData* ItemData);
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Equipment")
	bool CanEquipContainerItem(UContainerItemBase* ContainerItemToEquip);
	/**
	 * Equips the stack into the empty slot, or merges it into the stack there (the rest staying in it). It does not take
	 * the stack out of the container it came from.
	 */
	UFUNCTION(BlueprintCallable, Category = "Equipment")
	bool Equip(UObject* Instigator, UContainerItemBase* ContainerItemToEquip);
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Equipment")
	bool HasItem();
	UFUNCTION(BlueprintCallable, Category = "Equipment")
	void Select();
	/** Clears the slot; OnTakeOff is raised also when it was empty. */
	UFUNCTION(BlueprintCallable, Category = "Equipment")
	void TakeOff();

private:
	bool IsOfRequiredType(const UItemData* ItemData) const;
};
