/*
 * Lets a stack cover several cells of a grid, as a rectangle or a free form. Two records belong
 * together: the cell map, which names a stack in each cell it covers, and ItemsSlots, which keeps
 * one origin and metadata per stack. The Can methods test a placement without changing either.
 * PlaceToCell writes both, and UnregisterCells finds the cells again by walking the recorded
 * footprint from the recorded origin. On removal the record therefore goes last, after the cells.
 */
#include "TetrisItemsContainer.h"

#include "ContainerItemBase.h"
#include "InventoryLimits.h"
#include "TetrisContainerSlotMetadata.h"
#include "TetrisFootprint.h"

using UE::InventorySystem::Private::FTetrisFootprint;
using UE::InventorySystem::MaxSearchSteps;

// Null for an invalid stack, for data without tetris metadata, and for a footprint that is out of
// range or has no cells, so callers need to test one pointer.
UTetrisContainerSlotMetadata* UTetrisItemsContainer::FindPlaceableMetadata(UContainerItemBase* ContainerItem) const
{
	UTetrisContainerSlotMetadata* const Metadata = IsValid(ContainerItem) ? UTetrisContainerSlotMetadata::FindMetadata(ContainerItem->GetItemData()) : nullptr;
	if (!Metadata)
	{
		return nullptr;
	}
	// A footprint without a cell would be held by no cell of the grid.
	const FTetrisFootprint Footprint(*Metadata);
	return !Footprint.IsOutOfRange() && Footprint.HasCells() ? Metadata : nullptr;
}

// IsTaken lets the caller choose what counts as occupied: the live grid, the grid without two
// swapped stacks, or a plan. OutCells may be null. On failure it keeps the cells visited before
// the taken one, so reset it before another try.
template<class FIsTaken>
bool UTetrisItemsContainer::CanRegisterAt(UContainerItemBase* ContainerItem, const FGridCell& Origin, const FIsTaken& IsTaken, TArray<FGridCell>* OutCells) const
{
	if (!IsPositionValid(Origin.ToVector()) || Origin.X < 0 || Origin.Y < 0)
	{
		return false;
	}
	const UTetrisContainerSlotMetadata* const Metadata = FindPlaceableMetadata(ContainerItem);
	return Metadata && FTetrisFootprint(*Metadata).ForEachCell([&Origin, &IsTaken, OutCells](const FGridCell& Offset) {
		const FGridCell Cell = Origin + Offset;
		if (IsTaken(Cell))
		{
			return false;
		}
		if (OutCells)
		{
			OutCells->Add(Cell);
		}
		return true;
	});
}

// The origin is the target less the cell by which the item is held: held at (1, 0) and dropped on
// (4, 2), it starts at (3, 2). Blocking cells are appended to OutOccupiedCells. An early refusal
// adds none, so go by the result and not by an empty list.
bool UTetrisItemsContainer::CanPlaceTo(UTetrisContainerSlotMetadata* SlotMetadata, FVector2f SelectedSlotCell, FVector2f TargetSlotCell, TArray<FVector2f>& OutOccupiedCells) const
{
	FGridCell Origin;
	if (!IsValid(SlotMetadata) || !FGridCell::FromVector(TargetSlotCell - SelectedSlotCell, Origin) || Origin.X < 0 || Origin.Y < 0)
	{
		return false;
	}
	const FTetrisFootprint Footprint(*SlotMetadata);
	if (Footprint.IsOutOfRange())
	{
		return false;
	}
	TArray<FGridCell> Occupied;
	// The visitor goes on after a hit, so that all blocking cells are reported and not just the
	// first.
	Footprint.ForEachCell([this, &Origin, &Occupied](const FGridCell& Offset) {
		if (FindItemAt(Origin + Offset))
		{
			Occupied.Add(Origin + Offset);
		}
		return true;
	});
	// A form is walked in its set's order; sorting by column, then row, makes the report
	// independent of it.
	Occupied.Sort([](const FGridCell& A, const FGridCell& B) { return A.X < B.X || (A.X == B.X && A.Y < B.Y); });
	for (const FGridCell& Cell : Occupied)
	{
		OutOccupiedCells.Add(Cell.ToVector());
	}
	return Occupied.IsEmpty();
}

