#include "GridItemsContainer.h"

void UGridItemsContainer::NotifyContainerItemRemoved(UContainerItemBase* Item)
{
	ItemPositions.Remove(Item);
	Super::NotifyContainerItemRemoved(Item);
}

bool UGridItemsContainer::FindContainerItemPosition(UContainerItemBase* ContainerItem, FVector2f& OutPos)
{
	const FVector2f* const Found = ItemPositions.Find(ContainerItem);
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
