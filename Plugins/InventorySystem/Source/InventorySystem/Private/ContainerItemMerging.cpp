#include "ContainerItemBase.h"

#include "ItemBase.h"
#include "ItemData.h"
#include "ItemsContainerBase.h"

bool UContainerItemBase::MergeWithOther(UContainerItemBase* OtherContainerItem)
{
	// Merging a stack into itself would count its units twice, and units of another kind would change their kind.
	if (!IsValid(OtherContainerItem) || OtherContainerItem == this || !IsValid(ItemData) || OtherContainerItem->ItemData != ItemData)
	{
		return false;
	}
	const int64 Total = int64(Amount) + OtherContainerItem->Amount;
	const int64 Overflow = FMath::Max<int64>(0, Total - ItemData->StackSize);
	OtherContainerItem->UpdateAmount(Overflow);
	UpdateAmount(Total - Overflow);
	return Overflow == 0;
}

bool UContainerItemBase::MergeOrSwap(UContainerItemBase* OtherContainerItem)
{
	if (!IsValid(OtherContainerItem))
	{
		return false;
	}
	return CanMergeWithItem(OtherContainerItem) ? MergeWithOther(OtherContainerItem) : Swap(OtherContainerItem);
}

UContainerItemBase* UContainerItemBase::Split(int32 SplitAmount)
{
	if (SplitAmount < 1 || SplitAmount >= Amount || !IsValid(ItemData))
	{
		return nullptr;
	}
	UContainerItemBase* const NewStack = DuplicateStack(GetOuter());
	if (!NewStack)
	{
		return nullptr;
	}
	NewStack->UpdateAmount(SplitAmount);
	UpdateAmount(int64(Amount) - SplitAmount);
	return NewStack;
}

UContainerItemBase* UContainerItemBase::DuplicateStack(UObject* Outer) const
{
	UContainerItemBase* const NewStack = DuplicateObject(this, Outer);
	if (!NewStack)
	{
		return nullptr;
	}
	// The copy carries the bindings of this stack's delegates, which were made for this stack alone.
	NewStack->OnUpdated.Clear();
	NewStack->OnAmountChanges.Clear();
	// An item this stack does not own was not copied with it; two stacks must not share one instance.
	if (IsValid(Item) && NewStack->Item == Item)
	{
		NewStack->Item = DuplicateObject(Item.Get(), NewStack);
	}
	return NewStack;
}

bool UContainerItemBase::Swap(UContainerItemBase* OtherContainerItem)
{
	if (!IsValid(OtherContainerItem) || !IsValid(Container) || !IsValid(OtherContainerItem->Container))
	{
		return false;
	}
	if (!Container->CanSwapItems(this, OtherContainerItem) || !OtherContainerItem->Container->CanSwapItems(OtherContainerItem, this))
	{
		return false;
	}
	// The instances themselves change hands, not copies, so each item keeps its identity and its world.
	UItemBase* const MyItem = Item;
	UItemData* const MyItemData = ItemData;
	const int32 MyAmount = Amount;
	UItemBase* const OtherItem = OtherContainerItem->Item;
	UItemData* const OtherItemData = OtherContainerItem->ItemData;
	const int32 OtherAmount = OtherContainerItem->Amount;

	UItemsContainerBase* const MyContainer = Container;
	UItemsContainerBase* const OtherContainer = OtherContainerItem->Container;

	OtherContainerItem->Item = MyItem;
	OtherContainerItem->SetItemData(MyItemData, MyAmount);
	Item = OtherItem;
	SetItemData(OtherItemData, OtherAmount);

	// A container that keeps something per kind of stack, such as a footprint, follows the new kinds.
	if (IsValid(MyContainer))
	{
		MyContainer->NotifyContainerItemsSwapped(this, OtherContainerItem);
	}
	if (OtherContainer != MyContainer && IsValid(OtherContainer))
	{
		OtherContainer->NotifyContainerItemsSwapped(OtherContainerItem, this);
	}
	return true;
}
