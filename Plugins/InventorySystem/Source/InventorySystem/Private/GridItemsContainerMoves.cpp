/*
 * Moves stacks within the grid, swaps two of them, or lays all of them out afresh. Both move calls
 * resolve the stack and its current cell, then meet in MoveHeldItem, which tries to place the
 * stack at the target and turns to the occupant only if that fails. Refill plans a cell for each
 * stack before it touches the map, then hands the plan to PlaceAllAt.
 */
#include "GridItemsContainerBase.h"

#include "ContainerItemBase.h"
#include "Templates/UnrealTemplate.h"

bool UGridItemsContainerBase::MoveItem(UContainerItemBase* ContainerItem, FVector2f NewItemPosition)
{
	FVector2f Position;
	FGridCell From;
	return IsValid(ContainerItem) && FindContainerItemPosition(ContainerItem, Position) && FGridCell::FromVector(Position, From)
		&& MoveHeldItem(ContainerItem, From, NewItemPosition);
}

bool UGridItemsContainerBase::MoveItemByPosition(FVector2f ItemPosition, FVector2f NewItemPosition)
{
	FGridCell From;
	UContainerItemBase* const ContainerItem = FGridCell::FromVector(ItemPosition, From) ? FindItemAt(From) : nullptr;
	return IsValid(ContainerItem) && MoveHeldItem(ContainerItem, From, NewItemPosition);
}

bool UGridItemsContainerBase::MoveHeldItem(UContainerItemBase* ContainerItem, const FGridCell& From, FVector2f To)
{
	FGridCell Target;
	if (!FGridCell::FromVector(To, Target) || Target == From || !CanAddToPosition(ContainerItem, Target.ToVector()))
	{
		return false;
	}
	// A grid of one cell per stack still maps From to the stack after placing it; a footprint moves whole.
	const bool bFromHeldItem = FindItemAt(From) == ContainerItem;
	bool bPlaced = false;
	{
		// Lets AddContainerItemToPosition accept a stack the grid already holds. The guard puts
		// the old value back at the end of this block, before the removal is broadcast.
		TGuardValue<UContainerItemBase*> Moving(MovingItem, ContainerItem);
		bPlaced = AddContainerItemToPosition(ContainerItem, Target.ToVector());
	}
	if (bPlaced)
	{
		// Asked again, since placing may already have cleared the old cell; then only the
		// broadcast is still due. RemovePositionFromMap broadcasts by itself, so listeners hear of
		// one removal either way. NotifyContainerItemRemoved is not called here, as
		// UGridItemsContainer would drop the position it has just recorded.
		if (bFromHeldItem && FindItemAt(From) == ContainerItem)
		{
			RemovePositionFromMap(From.ToVector());
		}
		else
		{
			OnGridContainerItemRemoved.Broadcast(From.ToVector());
		}
		return false;
	}
	UContainerItemBase* const Occupant = FindItemAt(Target);
	// An empty target, or one the stack itself covers, offers nothing to merge or swap with.
	if (!IsValid(Occupant) || Occupant == ContainerItem)
	{
		return false;
	}
	Occupant->MergeOrSwap(ContainerItem);
	return ContainerItem->GetAmount() == 0;
}

void UGridItemsContainerBase::SwapItemsPositions(FVector2f A, FVector2f B)
{
	FGridCell CellA;
	FGridCell CellB;
	UContainerItemBase* const ItemA = FGridCell::FromVector(A, CellA) ? FindItemAt(CellA) : nullptr;
	UContainerItemBase* const ItemB = FGridCell::FromVector(B, CellB) ? FindItemAt(CellB) : nullptr;
	if (IsValid(ItemA) && IsValid(ItemB))
	{
		// The stack objects stay in their cells; Swap exchanges their items, kinds and amounts.
		ItemA->Swap(ItemB);
	}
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
		// With Horizontal filling, MaxRows 2 and at least two columns, three stacks get (0, 0),
		// (0, 1) and (1, 0).
		Cells.Add(Cell);
	}
	PlaceAllAt(ContainerItems, Cells);
}

TArray<UContainerItemBase*> UGridItemsContainerBase::GetDistinctContainerItems() const
{
	TArray<UContainerItemBase*> Result;
	TSet<UContainerItemBase*> Seen;
	// A stack that covers several cells has an entry for each, but is to be placed only once.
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
	// Must come first, or AddContainerItemToPosition would find each stack already held and refuse
	// it. The two arrays are matched by index, so they need the same length.
	ClearAllItems();
	for (int32 Index = 0; Index < ContainerItems.Num(); ++Index)
	{
		AddContainerItemToPosition(ContainerItems[Index], Positions[Index]);
	}
}
