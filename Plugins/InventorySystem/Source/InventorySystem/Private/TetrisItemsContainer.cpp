#include "TetrisItemsContainer.h"

#include "ContainerItemBase.h"
#include "GridCell.h"
#include "TetrisContainerSlotMetadata.h"
#include "TetrisFootprint.h"

using UE::InventorySystem::Private::FTetrisFootprint;
using UE::InventorySystem::Private::SanitizeGridCell;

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

template<class FIsTaken>
bool UTetrisItemsContainer::CanRegisterAt(UContainerItemBase* ContainerItem, FVector2f Origin, const FIsTaken& IsTaken, TArray<FVector2f>* OutCells) const
{
	if (!SanitizeGridCell(Origin) || !IsPositionValid(Origin) || Origin.X < 0.f || Origin.Y < 0.f)
	{
		return false;
	}
	const UTetrisContainerSlotMetadata* const Metadata = FindPlaceableMetadata(ContainerItem);
	return Metadata && FTetrisFootprint(*Metadata).ForEachCell([&Origin, &IsTaken, OutCells](const FVector2f& Offset) {
		const FVector2f Cell = Origin + Offset;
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

bool UTetrisItemsContainer::CanPlaceTo(UTetrisContainerSlotMetadata* SlotMetadata, FVector2f SelectedSlotCell, FVector2f TargetSlotCell, TArray<FVector2f>& OutOccupiedCells) const
{
	FVector2f Origin = TargetSlotCell - SelectedSlotCell;
	if (!IsValid(SlotMetadata) || !SanitizeGridCell(Origin) || Origin.X < 0.f || Origin.Y < 0.f)
	{
		return false;
	}
	const FTetrisFootprint Footprint(*SlotMetadata);
	if (Footprint.IsOutOfRange())
	{
		return false;
	}
	TArray<FVector2f> Occupied;
	Footprint.ForEachCell([this, &Origin, &Occupied](const FVector2f& Offset) {
		if (FindItemAt(Origin + Offset))
		{
			Occupied.Add(Origin + Offset);
		}
		return true;
	});
	Occupied.Sort([](const FVector2f& A, const FVector2f& B) { return A.X < B.X || (A.X == B.X && A.Y < B.Y); });
	OutOccupiedCells.Append(Occupied);
	return Occupied.IsEmpty();
}

bool UTetrisItemsContainer::GetSlotFromPosition(FVector2f Position, FTetrisContainerSlot& OutSlot)
{
	UContainerItemBase* const ContainerItem = SanitizeGridCell(Position) ? FindItemAt(Position) : nullptr;
	const FTetrisContainerSlot* const Slot = ContainerItem ? ItemsSlots.Find(ContainerItem) : nullptr;
	if (!Slot)
	{
		return false;
	}
	OutSlot = *Slot;
	return true;
}

void UTetrisItemsContainer::PlaceToCell(UContainerItemBase* ContainerItem, FVector2f SelectedSlotCell, FVector2f TargetSlotCell)
{
	UTetrisContainerSlotMetadata* const Metadata = IsValid(ContainerItem) ? UTetrisContainerSlotMetadata::FindMetadata(ContainerItem->GetItemData()) : nullptr;
	FVector2f Origin = TargetSlotCell - SelectedSlotCell;
	if (!Metadata || !SanitizeGridCell(Origin))
	{
		return;
	}
	const FTetrisFootprint Footprint(*Metadata);
	// Registering over another stack would leave that stack's record naming cells it no longer has.
	const bool bOverlapsOthers = !Footprint.ForEachCell([this, ContainerItem, &Origin](const FVector2f& Offset) {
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
		UnregisterCells(ContainerItem, *Previous);
	}
	FTetrisContainerSlot& Slot = ItemsSlots.Add(ContainerItem);
	Slot.Position = Origin;
	Slot.SlotMetadata = Metadata;
	Slot.ContainerItem = ContainerItem;
	Footprint.ForEachCell([this, ContainerItem, &Origin](const FVector2f& Offset) {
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
	UnregisterCells(ContainerItem, *Slot);
	OnGridContainerItemRemoved.Broadcast(Origin);
	NotifyContainerItemRemoved(ContainerItem);
	return true;
}

void UTetrisItemsContainer::NotifyContainerItemRemoved(UContainerItemBase* Item)
{
	// The record stays readable while the removal is announced.
	Super::NotifyContainerItemRemoved(Item);
	ItemsSlots.Remove(Item);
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

bool UTetrisItemsContainer::CanAddToPosition(UContainerItemBase* ContainerItem, FVector2f Position) const
{
	return CanRegisterAt(ContainerItem, Position, [this](const FVector2f& Cell) { return FindItemAt(Cell) != nullptr; }, nullptr);
}

void UTetrisItemsContainer::RemovePositionFromMap(FVector2f Position)
{
	UContainerItemBase* const ContainerItem = FindItemAt(Position);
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
	PlaceToCell(ContainerItem, FVector2f(0.f, 0.f), Position);
}

void UTetrisItemsContainer::Refill()
{
	const TArray<UContainerItemBase*> ContainerItems = GetDistinctContainerItems();
	if (!IsPositionValid(FVector2f(0.f, 0.f)))
	{
		return;
	}
	TArray<FVector2f> Origins;
	TSet<FVector2f> Taken;
	const auto IsTaken = [&Taken](const FVector2f& Cell) { return Taken.Contains(Cell); };
	// An origin is always a free cell, so no search needs to start before the first free cell of the walk.
	FVector2f FirstFree(0.f, 0.f);
	for (UContainerItemBase* ContainerItem : ContainerItems)
	{
		// Planned before anything moves: a stack that finds no room leaves the container as it was.
		if (!CanEverHold(ContainerItem))
		{
			return;
		}
		FVector2f Origin = FirstFree;
		TArray<FVector2f> Cells;
		while (Taken.Contains(Origin) || !CanRegisterAt(ContainerItem, Origin, IsTaken, &Cells))
		{
			Cells.Reset();
			if (!StepInFillDirection(Origin))
			{
				return;
			}
		}
		Origins.Add(Origin);
		Taken.Append(Cells);
		while (Taken.Contains(FirstFree) && StepInFillDirection(FirstFree))
		{
		}
	}
	PlaceAllAt(ContainerItems, Origins);
}

bool UTetrisItemsContainer::CanEverHold(UContainerItemBase* ContainerItem) const
{
	return FindPlaceableMetadata(ContainerItem) != nullptr;
}

bool UTetrisItemsContainer::CanMergeOnOccupiedCell(UContainerItemBase* ContainerItem) const
{
	const UTetrisContainerSlotMetadata* const Metadata = FindPlaceableMetadata(ContainerItem);
	return Metadata && FTetrisFootprint(*Metadata).ForEachCell([](const FVector2f& Offset) { return Offset != FVector2f(0.f, 0.f); });
}

void UTetrisItemsContainer::SwapContainerItems(UContainerItemBase* ContainerItem, UContainerItemBase* OtherItem)
{
	const FTetrisContainerSlot* const Found = ItemsSlots.Find(ContainerItem);
	const FTetrisContainerSlot* const OtherFound = ItemsSlots.Find(OtherItem);
	if (!Found || !OtherFound || ContainerItem == OtherItem)
	{
		return;
	}
	// Copies: the exchange tells listeners, who may change the records.
	const FTetrisContainerSlot Slot = *Found;
	const FTetrisContainerSlot OtherSlot = *OtherFound;
	// The cells of the two stacks themselves count as free.
	const auto IsTakenByOthers = [this, ContainerItem, OtherItem](const FVector2f& Cell) {
		UContainerItemBase* const Holder = FindItemAt(Cell);
		return Holder && Holder != ContainerItem && Holder != OtherItem;
	};
	TArray<FVector2f> NewCells;
	if (!CanRegisterAt(OtherItem, Slot.Position, IsTakenByOthers, &NewCells))
	{
		return;
	}
	const auto IsTakenForOther = [&IsTakenByOthers, &NewCells](const FVector2f& Cell) { return IsTakenByOthers(Cell) || NewCells.Contains(Cell); };
	if (!CanRegisterAt(ContainerItem, OtherSlot.Position, IsTakenForOther, nullptr) || !ContainerItem->Swap(OtherItem))
	{
		return;
	}
	// Both footprints go before either comes back, since each may take cells of the other.
	const FTetrisContainerSlot* const Slots[] = {&Slot, &OtherSlot};
	for (const FTetrisContainerSlot* const Held : Slots)
	{
		if (ItemsSlots.Contains(Held->ContainerItem))
		{
			UnregisterCells(Held->ContainerItem, *Held);
		}
	}
	for (const FTetrisContainerSlot* const Held : Slots)
	{
		if (ItemsSlots.Contains(Held->ContainerItem))
		{
			PlaceToCell(Held->ContainerItem, FVector2f(0.f, 0.f), Held->Position);
		}
	}
}

void UTetrisItemsContainer::UnregisterCells(UContainerItemBase* ContainerItem, const FTetrisContainerSlot& Slot)
{
	const auto RemoveIfHeld = [this, ContainerItem](const FVector2f& Cell) {
		if (FindItemAt(Cell) == ContainerItem)
		{
			ClearItemAt(Cell);
		}
	};
	if (IsValid(Slot.SlotMetadata))
	{
		FTetrisFootprint(*Slot.SlotMetadata).ForEachCell([&RemoveIfHeld, &Slot](const FVector2f& Offset) {
			RemoveIfHeld(Slot.Position + Offset);
			return true;
		});
		return;
	}
	// Without its metadata the footprint is unknown; every cell of the stack goes.
	TArray<FVector2f> Held;
	for (const TPair<FVector2f, UContainerItemBase*>& Entry : ItemsMap)
	{
		if (Entry.Value == ContainerItem)
		{
			Held.Add(Entry.Key);
		}
	}
	for (const FVector2f& Cell : Held)
	{
		ClearItemAt(Cell);
	}
}
