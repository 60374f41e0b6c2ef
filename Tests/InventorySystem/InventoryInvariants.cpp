/*
 * Verifies the internal bookkeeping of the list, grid, tetris and equipment containers and reports
 * the first contradiction as a gtest failure. The container checks share IsSoundHeldStack for the
 * stacks they hold, then test what is particular to their layout: duplicates, positions,
 * footprints or slot types. The grid and tetris checks also go through the caller's known stacks,
 * to find one that the container still tracks without showing it. CountUnits sums amounts by kind,
 * so a test can compare totals before and after an operation.
 */
#include "InventoryInvariants.h"

#include "ContainerItemBase.h"
#include "EquipSlotBase.h"
#include "EquipmentContainer.h"
#include "GridItemsContainer.h"
#include "InventoryTestFixture.h"
#include "ItemData.h"
#include "ListItemsContainer.h"
#include "TetrisContainerSlotMetadata.h"
#include "TetrisItemsContainer.h"

namespace
{
	std::string Describe(const UObject* Object)
	{
		return Object ? std::string(TCHAR_TO_UTF8(*Object->GetName())) : std::string("null");
	}

	std::string Describe(const FVector2f& Cell)
	{
		return "(" + std::to_string(Cell.X) + ", " + std::to_string(Cell.Y) + ")";
	}

	/** A held stack is alive, says it is held by the container, and has units within its kind's stack size. */
	::testing::AssertionResult IsSoundHeldStack(const UContainerItemBase* Stack, const UObject* Container)
	{
		if (!IsValid(Stack))
		{
			return ::testing::AssertionFailure() << "an entry that is no live stack";
		}
		if (Stack->Container != Container)
		{
			return ::testing::AssertionFailure() << Describe(Stack) << " names " << Describe(Stack->Container) << " as its container";
		}
		const UItemData* const ItemData = Stack->GetItemData();
		// With a stack size of 5, amounts 1 to 5 pass while 0 and 6 fail; a stack without valid
		// item data skips this range.
		if (IsValid(ItemData) && (Stack->GetAmount() < 1 || Stack->GetAmount() > ItemData->StackSize))
		{
			return ::testing::AssertionFailure() << Describe(Stack) << " holds " << Stack->GetAmount() << " units";
		}
		return ::testing::AssertionSuccess();
	}

	/** The cells a well-formed footprint covers at Origin, worked out apart from the container's own code. */
	TArray<FVector2f> ExpectedFootprint(const UTetrisContainerSlotMetadata& Metadata, FVector2f Origin)
	{
		TArray<FVector2f> Cells;
		// An empty Form means the full rectangle, with sizes rounded up: (2, 1.5) covers 2 by 2,
		// four cells. A Form with cells replaces the rectangle, and Size is not consulted.
		if (Metadata.Form.IsEmpty())
		{
			for (int32 X = 0; X < FMath::CeilToInt(Metadata.Size.X); ++X)
			{
				for (int32 Y = 0; Y < FMath::CeilToInt(Metadata.Size.Y); ++Y)
				{
					Cells.Add(Origin + FVector2f(float(X), float(Y)));
				}
			}
		}
		for (const FVector2f& Cell : Metadata.Form)
		{
			Cells.Add(Origin + Cell);
		}
		return Cells;
	}
}

::testing::AssertionResult IsConsistentList(UListItemsContainer* List)
{
	TSet<UContainerItemBase*> Seen;
	for (UContainerItemBase* Stack : List->Items)
	{
		if (::testing::AssertionResult Sound = IsSoundHeldStack(Stack, List); !Sound)
		{
			return Sound;
		}
		bool bTwice = false;
		Seen.Add(Stack, &bTwice);
		if (bTwice)
		{
			return ::testing::AssertionFailure() << Describe(Stack) << " is listed twice";
		}
	}
	return ::testing::AssertionSuccess();
}

::testing::AssertionResult IsConsistentGrid(UGridItemsContainer* Grid, const TArray<UContainerItemBase*>& KnownStacks)
{
	TSet<UContainerItemBase*> Seen;
	for (const TPair<FVector2f, UContainerItemBase*>& Entry : Grid->ItemsMap)
	{
		if (::testing::AssertionResult Sound = IsSoundHeldStack(Entry.Value, Grid); !Sound)
		{
			return Sound << " at " << Describe(Entry.Key);
		}
		bool bTwice = false;
		Seen.Add(Entry.Value, &bTwice);
		FVector2f Reported;
		// A stack takes exactly one cell in this grid, and the container's reverse lookup must
		// return the same key.
		if (bTwice || !Grid->FindContainerItemPosition(Entry.Value, Reported) || Reported != Entry.Key)
		{
			return ::testing::AssertionFailure() << Describe(Entry.Value) << " at " << Describe(Entry.Key) << " is not held there alone";
		}
	}
	for (UContainerItemBase* Stack : KnownStacks)
	{
		FVector2f Reported;
		// The lookup must fail for a stack that no cell shows; success means the container still
		// keeps a stale position.
		if (!Seen.Contains(Stack) && Grid->FindContainerItemPosition(Stack, Reported))
		{
			return ::testing::AssertionFailure() << Describe(Stack) << " has a position but no cell";
		}
	}
	return ::testing::AssertionSuccess();
}

