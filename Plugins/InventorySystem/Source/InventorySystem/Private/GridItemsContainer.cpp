#include "GridItemsContainer.h"

#include "ContainerItemBase.h"

void UGridItemsContainer::NotifyContainerItemRemoved(UContainerItemBase* Item)
{
	ItemPositions.Remove(Item);
	Super::NotifyContainerItemRemoved(Item);
}

bool UGridItemsContainer::FindContainerItemPosition(UContainerItemBase* ContainerItem, FVector2f& OutPos)
{
	// A position the map no longer agrees with, or a stack of this grid without one, means native code wrote the map;
	// a stack that never was here needs no look at the map.
	const FVector2f* Found = ItemPositions.Find(ContainerItem);
	const bool bAgrees = Found && ItemsMap.FindRef(*Found) == ContainerItem;
	if (!bAgrees && (Found || (IsValid(ContainerItem) && ContainerItem->Container == this)))
	{
		RebuildFromItemsMap();
		Found = ItemPositions.Find(ContainerItem);
	}
	if (!Found)
	{
		return false;
	}
	OutPos = *Found;
	return true;
}

void UGridItemsContainer::AddPositionToMap(UContainerItemBase* ContainerItem, FVector2f Position)
{
	Super::AddPositionToMap(ContainerItem, Position);
	ItemPositions.Add(ContainerItem, Position);
}

void UGridItemsContainer::RebuildFromItemsMap()
{
	Super::RebuildFromItemsMap();
	ItemPositions.Reset();
	for (const TPair<FVector2f, UContainerItemBase*>& Entry : ItemsMap)
	{
		ItemPositions.Add(Entry.Value, Entry.Key);
	}
}