// Each covered cell leads to the same record: for a 2 by 2 stack at (3, 1), asking for (4, 2)
// returns the slot with position (3, 1). OutSlot is untouched on failure.
bool UTetrisItemsContainer::GetSlotFromPosition(FVector2f Position, FTetrisContainerSlot& OutSlot)
{
	FGridCell Cell;
	UContainerItemBase* const ContainerItem = FGridCell::FromVector(Position, Cell) ? FindItemAt(Cell) : nullptr;
	const FTetrisContainerSlot* const Slot = ContainerItem ? ItemsSlots.Find(ContainerItem) : nullptr;
	if (!Slot)
	{
		return false;
	}
	OutSlot = *Slot;
	return true;
}

// The tests come before the first write, so a refused placement leaves the stack where it was, and
// without a message. Its own cells do not block it: a 2 by 1 stack can shift by one column.
void UTetrisItemsContainer::PlaceToCell(UContainerItemBase* ContainerItem, FVector2f SelectedSlotCell, FVector2f TargetSlotCell)
{
	UTetrisContainerSlotMetadata* const Metadata = IsValid(ContainerItem) ? UTetrisContainerSlotMetadata::FindMetadata(ContainerItem->GetItemData()) : nullptr;
	FGridCell Origin;
	if (!Metadata || !FGridCell::FromVector(TargetSlotCell - SelectedSlotCell, Origin))
	{
		return;
	}
	const FTetrisFootprint Footprint(*Metadata);
	// Registering over another stack would leave that stack's record naming cells it no longer has.
	const bool bOverlapsOthers = !Footprint.ForEachCell([this, ContainerItem, &Origin](const FGridCell& Offset) {
		UContainerItemBase* const Holder = FindItemAt(Origin + Offset);
		return !Holder || Holder == ContainerItem;
	});
	if (Footprint.IsOutOfRange() || bOverlapsOthers)
	{
		return;
	}
	// A stack that moves frees the cells it covered.
	if (const FTetrisContainerSlot* const Previous = ItemsSlots.Find(ContainerItem))
	{
		// Must precede the Add, which resets the value of an existing key and with it the record
		// Previous points at.
		UnregisterCells(ContainerItem, *Previous);
	}
	FTetrisContainerSlot& Slot = ItemsSlots.Add(ContainerItem);
	Slot.Position = Origin.ToVector();
	Slot.SlotMetadata = Metadata;
	Slot.ContainerItem = ContainerItem;
	Footprint.ForEachCell([this, ContainerItem, &Origin](const FGridCell& Offset) {
		SetItemAt(Origin + Offset, ContainerItem);
		return true;
	});
}

bool UTetrisItemsContainer::RemoveContainerItem(UContainerItemBase* ContainerItem)
{
	// Through the record: the origin of a form need not be one of its cells.
	const FTetrisContainerSlot* const Slot = IsValid(ContainerItem) ? ItemsSlots.Find(ContainerItem) : nullptr;
	if (!Slot)
	{
		return false;
	}
	const FVector2f Origin = Slot->Position;
	// The cells are freed before either announcement, so listeners find them free; the record is
	// dropped at the end of NotifyContainerItemRemoved.
	UnregisterCells(ContainerItem, *Slot);
	OnGridContainerItemRemoved.Broadcast(Origin);
	NotifyContainerItemRemoved(ContainerItem);
	return true;
}

// In a swap the stacks keep their origins and exchange items, so each origin has to take the
// other's footprint. If OtherItem lies elsewhere, just the footprint arriving here is tested.
bool UTetrisItemsContainer::CanSwapItems(UContainerItemBase* ContainerItem, UContainerItemBase* OtherItem)
{
	const FTetrisContainerSlot* const Slot = ItemsSlots.Find(ContainerItem);
	if (!Slot)
	{
		return Super::CanSwapItems(ContainerItem, OtherItem);
	}
	FGridCell Origin;
	if (!IsValid(OtherItem) || !FGridCell::FromVector(Slot->Position, Origin))
	{
		return false;
	}
	// The cells of the stacks that change kinds count as free; when both are held here, their new footprints must
	// not meet either.
	const FTetrisContainerSlot* const OtherSlot = ItemsSlots.Find(OtherItem);
	// Null exempts nobody, because the comparison is reached with a non-null holder.
	UContainerItemBase* const OtherHeld = OtherSlot ? OtherItem : nullptr;
	const auto IsTakenByOthers = [this, ContainerItem, OtherHeld](const FGridCell& Cell) {
		UContainerItemBase* const Holder = FindItemAt(Cell);
		return Holder && Holder != ContainerItem && Holder != OtherHeld;
	};
	TArray<FGridCell> NewCells;
	if (!CanRegisterAt(OtherItem, Origin, IsTakenByOthers, &NewCells))
	{
		return false;
	}
	FGridCell OtherOrigin;
	if (!OtherSlot || OtherItem == ContainerItem)
	{
		return true;
	}
	// Take a single cell at (0, 0) and a 2 by 1 at (1, 0): swapped, the larger covers (0, 0) and
	// (1, 0), so the smaller cannot go to (1, 0) and the swap is refused.
	const auto IsTakenForOther = [&IsTakenByOthers, &NewCells](const FGridCell& Cell) { return IsTakenByOthers(Cell) || NewCells.Contains(Cell); };
	return FGridCell::FromVector(OtherSlot->Position, OtherOrigin) && CanRegisterAt(ContainerItem, OtherOrigin, IsTakenForOther, nullptr);
}

