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
	UContainerItemBase* NewStack = DuplicateObject(this, GetOuter());
	if (!NewStack)
	{
		return nullptr;
	}
	// An item this stack does not own was not copied with it; two stacks must not share one instance.
	if (IsValid(Item) && NewStack->Item == Item)
	{
		NewStack->Item = DuplicateObject(Item.Get(), NewStack);
	}
	NewStack->UpdateAmount(SplitAmount);
	UpdateAmount(int64(Amount) - SplitAmount);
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

	OtherContainerItem->Item = MyItem;
	OtherContainerItem->SetItemData(MyItemData, MyAmount);
	Item = OtherItem;
	SetItemData(OtherItemData, OtherAmount);
	return true;
}
