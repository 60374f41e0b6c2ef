/*
 * Keeps one stack of a container: its item data, an amount and an optional item instance. Adding,
 * removing and setting all end in UpdateAmount, which limits the amount to the stack size, tells
 * listeners and takes an emptied stack out of its container. The instance can be missing while the
 * data is set; GetItem then creates it on first use.
 */
#include "ContainerItemBase.h"

#include "ItemBase.h"
#include "ItemData.h"
#include "ItemsContainerBase.h"
#include "UObject/Package.h"

void UContainerItemBase::AddItem(UItemBase* InItem, int32 InAmount)
{
	// An item of another kind than the stack's would leave the two disagreeing about what the stack holds.
	if (!IsValid(Item) && IsValid(InItem) && (!IsValid(ItemData) || InItem->ItemData == ItemData))
	{
		Item = InItem;
	}
	if (!IsValid(Item))
	{
		return;
	}
	AddItemData(Item->ItemData, InAmount);
	ReceiveAddItem(InItem);
}

void UContainerItemBase::AddItemData(UItemData* InItemData, int32 InAmount)
{
	if (!IsValid(ItemData))
	{
		TakeItemData(InItemData);
	}
	else if (ItemData != InItemData)
	{
		return;
	}
	if (IsValid(InItemData))
	{
		// Widened to 64 bits so the sum cannot wrap before it is limited. With 5 held, a StackSize
		// of 10 and 8 added, 13 becomes 10 and the other 3 are not kept.
		UpdateAmount(int64(Amount) + InAmount);
	}
}

void UContainerItemBase::SetItem(UItemBase* NewItem, int32 InAmount)
{
	Item = IsValid(NewItem) ? NewItem : nullptr;
	SetItemData(Item ? Item->ItemData.Get() : nullptr, InAmount);
}

void UContainerItemBase::SetItemData(UItemData* InItemData, int32 InAmount)
{
	TakeItemData(InItemData);
	if (IsValid(ItemData))
	{
		UpdateAmount(InAmount);
	}
	OnUpdated.Broadcast(this);
}

void UContainerItemBase::Drop(int32 AmountToDrop)
{
	// The amount falls first, so ReceiveDrop sees the reduced stack, which may already have left
	// its container. It gets the requested number, even if fewer were held.
	Remove(AmountToDrop);
	ReceiveDrop(AmountToDrop);
}

void UContainerItemBase::DropAll()
{
	Drop(Amount);
}

void UContainerItemBase::Remove(int32 AmountToRemove)
{
	if (IsValid(ItemData))
	{
		UpdateAmount(int64(Amount) - AmountToRemove);
	}
	ReceiveRemove(AmountToRemove);
}

void UContainerItemBase::RemoveAll()
{
	Remove(Amount);
}

void UContainerItemBase::RemoveFromContainer()
{
	if (IsValid(Container))
	{
		Container->RemoveContainerItem(this);
	}
}

void UContainerItemBase::SetAmount(int32 NewAmount)
{
	UpdateAmount(NewAmount);
}

void UContainerItemBase::ClampAmount(int32 InAmount)
{
	if (IsValid(ItemData))
	{
		// Sets the amount silently: unlike UpdateAmount, no broadcast follows, and a stack at 0
		// stays in its container.
		Amount = FMath::Max(0, FMath::Min(InAmount, ItemData->StackSize));
	}
}

UItemBase* UContainerItemBase::GetItem()
{
	if (!IsValid(Item))
	{
		UItemBase* NewItem = UItemData::ConstructItemInstance(this, ItemData);
		if (!NewItem)
		{
			return nullptr;
		}
		Item = NewItem;
	}
	else if (!IsValid(Item->ItemData))
	{
		Item->ItemData = ItemData;
	}
	return Item;
}

bool UContainerItemBase::CanAddItem()
{
	return !IsValid(ItemData) || Amount < ItemData->StackSize;
}

bool UContainerItemBase::IsItemSameType(UContainerItemBase* OtherItem)
{
	// Two stacks without item data also count as the same type.
	return OtherItem && ItemData == OtherItem->ItemData;
}

bool UContainerItemBase::CanMergeWithItem(UContainerItemBase* OtherItem)
{
	// Without an instance of its own, the stack needs only matching data to merge.
	return IsItemSameType(OtherItem) && (!IsValid(Item) || Item->CanMergeWithItem(OtherItem->Item));
}

UContainerItemBase* UContainerItemBase::ConstructContainerItem(UObject* Outer, UItemData* InItemData, TSubclassOf<UContainerItemBase> ContainerItemClass)
{
	UContainerItemBase* Stack = NewObject<UContainerItemBase>(Outer ? Outer : GetTransientPackage(), ContainerItemClass.Get());
	if (Stack)
	{
		Stack->SetItemData(InItemData, 1);
	}
	return Stack;
}

void UContainerItemBase::UpdateAmount(int64 Target)
{
	if (!IsValid(ItemData))
	{
		return;
	}
	// The upper bound first, so a StackSize of 0 or less always gives 0.
	Amount = int32(FMath::Max<int64>(0, FMath::Min<int64>(Target, ItemData->StackSize)));
	OnAmountChanges.Broadcast(this, Amount);
	// Checked after the broadcast, so listeners are told of the 0 while the stack is still in its
	// container.
	if (Amount == 0)
	{
		RemoveFromContainer();
	}
}

void UContainerItemBase::TakeItemData(UItemData* NewItemData)
{
	ItemData = NewItemData;
	// An instance without data of its own is kept; GetItem later gives it the stack's.
	if (IsValid(Item) && IsValid(Item->ItemData) && Item->ItemData != ItemData)
	{
		Item = nullptr;
	}
}