void UTetrisItemsContainer::NotifyContainerItemRemoved(UContainerItemBase* Item)
{
	// The record stays readable while the removal is announced.
	Super::NotifyContainerItemRemoved(Item);
	ItemsSlots.Remove(Item);
}

// Runs once the stacks hold their exchanged items. The copied records still carry the old
// metadata, which clears the old cells, while PlaceToCell looks up the metadata of the new item.
void UTetrisItemsContainer::NotifyContainerItemsSwapped(UContainerItemBase* ContainerItem, UContainerItemBase* OtherItem)
{
	// Copies, and both footprints go before either comes back, since each may take cells of the other.
	TArray<FTetrisContainerSlot> Held;
	for (UContainerItemBase* const Stack : {ContainerItem, OtherItem})
	{
		const FTetrisContainerSlot* const Slot = ItemsSlots.Find(Stack);
		// Keeps a stack passed as both arguments from being entered twice.
		if (Slot && (Held.IsEmpty() || Held[0].ContainerItem != Stack))
		{
			Held.Add(*Slot);
		}
	}
	for (const FTetrisContainerSlot& Slot : Held)
	{
		UnregisterCells(Slot.ContainerItem, Slot);
	}
	for (const FTetrisContainerSlot& Slot : Held)
	{
		PlaceToCell(Slot.ContainerItem, FVector2f(0.f, 0.f), Slot.Position);
	}
}

bool UTetrisItemsContainer::FindContainerItemPosition(UContainerItemBase* ContainerItem, FVector2f& OutPos)
{
	const FTetrisContainerSlot* const Slot = ItemsSlots.Find(ContainerItem);
	if (!Slot)
	{
		return false;
	}
	OutPos = Slot->Position;
	return true;
}

// A held cell blocks even when ContainerItem itself holds it, unlike in PlaceToCell.
bool UTetrisItemsContainer::CanAddToPosition(UContainerItemBase* ContainerItem, FVector2f Position) const
{
	FGridCell Origin;
	return FGridCell::FromVector(Position, Origin)
		&& CanRegisterAt(ContainerItem, Origin, [this](const FGridCell& Cell) { return FindItemAt(Cell) != nullptr; }, nullptr);
}

// A position in one of a stack's cells frees its whole footprint, while the record in ItemsSlots
// stays. Positions without a recorded stack are left to the parent class.
void UTetrisItemsContainer::RemovePositionFromMap(FVector2f Position)
{
	FGridCell Cell;
	UContainerItemBase* const ContainerItem = FGridCell::FromVector(Position, Cell) ? FindItemAt(Cell) : nullptr;
	const FTetrisContainerSlot* const Slot = ContainerItem ? ItemsSlots.Find(ContainerItem) : nullptr;
	if (!Slot)
	{
		Super::RemovePositionFromMap(Position);
		return;
	}
	UnregisterCells(ContainerItem, *Slot);
	OnGridContainerItemRemoved.Broadcast(Position);
}

void UTetrisItemsContainer::AddPositionToMap(UContainerItemBase* ContainerItem, FVector2f Position)
{
	// With a held cell of (0, 0) the position itself becomes the origin.
	PlaceToCell(ContainerItem, FVector2f(0.f, 0.f), Position);
}

