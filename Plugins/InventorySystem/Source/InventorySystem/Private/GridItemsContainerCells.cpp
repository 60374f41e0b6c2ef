#include "GridItemsContainerBase.h"

void UGridItemsContainerBase::SetItemAt(const FGridCell& Cell, UContainerItemBase* Item)
{
	const FVector2f Key = Cell.ToVector();
	UContainerItemBase* const* const Existing = ItemsMap.Find(Key);
	UContainerItemBase* const Replaced = Existing ? *Existing : nullptr;
	const bool bReplaces = Existing != nullptr;
	ItemsMap.Add(Key, Item);
	CellIndex.OnAdded(Cell, Item, bReplaces ? &Replaced : nullptr, ItemsMap);
}

void UGridItemsContainerBase::ClearItemAt(const FGridCell& Cell)
{
	UContainerItemBase* Removed = nullptr;
	if (ItemsMap.RemoveAndCopyValue(Cell.ToVector(), Removed))
	{
		CellIndex.OnRemoved(Cell, Removed, ItemsMap);
	}
}

void UGridItemsContainerBase::ClearAllItems()
{
	ItemsMap.Empty();
	RebuildFromItemsMap();
}

void UGridItemsContainerBase::SyncWithItemsMap()
{
	if (!CellIndex.Mirrors(ItemsMap))
	{
		RebuildFromItemsMap();
	}
}

void UGridItemsContainerBase::RebuildFromItemsMap()
{
	CellIndex.Reset(ItemsMap);
}
