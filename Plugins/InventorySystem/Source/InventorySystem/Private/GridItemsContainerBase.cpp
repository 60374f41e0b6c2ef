#include "GridItemsContainerBase.h"

#include "ContainerItemBase.h"
#include "InventoryLimits.h"
#include "ItemData.h"
#include "Templates/UnrealTemplate.h"

bool UGridItemsContainerBase::AddContainerItemToPosition(UContainerItemBase* ContainerItem, FVector2f Position)
{
	FGridCell Cell;
	return FGridCell::FromVector(Position, Cell) && CanEverHold(ContainerItem) && (ContainerItem == MovingItem || !HoldsContainerItem(ContainerItem))
		&& CanAddToPosition(ContainerItem, Cell.ToVector()) && PlaceAtPosition(ContainerItem, Cell.ToVector());
}

void UGridItemsContainerBase::RemoveContainerItemFromPosition(FVector2f Position)
{
	FGridCell Cell;
	UContainerItemBase* const ContainerItem = FGridCell::FromVector(Position, Cell) ? FindItemAt(Cell) : nullptr;
	if (!ContainerItem)
	{
		return;
	}
	RemovePositionFromMap(Cell.ToVector());
	NotifyContainerItemRemoved(ContainerItem);
}

bool UGridItemsContainerBase::AddContainerItemFromPosition(UContainerItemBase* ContainerItem, FVector2f& Position)
{
	// A start outside the bounds would walk cells that never become valid.
	FGridCell Start;
	if (!CanEverHold(ContainerItem) || HoldsContainerItem(ContainerItem) || !FGridCell::FromVector(Position, Start) || !IsPositionValid(Start.ToVector()))
	{
		return false;
	}
	SyncWithItemsMap();
	TGuardValue<bool> InStep(bCellIndexInStep, true);
	Position = Start.ToVector();
	if (!FindNextFreePosition(ContainerItem, Position))
	{
		return false;
	}
	// A partial merge leaves the rest of the stack to the cells further on. The walk and the placement are the grid's
	// own, so an add gives up after a bounded number of tries however they answer.
	for (int32 Attempt = 0; Attempt < UE::InventorySystem::MaxPlacementAttempts; ++Attempt)
	{
		if (AddContainerItemToPosition(ContainerItem, Position))
		{
			return true;
		}
		if (!MoveToFillDirection(Position) || !FindNextFreePosition(ContainerItem, Position))
		{
			return false;
		}
	}
	return false;
}

bool UGridItemsContainerBase::MoveToFillDirection(FVector2f& CurrentPosition)
{
	FGridCell Cell;
	if (!FGridCell::FromVector(CurrentPosition, Cell))
	{
		return false;
	}
	// The cell's own value: never -0, which hashes apart from 0.
	CurrentPosition = Cell.ToVector();
	return FillDirection == EGridContainerDirection::Horizontal
		? AdvancePosition(CurrentPosition.Y, MaxRows, CurrentPosition.X, MaxCollumns)
		: AdvancePosition(CurrentPosition.X, MaxCollumns, CurrentPosition.Y, MaxRows);
}

bool UGridItemsContainerBase::AdvancePosition(float& PositionComponent, int32 ComponentLimit, float& OtherComponent, int32 OtherLimit)
{
	// Past the grid's extent a step would stop moving the position, and a walk would never end.
	constexpr float Extent = float(UE::InventorySystem::MaxGridCoordinate);
	if (!(PositionComponent > -Extent && PositionComponent < Extent))
	{
		return false;
	}
	PositionComponent += 1.f;
	if (ComponentLimit == 0 || PositionComponent < float(ComponentLimit))
	{
		return true;
	}
	if ((OtherLimit != 0 && OtherComponent + 1.f >= float(OtherLimit)) || !(OtherComponent > -Extent && OtherComponent < Extent))
	{
		return false;
	}
	OtherComponent += 1.f;
	PositionComponent = 0.f;
	return true;
}

bool UGridItemsContainerBase::FindContainerItemPosition(UContainerItemBase* /*ContainerItem*/, FVector2f& /*OutPos*/)
{
	return false;
}

bool UGridItemsContainerBase::CanAddToPosition(UContainerItemBase* /*ContainerItem*/, FVector2f Position) const
{
	return IsPositionValid(Position);
}

bool UGridItemsContainerBase::FindNextFreePosition(UContainerItemBase* ContainerItem, FVector2f& Position)
{
	// The occupant's CanAddItem and CanMergeWithItem. Most cells a search passes hold another kind or a full stack, so
	// those two reads come first, without a branch between them; an occupant of the stack's own kind shares its validity.
	UItemData* const ItemData = ContainerItem ? ContainerItem->GetItemData() : nullptr;
	const bool bValidKind = IsValid(ItemData);
	const int32 StackSize = bValidKind ? ItemData->StackSize : 0;
	const bool bMayMerge = ContainerItem && CanMergeOnOccupiedCell(ContainerItem);
	const auto CanTake = [ContainerItem, ItemData, bValidKind, StackSize](UContainerItemBase* Occupant) {
		const bool bSameKindWithRoom = (int32(Occupant->GetItemData() == ItemData) & int32(!bValidKind || Occupant->GetAmount() < StackSize)) != 0;
		return bSameKindWithRoom && IsValid(Occupant) && Occupant->CanMergeWithItem(ContainerItem);
	};
	if (!bCellIndexInStep)
	{
		SyncWithItemsMap();
	}
	TGuardValue<bool> InStep(bCellIndexInStep, true);
	// Nothing writes the map during the walk, and the position stays local to it; a walk of the grid's own that never
	// ends is cut short.
	FVector2f Current = Position;
	FGridCell Cell;
	bool bFound = false;
	if (!FGridCell::FromVector(Current, Cell))
	{
		return false;
	}
	for (int32 Step = 0; Step < UE::InventorySystem::MaxSearchSteps; ++Step)
	{
		UContainerItemBase* Occupant = nullptr;
		if (!CellIndex.Find(Cell, Occupant))
		{
			Occupant = ItemsMap.FindRef(Cell.ToVector());
		}
		if (!Occupant || (bMayMerge && CanTake(Occupant)))
		{
			Current = Cell.ToVector();
			bFound = true;
			break;
		}
			if (!MoveToFillDirection(Current) || !FGridCell::FromVector(Current, Cell))
		{
			break;
		}
	}
	Position = Current;
	return bFound;
}