// Packs the stacks anew, in the order GetDistinctContainerItems gives, as if the grid were empty.
// Each takes the first position in fill direction where its footprint meets nothing already
// planned, and PlaceAllAt runs once all have one.
void UTetrisItemsContainer::Refill()
{
	const TArray<UContainerItemBase*> ContainerItems = GetDistinctContainerItems();
	if (!IsPositionValid(FVector2f(0.f, 0.f)))
	{
		return;
	}
	// Origins runs parallel to ContainerItems: entry i is the place of stack i.
	TArray<FVector2f> Origins;
	TSet<FGridCell> Taken;
	const auto IsTaken = [&Taken](const FGridCell& Cell) { return Taken.Contains(Cell); };
	// An origin is always a free cell, so no search needs to start before the first free cell of the walk.
	FVector2f FirstFree(0.f, 0.f);
	const auto IsFree = [&IsTaken](const FVector2f& Position, FGridCell& OutCell) { return FGridCell::FromVector(Position, OutCell) && !IsTaken(OutCell); };
	for (UContainerItemBase* ContainerItem : ContainerItems)
	{
		// Planned before anything moves: a stack that finds no room leaves the container as it was.
		if (!CanEverHold(ContainerItem))
		{
			return;
		}
		FVector2f Position = FirstFree;
		FGridCell Origin;
		TArray<FGridCell> Cells;
		int32 Step = 0;
		while (!IsFree(Position, Origin) || !CanRegisterAt(ContainerItem, Origin, IsTaken, &Cells))
		{
			// A failed try may have collected cells before it met a taken one; left in, they would
			// be planned as taken.
			Cells.Reset();
			// The step limit ends the search even if the walk never reports its end.
			if (++Step >= MaxSearchSteps || !MoveToFillDirection(Position))
			{
				return;
			}
		}
		Origins.Add(Origin.ToVector());
		Taken.Append(Cells);
		FGridCell Unused;
		// Taken only grows, so FirstFree never has to go back. After a 2 by 1 stack at (0, 0) it
		// moves on until it is on neither (0, 0) nor (1, 0).
		for (int32 FreeStep = 0; !IsFree(FirstFree, Unused) && FreeStep < MaxSearchSteps && MoveToFillDirection(FirstFree); ++FreeStep)
		{
		}
	}
	PlaceAllAt(ContainerItems, Origins);
}

bool UTetrisItemsContainer::CanEverHold(UContainerItemBase* ContainerItem) const
{
	// Judges the footprint alone, not the room left at present.
	return FindPlaceableMetadata(ContainerItem) != nullptr;
}

// True when the footprint leaves out its own origin, so the stack may register at an origin
// another stack holds. A form of (1, 0) and (0, 1) qualifies; a 2 by 1 rectangle stops at (0, 0)
// and does not.
bool UTetrisItemsContainer::CanMergeOnOccupiedCell(UContainerItemBase* ContainerItem) const
{
	const UTetrisContainerSlotMetadata* const Metadata = FindPlaceableMetadata(ContainerItem);
	return Metadata && FTetrisFootprint(*Metadata).ForEachCell([](const FGridCell& Offset) { return Offset != FGridCell(0, 0); });
}

// Once the parent has rebuilt, records of stacks that no cell names any more are dropped.
void UTetrisItemsContainer::RebuildFromItemsMap()
{
	Super::RebuildFromItemsMap();
	TSet<UContainerItemBase*> Held;
	for (const TPair<FVector2f, UContainerItemBase*>& Entry : ItemsMap)
	{
		Held.Add(Entry.Value);
	}
	for (auto It = ItemsSlots.CreateIterator(); It; ++It)
	{
		if (!Held.Contains(It->Key))
		{
			It.RemoveCurrent();
		}
	}
}

// Clears just the cells the stack still holds: a record can outlast its cells, and another stack
// may have moved in since. The footprint comes from the record and not from the stack's current
// item, which a swap may have changed.
void UTetrisItemsContainer::UnregisterCells(UContainerItemBase* ContainerItem, const FTetrisContainerSlot& Slot)
{
	const auto RemoveIfHeld = [this, ContainerItem](const FGridCell& Cell) {
		if (FindItemAt(Cell) == ContainerItem)
		{
			ClearItemAt(Cell);
		}
	};
	FGridCell Origin;
	if (IsValid(Slot.SlotMetadata) && FGridCell::FromVector(Slot.Position, Origin))
	{
		FTetrisFootprint(*Slot.SlotMetadata).ForEachCell([&RemoveIfHeld, &Origin](const FGridCell& Offset) {
			RemoveIfHeld(Origin + Offset);
			return true;
		});
		return;
	}
	// Without its metadata the footprint is unknown; every cell of the stack goes.
	TArray<FGridCell> Held;
	// Collected first, so that nothing is cleared while the map is being walked.
	for (const TPair<FVector2f, UContainerItemBase*>& Entry : ItemsMap)
	{
		FGridCell Cell;
		if (Entry.Value == ContainerItem && FGridCell::FromVector(Entry.Key, Cell))
		{
			Held.Add(Cell);
		}
	}
	for (const FGridCell& Cell : Held)
	{
		ClearItemAt(Cell);
	}
}
