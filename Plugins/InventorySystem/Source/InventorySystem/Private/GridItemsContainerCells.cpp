/*
 * Changes ItemsMap and its CellIndex together, the map first, since the index reads it when
 * resizing. After loading, duplication or a direct write to the map, the index is rebuilt from it
 * instead.
 */
#include "GridItemsContainerBase.h"

#include "Serialization/Archive.h"

void UGridItemsContainerBase::SetItemAt(const FGridCell& Cell, UContainerItemBase* Item)
{
	const FVector2f Key = Cell.ToVector();
	// Asked before Add, after which the key would always be present; replacing a stack must not
	// raise the entry count.
	const bool bNewEntry = !ItemsMap.Contains(Key);
	ItemsMap.Add(Key, Item);
	CellIndex.OnAdded(Cell, Item, bNewEntry, ItemsMap);
}

void UGridItemsContainerBase::ClearItemAt(const FGridCell& Cell)
{
	if (ItemsMap.Remove(Cell.ToVector()) > 0)
	{
		CellIndex.OnRemoved(Cell, ItemsMap);
	}
}

void UGridItemsContainerBase::ClearAllItems()
{
	ItemsMap.Empty();
	// The rebuild also reaches subclasses that derive more from the map, such as the stack
	// positions in UGridItemsContainer.
	RebuildFromItemsMap();
}

void UGridItemsContainerBase::SyncWithItemsMap()
{
	// Comparing counts needs no walk over the map, and notices writes that change the number of
	// entries.
	if (CellIndex.NumEntries() != ItemsMap.Num())
	{
		RebuildFromItemsMap();
	}
}

void UGridItemsContainerBase::RebuildFromItemsMap()
{
	CellIndex.Reset(ItemsMap);
}

void UGridItemsContainerBase::Serialize(FArchive& Ar)
{
	Super::Serialize(Ar);
	if (Ar.IsLoading())
	{
		RebuildFromItemsMap();
	}
}

void UGridItemsContainerBase::PostInitProperties()
{
	Super::PostInitProperties();
	RebuildFromItemsMap();
}

void UGridItemsContainerBase::PostDuplicate(bool bDuplicateForPIE)
{
	Super::PostDuplicate(bDuplicateForPIE);
	RebuildFromItemsMap();
}