void UGridItemsContainerBase::RemovePositionFromMap(FVector2f Position)
{
	FGridCell Cell;
	if (FGridCell::FromVector(Position, Cell))
	{
		ClearItemAt(Cell);
	}
	OnGridContainerItemRemoved.Broadcast(Position);
}

bool UGridItemsContainerBase::PlaceAtPosition(UContainerItemBase* ContainerItem, FVector2f Position)
{
	FGridCell Cell;
	if (!IsValid(ContainerItem) || !FGridCell::FromVector(Position, Cell))
	{
		return false;
	}
	UContainerItemBase* const Occupant = FindItemAt(Cell);
	if (!Occupant)
	{
		AddPositionToMap(ContainerItem, Cell.ToVector());
		ContainerItem->Container = this;
		OnGridContainerItemAdded.Broadcast(Cell.ToVector());
		NotifyContainerItemAdded(ContainerItem);
		return true;
	}
	if (Occupant == ContainerItem || !IsValid(Occupant) || Occupant->GetItemData() != ContainerItem->GetItemData())
	{
		return false;
	}
	return Occupant->MergeWithOther(ContainerItem);
}

void UGridItemsContainerBase::AddPositionToMap(UContainerItemBase* ContainerItem, FVector2f Position)
{
	FGridCell Cell;
	if (FGridCell::FromVector(Position, Cell))
	{
		SetItemAt(Cell, ContainerItem);
	}
}

bool UGridItemsContainerBase::IsPositionValid(FVector2f Position) const
{
	FGridCell Cell;
	return FGridCell::FromVector(Position, Cell) && (MaxCollumns == 0 || Cell.X < MaxCollumns) && (MaxRows == 0 || Cell.Y < MaxRows);
}

void UGridItemsContainerBase::InitDefaultItems()
{
	const TArray<UContainerItemBase*> Defaults = DefaultContainerItems;
	FVector2f Position(0.f, 0.f);
	for (UContainerItemBase* DefaultItem : Defaults)
	{
		const UItemData* const ItemData = IsValid(DefaultItem) ? DefaultItem->GetItemData() : nullptr;
		if (!IsValid(ItemData) || ItemData->StackSize < 1)
		{
			continue;
		}
		// Copies of the default go in, StackSize units each, so the default itself stays as the content made it.
		const int64 StackSize = ItemData->StackSize;
		const int64 Units = DefaultItem->GetAmount();
		const int64 StackCount = FMath::Min((Units + StackSize - 1) / StackSize, UE::InventorySystem::MaxStacksPerDefaultItem);
		for (int64 Index = 0; Index < StackCount; ++Index)
		{
			UContainerItemBase* const Stack = DefaultItem->DuplicateStack(this);
			Stack->ClampAmount(int32(FMath::Min(StackSize, Units - Index * StackSize)));
			if (!AddContainerItemFromPosition(Stack, Position))
			{
				break;
			}
		}
	}
}

bool UGridItemsContainerBase::AddContainerItem(UContainerItemBase* ContainerItem)
{
	FVector2f Position(0.f, 0.f);
	return AddContainerItemFromPosition(ContainerItem, Position);
}

bool UGridItemsContainerBase::RemoveContainerItem(UContainerItemBase* ContainerItem)
{
	FVector2f Position;
	if (!IsValid(ContainerItem) || !FindContainerItemPosition(ContainerItem, Position))
	{
		return false;
	}
	RemoveContainerItemFromPosition(Position);
	return true;
}

bool UGridItemsContainerBase::AddContainerItems(TArray<UContainerItemBase*> ContainerItems)
{
	// One position for all: each search starts where the previous stack went.
	FVector2f Position(0.f, 0.f);
	for (UContainerItemBase* ContainerItem : ContainerItems)
	{
		if (!AddContainerItemFromPosition(ContainerItem, Position))
		{
			return false;
		}
	}
	return true;
}

TArray<UContainerItemBase*> UGridItemsContainerBase::GetContainerItems()
{
	TArray<UContainerItemBase*> Result;
	ItemsMap.GenerateValueArray(Result);
	return Result;
}

bool UGridItemsContainerBase::CanEverHold(UContainerItemBase* ContainerItem) const
{
	return IsValid(ContainerItem);
}

bool UGridItemsContainerBase::CanMergeOnOccupiedCell(UContainerItemBase* /*ContainerItem*/) const
{
	return true;
}

bool UGridItemsContainerBase::HoldsContainerItem(UContainerItemBase* ContainerItem)
{
	FVector2f Unused;
	return FindContainerItemPosition(ContainerItem, Unused);
}
