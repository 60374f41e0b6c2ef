#include "GridItemsContainerBase.h"

#include "ContainerItemBase.h"
#include "GridCell.h"
#include "GridWalk.h"
#include "ItemData.h"

using UE::InventorySystem::Private::SanitizeGridCell;

namespace
{
	/** Content can ask for a default stack of any size; one entry never spreads over more stacks than this. */
	constexpr int64 MaxStacksPerDefaultItem = 1024;
}

bool UGridItemsContainerBase::AddContainerItemToPosition(UContainerItemBase* ContainerItem, FVector2f Position)
{
	return SanitizeGridCell(Position) && CanEverHold(ContainerItem) && !HoldsContainerItem(ContainerItem) && TryPlaceAt(ContainerItem, Position);
}

void UGridItemsContainerBase::RemoveContainerItemFromPosition(FVector2f Position)
{
	if (!SanitizeGridCell(Position))
	{
		return;
	}
	UContainerItemBase* const ContainerItem = FindItemAt(Position);
	if (!ContainerItem)
	{
		return;
	}
	RemovePositionFromMap(Position);
	NotifyContainerItemRemoved(ContainerItem);
}

bool UGridItemsContainerBase::AddContainerItemFromPosition(UContainerItemBase* ContainerItem, FVector2f& Position)
{
	// A start outside the bounds would walk cells that never become valid.
	FVector2f Start = Position;
	if (!CanEverHold(ContainerItem) || HoldsContainerItem(ContainerItem) || !SanitizeGridCell(Start) || !IsPositionValid(Start))
	{
		return false;
	}
	Position = Start;
	if (!FindNextFreePosition(ContainerItem, Position))
	{
		return false;
	}
	// A partial merge leaves the rest of the stack to the cells further on.
	while (!TryPlaceAt(ContainerItem, Position))
	{
		if (!MoveToFillDirection(Position) || !FindNextFreePosition(ContainerItem, Position))
		{
			return false;
		}
	}
	return true;
}

bool UGridItemsContainerBase::MoveToFillDirection(FVector2f& CurrentPosition)
{
	FVector2f Cell = CurrentPosition;
	if (!SanitizeGridCell(Cell))
	{
		return false;
	}
	CurrentPosition = Cell;
	return FillDirection == EGridContainerDirection::Horizontal
		? AdvancePosition(CurrentPosition.Y, MaxRows, CurrentPosition.X, MaxCollumns)
		: AdvancePosition(CurrentPosition.X, MaxCollumns, CurrentPosition.Y, MaxRows);
}

bool UGridItemsContainerBase::AdvancePosition(float& PositionComponent, int32 ComponentLimit, float& OtherComponent, int32 OtherLimit)
{
	return UE::InventorySystem::Private::AdvanceWalk(PositionComponent, ComponentLimit, OtherComponent, OtherLimit);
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
	FVector2f Start = Position;
	if (!SanitizeGridCell(Start))
	{
		return false;
	}
	// Cells counted in integers, and nothing changes the map during the walk, so the index is synced once.
	int32 X = int32(Start.X);
	int32 Y = int32(Start.Y);
	SyncCellIndex();
	bool bFound = false;
	while (true)
	{
		UContainerItemBase* Occupant = nullptr;
		if (!CellIndex.Find(X, Y, Occupant))
		{
			Occupant = ItemsMap.FindRef(FVector2f(float(X), float(Y)));
		}
		if (!Occupant || (bMayMerge && CanTake(Occupant)))
		{
			bFound = true;
			break;
		}
		if (!UE::InventorySystem::Private::StepWalk(X, Y, FillDirection, MaxRows, MaxCollumns))
		{
			break;
		}
	}
	Position = FVector2f(float(X), float(Y));
	return bFound;
}

void UGridItemsContainerBase::RemovePositionFromMap(FVector2f Position)
{
	ClearItemAt(Position);
	OnGridContainerItemRemoved.Broadcast(Position);
}

bool UGridItemsContainerBase::PlaceAtPosition(UContainerItemBase* ContainerItem, FVector2f Position)
{
	if (!IsValid(ContainerItem))
	{
		return false;
	}
	UContainerItemBase* const Occupant = FindItemAt(Position);
	if (!Occupant)
	{
		AddPositionToMap(ContainerItem, Position);
		ContainerItem->Container = this;
		OnGridContainerItemAdded.Broadcast(Position);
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
	SetItemAt(Position, ContainerItem);
}

bool UGridItemsContainerBase::IsPositionValid(FVector2f Position) const
{
	return SanitizeGridCell(Position) && (MaxCollumns == 0 || Position.X < float(MaxCollumns)) && (MaxRows == 0 || Position.Y < float(MaxRows));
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
		// More units than one stack holds: the default stack takes the first StackSize, copies of it the rest.
		const int64 StackSize = ItemData->StackSize;
		const int64 Units = DefaultItem->GetAmount();
		const int64 StackCount = FMath::Min((Units + StackSize - 1) / StackSize, MaxStacksPerDefaultItem);
		for (int64 Index = 0; Index < StackCount; ++Index)
		{
			UContainerItemBase* const Stack = Index == 0 ? DefaultItem : DuplicateObject(DefaultItem, this);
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

bool UGridItemsContainerBase::TryPlaceAt(UContainerItemBase* ContainerItem, FVector2f Position)
{
	return CanAddToPosition(ContainerItem, Position) && PlaceAtPosition(ContainerItem, Position);
}
