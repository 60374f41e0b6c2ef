#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ItemsContainerBase.generated.h"

class UContainerItemBase;
class UItemBase;
class UItemData;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FContainerOpened);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FContainerClosed);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnContainerItemAdded, UContainerItemBase*, Item);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnContainerItemRemoved, UContainerItemBase*, Item);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnContainerEmpty);

/**
 * What every inventory container answers to. This base keeps no stacks: adding and removing ask the content, so a
 * content subclass can store them itself.
 */
UCLASS(Abstract, EditInlineNew, DefaultToInstanced)
class INVENTORYSYSTEM_API UItemsContainerBase : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Container")
	FText DisplayName;

	UPROPERTY(BlueprintAssignable, Category = "Container")
	FContainerOpened OnOpen;
	UPROPERTY(BlueprintAssignable, Category = "Container")
	FContainerClosed OnClose;
	UPROPERTY(BlueprintAssignable, Category = "Container")
	FOnContainerItemAdded OnContainerItemAdded;
	UPROPERTY(BlueprintAssignable, Category = "Container")
	FOnContainerItemRemoved OnContainerItemRemoved;
	UPROPERTY(BlueprintAssignable, Category = "Container")
	FOnContainerEmpty OnContainerEmpty;

	//~ Begin UObject Interface
	virtual UWorld* GetWorld() const override;
	//~ End UObject Interface

	/** Adds the default stacks themselves, not copies; a refused one is skipped. */
	UFUNCTION(BlueprintCallable, Category = "Container")
	virtual void InitDefaultItems();
	UFUNCTION(BlueprintCallable, Category = "Container")
	virtual bool AddContainerItem(UContainerItemBase* ContainerItem);
	UFUNCTION(BlueprintCallable, Category = "Container")
	virtual bool RemoveContainerItem(UContainerItemBase* ContainerItem);
	/** Adds the stacks in order and stops at the first one refused; the ones added before stay. */
	UFUNCTION(BlueprintCallable, Category = "Container")
	virtual bool AddContainerItems(TArray<UContainerItemBase*> ContainerItems);
	/** A new stack of this container holding Item; it is not added. */
	UFUNCTION(BlueprintCallable, Category = "Container")
	virtual UContainerItemBase* CreateContainerItem(UItemBase* Item);
	UFUNCTION(BlueprintCallable, Category = "Container")
	virtual UContainerItemBase* CreateContainerItemFromData(UItemData* ItemData);
	/** The first stack of that kind, full or not. */
	UFUNCTION(BlueprintCallable, Category = "Container")
	virtual UContainerItemBase* FindContainerItem(UItemData* ItemData);
	UFUNCTION(BlueprintCallable, Category = "Container")
	virtual TArray<UContainerItemBase*> GetContainerItems();
	UFUNCTION(BlueprintCallable, Category = "Container")
	virtual void Open();
	UFUNCTION(BlueprintCallable, Category = "Container")
	virtual void Close();
	/** Asked by a stack of this container before it exchanges its contents with OtherItem. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Container")
	virtual bool CanSwapItems(UContainerItemBase* ContainerItem, UContainerItemBase* OtherItem);

	virtual void NotifyContainerItemAdded(UContainerItemBase* Item);
	virtual void NotifyContainerItemRemoved(UContainerItemBase* Item);
	/** After ContainerItem, a stack of this container, exchanged its contents with OtherItem (which may be held here too). */
	virtual void NotifyContainerItemsSwapped(UContainerItemBase* ContainerItem, UContainerItemBase* OtherItem);

	UFUNCTION(BlueprintCallable, Category = "Container")
	bool AddItem(UItemBase* Item);
	UFUNCTION(BlueprintCallable, Category = "Container")
	bool AddItemData(UItemData* ItemData);
	UFUNCTION(BlueprintCallable, Category = "Container")
	bool AddItems(TArray<UItemBase*> Items);
	UFUNCTION(BlueprintCallable, Category = "Container")
	bool AddItemsData(TArray<UItemData*> ItemsData);
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Container")
	bool IsEmpty();
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Container")
	bool IsNotEmpty();
	/** Fills ContainerItem from OtherItem when both are of one kind; OtherItem keeps what does not fit. */
	UFUNCTION(BlueprintCallable, Category = "Container")
	bool MergeItem(UContainerItemBase* ContainerItem, UContainerItemBase* OtherItem);

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Instanced, Category = "Container")
	TArray<UContainerItemBase*> DefaultContainerItems;

	UFUNCTION(BlueprintImplementableEvent, Category = "Container")
	bool ReceiveAddContainerItem(UContainerItemBase* ContainerItem);
	UFUNCTION(BlueprintImplementableEvent, Category = "Container")
	bool ReceiveRemoveContainerItem(UContainerItemBase* ContainerItem);
	UFUNCTION(BlueprintImplementableEvent, Category = "Container")
	TArray<UContainerItemBase*> ReceiveGetContainerItems();
	UFUNCTION(BlueprintImplementableEvent, Category = "Container")
	void ReceiveOpen();
	UFUNCTION(BlueprintImplementableEvent, Category = "Container")
	void ReceiveClose();
};