::testing::AssertionResult IsConsistentTetris(UTetrisItemsContainer* Tetris, const TArray<UContainerItemBase*>& KnownStacks)
{
	// The records are read by reference through the property's name; each stack on the map needs
	// one, and each record is checked against the map below.
	const TMap<UContainerItemBase*, FTetrisContainerSlot>& Slots = PropertyValue<TMap<UContainerItemBase*, FTetrisContainerSlot>>(Tetris, TEXT("ItemsSlots"));
	TMap<UContainerItemBase*, int32> CellCounts;
	for (const TPair<FVector2f, UContainerItemBase*>& Entry : Tetris->ItemsMap)
	{
		if (::testing::AssertionResult Sound = IsSoundHeldStack(Entry.Value, Tetris); !Sound)
		{
			return Sound << " at " << Describe(Entry.Key);
		}
		if (!Slots.Contains(Entry.Value))
		{
			return ::testing::AssertionFailure() << Describe(Entry.Value) << " at " << Describe(Entry.Key) << " has no record";
		}
		++CellCounts.FindOrAdd(Entry.Value);
	}
	for (const TPair<UContainerItemBase*, FTetrisContainerSlot>& Entry : Slots)
	{
		const FTetrisContainerSlot& Slot = Entry.Value;
		// The metadata must be known to be valid here, because the next steps dereference it.
		if (Slot.ContainerItem != Entry.Key || !IsValid(Slot.SlotMetadata))
		{
			return ::testing::AssertionFailure() << "the record of " << Describe(Entry.Key) << " is not its own";
		}
		const UTetrisContainerSlotMetadata* const Current = UTetrisContainerSlotMetadata::FindMetadata(Entry.Key->GetItemData());
		if (!Current || Current->Size != Slot.SlotMetadata->Size || !(Current->Form == Slot.SlotMetadata->Form))
		{
			return ::testing::AssertionFailure() << "the footprint of " << Describe(Entry.Key) << " is not its kind's";
		}
		const TArray<FVector2f> Cells = ExpectedFootprint(*Slot.SlotMetadata, Slot.Position);
		for (const FVector2f& Cell : Cells)
		{
			if (Tetris->ItemsMap.FindRef(Cell) != Entry.Key)
			{
				return ::testing::AssertionFailure() << Describe(Entry.Key) << " misses its cell " << Describe(Cell);
			}
		}
		// Every footprint cell is known to belong to the stack by now, so an equal count rules out
		// extras: a 2 by 1 shape holding three cells gives 3 against 2.
		if (CellCounts.FindRef(Entry.Key) != Cells.Num())
		{
			return ::testing::AssertionFailure() << Describe(Entry.Key) << " holds cells outside its footprint";
		}
		FVector2f Reported;
		if (!Tetris->FindContainerItemPosition(Entry.Key, Reported) || Reported != Slot.Position)
		{
			return ::testing::AssertionFailure() << Describe(Entry.Key) << " reports another position than its record";
		}
	}
	for (UContainerItemBase* Stack : KnownStacks)
	{
		// A footprint of no cells passes the count above, as 0 matches 0, so a known stack's
		// record without a cell is caught here.
		if (!CellCounts.Contains(Stack) && Slots.Contains(Stack))
		{
			return ::testing::AssertionFailure() << Describe(Stack) << " has a record but no cell";
		}
	}
	return ::testing::AssertionSuccess();
}

::testing::AssertionResult IsConsistentEquipment(UEquipmentContainer* Equipment)
{
	TArray<UContainerItemBase*> Occupants;
	for (const TPair<FGameplayTag, UEquipSlotBase*>& Entry : Equipment->Slots)
	{
		UEquipSlotBase* const Slot = Entry.Value;
		if (Slot->SlotTag != Entry.Key || Slot->EquipmentContainer != Equipment)
		{
			return ::testing::AssertionFailure() << "slot " << Describe(Slot) << " is not registered as it is keyed";
		}
		// An empty slot still had to be registered correctly, but has no stack to check.
		if (!Slot->HasItem())
		{
			continue;
		}
		if (::testing::AssertionResult Sound = IsSoundHeldStack(Slot->ContainerItem, Equipment); !Sound)
		{
			return Sound << " in " << Describe(Slot);
		}
		if (Occupants.Contains(Slot->ContainerItem.Get()))
		{
			return ::testing::AssertionFailure() << Describe(Slot->ContainerItem) << " is in two slots";
		}
		const UItemData* const ItemData = Slot->ContainerItem->GetItemData();
		// HasTag accepts child tags, so a sword fits a slot for weapons; a stack without valid
		// item data, which IsSoundHeldStack lets pass, fails here.
		if (!IsValid(ItemData) || !ItemData->Type.HasTag(Slot->RequiredItemType))
		{
			return ::testing::AssertionFailure() << Describe(Slot->ContainerItem) << " is not of " << Describe(Slot) << "'s type";
		}
		Occupants.Add(Slot->ContainerItem);
	}
	// Arrays compare in order, so GetContainerItems must list the stacks in the order in which
	// Slots is iterated.
	if (Equipment->GetContainerItems() != Occupants)
	{
		return ::testing::AssertionFailure() << "the container lists other stacks than its slots hold";
	}
	return ::testing::AssertionSuccess();
}

TMap<UItemData*, int64> CountUnits(const TArray<UContainerItemBase*>& Stacks)
{
	TMap<UItemData*, int64> Units;
	for (const UContainerItemBase* Stack : Stacks)
	{
		// Empty stacks are left out so that a kind with no units has no entry, and totals compare
		// equal whether or not an emptied stack is in the input.
		if (Stack->GetAmount() != 0)
		{
			Units.FindOrAdd(Stack->GetItemData()) += Stack->GetAmount();
		}
	}
	return Units;
}
