#include "GridItemsContainerBase.h"

#include "ContainerItemBase.h"
#include "GridCell.h"

using UE::InventorySystem::Private::SanitizeGridCell;

bool UGridItemsContainerBase::MoveItem(UContainerItemBase* ContainerItem, FVector2f NewItemPosition)
{
	FVector2f From;
	return IsValid(ContainerItem) && FindContainerItemPosition(ContainerItem, From) && MoveHeldItem(ContainerItem, From, NewItemPosition);
}

bool UGridItemsContainerBase::MoveItemByPosition(FVector2f ItemPosition, FVector2f NewItemPosition)
{
	if (!SanitizeGridCell(ItemPosition))
	{
		return false;
	}
	UContainerItemBase* const ContainerItem = FindItemAt(ItemPosition);
	return IsValid(ContainerItem) && MoveHeldItem(ContainerItem, ItemPosition, NewItemPosition);
}

bool UGridItemsContainerBase::MoveHeldItem(UContainerItemBase* ContainerItem, FVector2f From, FVector2f To)
{
	if (!SanitizeGridCell(To) || To == From || !CanAddToPosition(ContainerItem, To))
	{
		return false;
	}
	// A grid of one cell per stack still maps From to the stack after placing it; a footprint moves whole.
	const bool bFromHeldItem = FindItemAt(From) == ContainerItem;
	if (PlaceAtPosition(ContainerItem, To))
	{
		if (bFromHeldItem && FindItemAt(From) == ContainerItem)
		{
			RemovePositionFromMap(From);
		}
		else
		{
			OnGridContainerItemRemoved.Broadcast(From);
		}
		return false;
	}
	UContainerItemBase* const Target = FindItemAt(To);
	if (!IsValid(Target) || Target == ContainerItem)
	{
		return false;
	}
	if (Target->CanMergeWithItem(ContainerItem))
	{
		Target->MergeWithOther(ContainerItem);
	}
	else
	{
		SwapContainerItems(Target, ContainerItem);
	}
	return ContainerItem->GetAmount() == 0;
}

void UGridItemsContainerBase::SwapItemsPositions(FVector2f A, FVector2f B)
{
	if (!SanitizeGridCell(A) || !SanitizeGridCell(B))
	{
		return;
	}
	UContainerItemBase* const ItemA = FindItemAt(A);
	UContainerItemBase* const ItemB = FindItemAt(B);
	if (IsValid(ItemA) && IsValid(ItemB))
	{
		SwapContainerItems(ItemA, ItemB);
	}
}

void UGridItemsContainerBase::SwapContainerItems(UContainerItemBase* ContainerItem, UContainerItemBase* OtherItem)
{
	ContainerItem->Swap(OtherItem);
}

void UGridItemsContainerBase::Refill()
{
	const TArray<UContainerItemBase*> ContainerItems = GetDistinctContainerItems();
	TArray<FVector2f> Cells;
	Cells.Reserve(ContainerItems.Num());
	FVector2f Cell(0.f, 0.f);
	for (int32 Index = 0; Index < ContainerItems.Num(); ++Index)
	{
		// Every stack needs a cell of the walk, or none moves.
		if ((Index > 0 && !MoveToFillDirection(Cell)) || !CanAddToPosition(ContainerItems[Index], Cell))
		{
			return;
		}
		Cells.Add(Cell);
	}
	PlaceAllAt(ContainerItems, Cells);
}

TArray<UContainerItemBase*> UGridItemsContainerBase::GetDistinctContainerItems() const
{
	TArray<UContainerItemBase*> Result;
	TSet<UContainerItemBase*> Seen;
	for (const TPair<FVector2f, UContainerItemBase*>& Entry : ItemsMap)
	{
		bool bSeen = false;
		Seen.Add(Entry.Value, &bSeen);
		if (!bSeen)
		{
			Result.Add(Entry.Value);
		}
	}
	return Result;
}

void UGridItemsContainerBase::PlaceAllAt(const TArray<UContainerItemBase*>& ContainerItems, const TArray<FVector2f>& Positions)
{
	ClearAllItems();
	for (int32 Index = 0; Index < ContainerItems.Num(); ++Index)
	{
		PlaceAtPosition(ContainerItems[Index], Positions[Index]);
	}
}
