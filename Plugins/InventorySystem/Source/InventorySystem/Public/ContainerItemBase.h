#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "ContainerItemBase.generated.h"

class UContainerItemBase;
class UItemBase;
class UItemData;
class UItemsContainerBase;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FContainerItemAmountChanges, UContainerItemBase*, ContainerItem, int32, NewAmount);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FContainerItemUpdated, UContainerItemBase*, ContainerItem);

/**
 * A stack: some units of one item definition, held by one container. Every change of amount or contents goes through
 * here; an amount that reaches 0 takes the stack out of its container.
 */
UCLASS(EditInlineNew, DefaultToInstanced)
class INVENTORYSYSTEM_API UContainerItemBase : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintReadWrite, Instanced, Category = "Item")
	TObjectPtr<UItemsContainerBase> Container;

	UPROPERTY(BlueprintAssignable, Category = "Item")
	FContainerItemUpdated OnUpdated;
	UPROPERTY(BlueprintAssignable, Category = "Item")
	FContainerItemAmountChanges OnAmountChanges;

	/** Adopts InItem when the stack holds none that is valid, then adds units of the held item's kind. */
	UFUNCTION(BlueprintCallable, Category = "Item")
	virtual void AddItem(UItemBase* InItem, int32 InAmount);
	/** Adds units of that kind; another kind than the stack's is ignored and units past StackSize are dropped. */
	UFUNCTION(BlueprintCallable, Category = "Item")
	virtual void AddItemData(UItemData* InItemData, int32 InAmount);
	UFUNCTION(BlueprintCallable, Category = "Item")
	virtual void SetItem(UItemBase* NewItem, int32 InAmount);
	UFUNCTION(BlueprintCallable, Category = "Item")
	virtual void SetItemData(UItemData* InItemData, int32 InAmount);
	UFUNCTION(BlueprintCallable, Category = "Item")
	virtual void Drop(int32 AmountToDrop);
	UFUNCTION(BlueprintCallable, Category = "Item")
	virtual void DropAll();
	UFUNCTION(BlueprintCallable, Category = "Item")
	virtual void Remove(int32 AmountToRemove);
	UFUNCTION(BlueprintCallable, Category = "Item")
	virtual void RemoveAll();
	UFUNCTION(BlueprintCallable, Category = "Item")
	virtual void RemoveFromContainer();

	UFUNCTION(BlueprintCallable, Category = "Item")
	void SetAmount(int32 NewAmount);
	/** Bounds the amount like SetAmount, silently and without ever leaving the container. */
	UFUNCTION(BlueprintCallable, Category = "Item")
	void ClampAmount(int32 InAmount);
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Item")
	int32 GetAmount() const { return Amount; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Item")
	UItemData* GetItemData() const { return ItemData; }
	/** The item instance, made on first request. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Item")
	UItemBase* GetItem();
	/** Room for another unit; a stack without a valid kind always has room. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Item")
	bool CanAddItem();
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Item")
	bool IsItemSameType(UContainerItemBase* OtherItem);
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Item")
	bool CanMergeWithItem(UContainerItemBase* OtherItem);

	/** Fills this stack from the other one of its kind, which keeps what does not fit; true when everything fitted. */
	UFUNCTION(BlueprintCallable, Category = "Item")
	bool MergeWithOther(UContainerItemBase* OtherContainerItem);
	UFUNCTION(BlueprintCallable, Category = "Item")
	bool MergeOrSwap(UContainerItemBase* OtherContainerItem);
	/** Takes SplitAmount units off into a new stack that no container holds yet. */
	UFUNCTION(BlueprintCallable, Category = "Item")
	UContainerItemBase* Split(int32 SplitAmount);
	/** Exchanges item, kind and amount with the other stack when both containers agree; the stacks stay where they are. */
	UFUNCTION(BlueprintCallable, Category = "Item")
	bool Swap(UContainerItemBase* OtherContainerItem);

	/** A new stack of one unit in Outer (the transient package when null); null for a class that cannot be made. */
	UFUNCTION(BlueprintCallable, Category = "Item")
	static UContainerItemBase* ConstructContainerItem(UObject* Outer, UItemData* InItemData, TSubclassOf<UContainerItemBase> ContainerItemClass);

	/** A new stack in Outer with this one's values and an item instance of its own; no listener of this stack hears it. */
	UContainerItemBase* DuplicateStack(UObject* Outer) const;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Item")
	int32 Amount = 1;
	UPROPERTY(EditAnywhere, Instanced, BlueprintReadOnly, ExposeOnSpawn, Category = "Item")
	TObjectPtr<UItemBase> Item;
	UPROPERTY(EditAnywhere, BlueprintReadOnly, ExposeOnSpawn, Category = "Item")
	TObjectPtr<UItemData> ItemData;

	UFUNCTION(BlueprintImplementableEvent, Category = "Item")
	void ReceiveAddItem(UItemBase* InItem);
	UFUNCTION(BlueprintImplementableEvent, Category = "Item")
	void ReceiveDrop(int32 AmountToDrop);
	UFUNCTION(BlueprintImplementableEvent, Category = "Item")
	void ReceiveRemove(int32 AmountToRemove);

private:
	/** Amount := Target bounded to [0, StackSize]; Target is wide so sums of amounts cannot overflow. */
	void UpdateAmount(int64 Target);
	/** Keeps Item only while it is of the stack's kind. */
	void TakeItemData(UItemData* NewItemData);
};
