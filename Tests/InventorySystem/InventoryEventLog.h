#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "InventoryEventLog.generated.h"

class UContainerItemBase;
class UEquipSlotBase;
class UEquipmentContainer;
class UGridItemsContainerBase;
class UInventoryEventLog;
class UItemsContainerBase;

/** Tells the log who spoke, for delegates that carry no parameter. */
UCLASS()
class UInventoryNoticeWatcher : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	TObjectPtr<UInventoryEventLog> Log;
	FString SourceName;

	UFUNCTION()
	void OnEquiped();
	UFUNCTION()
	void OnTakeOff();
	UFUNCTION()
	void OnOpened();
	UFUNCTION()
	void OnClosed();
};

/** What stacks, containers and slots announce, one line per event in the order they came. */
UCLASS()
class UInventoryEventLog : public UObject
{
	GENERATED_BODY()

public:
	/** Names an object in the lines; unnamed objects show their object name. */
	void Label(UObject* Object, const TCHAR* Name) { Labels.Add(Object, Name); }

	void Watch(UContainerItemBase* ContainerItem);
	void Watch(UItemsContainerBase* Container);
	/** The container's events and the grid's own. */
	void WatchGrid(UGridItemsContainerBase* Grid);
	void WatchEquipment(UEquipmentContainer* Equipment);
	void WatchSlot(UEquipSlotBase* Slot, const TCHAR* Name);
	/** A watcher whose lines name Name, for delegates of that source the test binds itself. */
	UInventoryNoticeWatcher* MakeWatcher(const TCHAR* Name);

	void Record(const FString& Line) { Lines.Add(Line); }
	FString NameOf(const UObject* Object) const;
	/** The lines so far, which are then forgotten. */
	TArray<FString> Take();

	UFUNCTION()
	void OnAmountChanges(UContainerItemBase* ContainerItem, int32 NewAmount);
	UFUNCTION()
	void OnUpdated(UContainerItemBase* ContainerItem);
	UFUNCTION()
	void OnItemAdded(UContainerItemBase* Item);
	UFUNCTION()
	void OnItemRemoved(UContainerItemBase* Item);
	UFUNCTION()
	void OnEmpty();
	UFUNCTION()
	void OnOpened();
	UFUNCTION()
	void OnClosed();
	UFUNCTION()
	void OnGridAdded(FVector2f ItemPos);
	UFUNCTION()
	void OnGridRemoved(FVector2f ItemPos);
	UFUNCTION()
	void OnEquipedToSlot(FGameplayTag SlotTag);
	UFUNCTION()
	void OnTakeOffFromSlot(FGameplayTag SlotTag);

private:
	TArray<FString> Lines;
	TMap<const UObject*, FString> Labels;
};
