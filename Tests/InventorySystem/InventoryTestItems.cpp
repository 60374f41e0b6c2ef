/*
 * Implements a listener that puts amounts back and a grid with its own walk and blocked cells.
 */
#include "InventoryTestItems.h"

void UAmountKeeper::Restore(UContainerItemBase* ContainerItem, int32 /*NewAmount*/)
{
	++Restores;
	if (const int32* const Kept = KeptAmounts.Find(ContainerItem))
	{
		ContainerItem->ClampAmount(*Kept);
	}
}

bool USparseGridItemsContainer::MoveToFillDirection(FVector2f& CurrentPosition)
{
	if (bStuckWalk)
	{
		return true;
	}
	// From X = 0 the walk accepts 2, 4, 6 and 8; the step to 10 returns false.
	CurrentPosition.X += 2.f;
	return CurrentPosition.X <= 8.f;
}

bool USparseGridItemsContainer::AddContainerItemToPosition(UContainerItemBase* ContainerItem, FVector2f Position)
{
	return !BlockedCells.Contains(Position) && Super::AddContainerItemToPosition(ContainerItem, Position);
}
