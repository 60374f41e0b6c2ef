#include "GridItemsContainerBase.h"

#include "GridWalk.h"

void UGridItemsContainerBase::SetItemAt(const FVector2f& Cell, UContainerItemBase* Item)
{
	SyncCellIndex();
	ItemsMap.Add(Cell, Item);
	CellIndex.Set(Cell, Item);
	IndexedEntries = ItemsMap.Num();
}

void UGridItemsContainerBase::ClearItemAt(const FVector2f& Cell)
{
	SyncCellIndex();
	ItemsMap.Remove(Cell);
	CellIndex.Set(Cell, nullptr);
	IndexedEntries = ItemsMap.Num();
}

void UGridItemsContainerBase::ClearAllItems()
{
	ItemsMap.Empty();
	CellIndex.Reset(ItemsMap);
	IndexedEntries = 0;
}

bool UGridItemsContainerBase::StepInFillDirection(FVector2f& Cell) const
{
	return UE::InventorySystem::Private::StepWalk(Cell.X, Cell.Y, FillDirection, MaxRows, MaxCollumns);
}

void UGridItemsContainerBase::RebuildCellIndex() const
{
	CellIndex.Reset(ItemsMap);
	IndexedEntries = ItemsMap.Num();
}
