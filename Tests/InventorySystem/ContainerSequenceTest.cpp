/*
 * Runs random mixes of adds, removals, merges, splits, moves and swaps against the list, grid,
 * tetris and equipment containers. Each test builds its container and a table of named lambdas,
 * then hands both to a shared runner that draws operations from a seeded stream. After a step the
 * runner asks for the container's own consistency and then compares the units in all recorded
 * stacks with a tally. New stacks and split pieces are recorded as they appear, and units dropped
 * on purpose are subtracted, so an operation that makes or destroys units must go through those
 * helpers or the tally check fails.
 */
#include "EquipSlotBase.h"
#include "EquipmentContainer.h"
#include "GridItemsContainer.h"
#include "InventoryInvariants.h"
#include "InventoryTestFixture.h"
#include "InventoryTestTags.h"
#include "ListItemsContainer.h"
#include "Math/RandomStream.h"
#include "TetrisItemsContainer.h"

#include <functional>

namespace
{
	/**
	 * Long mixed runs of the operations content performs, checking the container and the units after every step. Units
	 * are counted over every stack a run made, held or not, so a unit made or lost anywhere shows.
	 */
	class FContainerSequenceTest : public FInventoryTest
	{
	protected:
		// Recorded stacks are not forgotten during a run, so late steps count more stacks than
		// early ones and the cost of a run grows faster than this number.
		static constexpr int32 Steps = 500;

		// Run is called for its effect alone; a result that matters has to be tested inside the
		// lambda. The lambdas may capture the test's locals by reference because the runner calls
		// them before it returns.
		struct FOperation
		{
			const char* Name;
			std::function<void()> Run;
		};

		/** Runs random operations; Check judges the container after each. */
		void RunSequence(const TArray<FOperation>& Operations, const std::function<::testing::AssertionResult()>& Check)
		{
			// The asserts return from this function at the first failure, so the step in the
			// message is the one that did the damage. A failed EXPECT inside an operation does not
			// stop the run.
			for (int32 Step = 0; Step < Steps; ++Step)
			{
				// RandRange includes both ends, hence the minus one. The table must hold at least
				// one operation.
				const FOperation& Operation = Operations[Random.RandRange(0, Operations.Num() - 1)];
				Operation.Run();
				ASSERT_TRUE(Check()) << "after step " << Step << ", " << Operation.Name;
				ASSERT_TRUE(UnitsKept()) << "after step " << Step << ", " << Operation.Name;
			}
		}

		// Makes a stack of 1 up to a full stack of a random kind; a potion with a limit of 5 gets
		// 1 to 5 units. It is recorded before the container sees it, so a refused stack still
		// counts and can be offered again by PickLoose.
		UContainerItemBase* NewStack(const TArray<UItemData*>& Kinds)
		{
			UItemData* const Kind = Kinds[Random.RandRange(0, Kinds.Num() - 1)];
			const int32 Amount = Random.RandRange(1, Kind->StackSize);
			UContainerItemBase* const Stack = MakeStack(Kind, Amount);
			Known.Add(Stack);
			Made.FindOrAdd(Kind) += Amount;
			return Stack;
		}

		/** A random one of the stacks, or null when there are none. */
		UContainerItemBase* Pick(const TArray<UContainerItemBase*>& Stacks)
		{
			// Callers that pass two picks to a merge may pass the same stack twice, or null from
			// an empty container; the container has to cope with both.
			return Stacks.IsEmpty() ? nullptr : Stacks[Random.RandRange(0, Stacks.Num() - 1)];
		}

		// Keeps the first occurrence of a stack and the order of the list, so a stack listed four
		// times has the same chance in Pick as one listed once.
		static TArray<UContainerItemBase*> Distinct(const TArray<UContainerItemBase*>& Stacks)
		{
			TArray<UContainerItemBase*> Result;
			for (UContainerItemBase* Stack : Stacks)
			{
				Result.AddUnique(Stack);
			}
			return Result;
		}

		/** A known stack with units that the container does not hold. */
		UContainerItemBase* PickLoose(const TArray<UContainerItemBase*>& Held)
		{
			// Loose stacks come from refused adds, removals and split pieces that found no place.
			// Those emptied by a merge or a drop stay in Known but are skipped here.
			return Pick(Known.FilterByPredicate([&Held](UContainerItemBase* Stack) { return Stack->GetAmount() > 0 && !Held.Contains(Stack); }));
		}

		/** Takes some units away on purpose; they leave the tally too. */
		void DropSome(UContainerItemBase* Stack)
		{
			if (Stack)
			{
				// Kind and amount are read before the removal, since the stack may be empty
				// afterwards. The tally loses what really went, not what was asked for: a stack
				// going from 4 to 1 takes 3 off.
				const int32 Before = Stack->GetAmount();
				UItemData* const Kind = Stack->GetItemData();
				Stack->Remove(Random.RandRange(1, Before));
				Made.FindOrAdd(Kind) -= Before - Stack->GetAmount();
			}
		}

		/** The piece split off, which the run then knows; null when the stack could not split. */
		UContainerItemBase* SplitSome(UContainerItemBase* Stack)
		{
			// Leaves at least one unit on both sides, so a stack of 2 can only split into 1 and 1
			// and a single unit is not split. Made stays as it is because a split moves units
			// without making any.
			UContainerItemBase* const Piece = Stack && Stack->GetAmount() > 1 ? Stack->Split(Random.RandRange(1, Stack->GetAmount() - 1)) : nullptr;
			if (Piece)
			{
				Known.Add(Piece);
			}
			return Piece;
		}

		// Reaches one step past both edges on purpose: with a limit of 5 the coordinates run from
		// -1 to 5, while a grid of five has cells 0 to 4. Moves and adds thus also meet positions
		// outside the grid.
		FVector2f RandomCell(int32 Limit)
		{
			return FVector2f(float(Random.RandRange(-1, Limit)), float(Random.RandRange(-1, Limit)));
		}

		/** A random cell that holds a stack, or (-1, -1) in an empty grid. */
		template<class TGrid>
		FVector2f RandomHeldCell(const TGrid* Grid)
		{
			// The cells are read anew on each call, and two calls in one operation may return the
			// same cell, so a swap of a cell with itself is part of the mix.
			const TArray<FPlacedStack> Cells = CellsOf(Grid);
			return Cells.IsEmpty() ? FVector2f(-1.f, -1.f) : Cells[Random.RandRange(0, Cells.Num() - 1)].Cell;
		}

		::testing::AssertionResult UnitsKept() const
		{
			// A kind missing from the count reads as 0, which matches a tally that drops have
			// brought down to 0.
			const TMap<UItemData*, int64> Counted = CountUnits(Known);
			for (const TPair<UItemData*, int64>& Entry : Made)
			{
				if (Counted.FindRef(Entry.Key) != Entry.Value)
				{
					return ::testing::AssertionFailure() << Counted.FindRef(Entry.Key) << " units of " << TCHAR_TO_UTF8(*Entry.Key->GetName()) << " where "
														 << Entry.Value << " were made";
				}
			}
			// The loop only looks at kinds in the tally. If more kinds were counted than the tally
			// has entries, some stack holds a kind that NewStack did not make.
			return Counted.Num() <= Made.Num() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "units of a kind never made";
		}

		// The fixed seed gives a test the same draws on each run, so a failing step can be
		// reproduced. Adding, removing or reordering a draw changes everything that follows it.
		FRandomStream Random{20240};
		TArray<UContainerItemBase*> Known;
		// Units made less units dropped, by kind. Entries stay when they reach 0, which the kind
		// count in UnitsKept relies on.
		TMap<UItemData*, int64> Made;
	};
}

TEST_F(FContainerSequenceTest, ListKeepsEveryStackOnceWithItsUnits)
{
	const TArray<UItemData*> Kinds = {MakeItemData(TEXT("Potion"), 5), MakeItemData(TEXT("Arrow"), 20), MakeItemData(TEXT("Sword"))};
	UListItemsContainer* const List = MakeContainer<UListItemsContainer>();
	// A small limit, so that the run can meet a full list as well as an empty one.
	List->MaxItems = 8;
	// Asks the list each time it is called, because every operation can change what is held.
	const auto Held = [List] { return List->GetContainerItems(); };
	// Adds, merges and swaps may be refused, so their results are ignored; removing a stack the
	// list holds must succeed.
	RunSequence({
		{"add a new stack", [&] { List->AddContainerItem(NewStack(Kinds)); }},
		{"add a loose stack", [&] { if (UContainerItemBase* Stack = PickLoose(Held())) { List->AddContainerItem(Stack); } }},
		{"remove", [&] { if (UContainerItemBase* Stack = Pick(Held())) { EXPECT_TRUE(List->RemoveContainerItem(Stack)); } }},
		{"merge two", [&] { List->MergeItem(Pick(Held()), Pick(Held())); }},
		{"split and add the piece", [&] { if (UContainerItemBase* Piece = SplitSome(Pick(Held()))) { List->AddContainerItem(Piece); } }},
		{"swap two", [&] { if (UContainerItemBase* Stack = Pick(Held())) { Stack->Swap(Pick(Held())); } }},
		{"drop units", [&] { DropSome(Pick(Held())); }},
	}, [List] { return IsConsistentList(List); });
}

TEST_F(FContainerSequenceTest, GridKeepsEveryStackInOneCellWithItsUnits)
{
	const TArray<UItemData*> Kinds = {MakeItemData(TEXT("Potion"), 5), MakeItemData(TEXT("Arrow"), 20), MakeItemData(TEXT("Sword"))};
	UGridItemsContainer* const Grid = MakeContainer<UGridItemsContainer>();
	Grid->MaxRows = 5;
	Grid->MaxCollumns = 5;
	const auto Held = [Grid] { return Grid->GetContainerItems(); };
	// Adding a stack the grid already holds must fail, or it would sit in two cells. Two random
	// cells seldom both hold stacks, so the swap draws from held cells, and a second move
	// operation does too.
	RunSequence({
		{"add a new stack", [&] { Grid->AddContainerItem(NewStack(Kinds)); }},
		{"add a new stack at a cell", [&] { Grid->AddContainerItemToPosition(NewStack(Kinds), RandomCell(5)); }},
		{"add a loose stack", [&] { if (UContainerItemBase* Stack = PickLoose(Held())) { Grid->AddContainerItem(Stack); } }},
		{"add a held stack again", [&] { if (UContainerItemBase* Stack = Pick(Held())) { EXPECT_FALSE(Grid->AddContainerItem(Stack)); } }},
		{"remove", [&] { if (UContainerItemBase* Stack = Pick(Held())) { EXPECT_TRUE(Grid->RemoveContainerItem(Stack)); } }},
		{"merge two", [&] { Grid->MergeItem(Pick(Held()), Pick(Held())); }},
		{"split and add the piece", [&] { if (UContainerItemBase* Piece = SplitSome(Pick(Held()))) { Grid->AddContainerItem(Piece); } }},
		{"move", [&] { Grid->MoveItem(Pick(Held()), RandomCell(5)); }},
		{"move by position", [&] { Grid->MoveItemByPosition(RandomCell(5), RandomCell(5)); }},
		{"swap positions", [&] { Grid->SwapItemsPositions(RandomHeldCell(Grid), RandomHeldCell(Grid)); }},
		{"move by a held cell", [&] { Grid->MoveItemByPosition(RandomHeldCell(Grid), RandomHeldCell(Grid)); }},
		{"refill", [&] { Grid->Refill(); }},
		{"drop units", [&] { DropSome(Pick(Held())); }},
	}, [&] { return IsConsistentGrid(Grid, Known); });
}

TEST_F(FContainerSequenceTest, TetrisKeepsEveryStackOnItsFootprintWithItsUnits)
{
	// Ell lists three of the four cells in its 2 by 2 box, and Hollow lists two without {0, 0}, so
	// code that takes a box for a footprint, or expects the first cell to be covered, shows up.
	// Gem and Ell stack above one, which gives merges and splits something to work on.
	const TArray<UItemData*> Kinds = {MakeShapedItemData(TEXT("Gem"), {1, 1}, {}, 3), MakeShapedItemData(TEXT("Block"), {2, 2}),
		MakeShapedItemData(TEXT("Bar"), {1, 3}), MakeShapedItemData(TEXT("Ell"), {2, 2}, {{0, 0}, {0, 1}, {1, 1}}, 2),
		MakeShapedItemData(TEXT("Hollow"), {2, 2}, {{1, 0}, {1, 1}})};
	UTetrisItemsContainer* const Tetris = MakeContainer<UTetrisItemsContainer>();
	Tetris->MaxRows = 6;
	Tetris->MaxCollumns = 6;
	// The container's list can name a stack more than once, which would favour large shapes in the
	// random picks.
	const auto Held = [Tetris] { return Distinct(Tetris->GetContainerItems()); };
	RunSequence({
		{"add a new stack", [&] { Tetris->AddContainerItem(NewStack(Kinds)); }},
		{"add a new stack at a cell", [&] { Tetris->AddContainerItemToPosition(NewStack(Kinds), RandomCell(6)); }},
		{"add a loose stack", [&] { if (UContainerItemBase* Stack = PickLoose(Held())) { Tetris->AddContainerItem(Stack); } }},
		{"add a held stack again", [&] { if (UContainerItemBase* Stack = Pick(Held())) { EXPECT_FALSE(Tetris->AddContainerItem(Stack)); } }},
		{"remove", [&] { if (UContainerItemBase* Stack = Pick(Held())) { EXPECT_TRUE(Tetris->RemoveContainerItem(Stack)); } }},
		{"merge two", [&] { Tetris->MergeItem(Pick(Held()), Pick(Held())); }},
		{"split and add the piece", [&] { if (UContainerItemBase* Piece = SplitSome(Pick(Held()))) { Tetris->AddContainerItem(Piece); } }},
		{"move", [&] { Tetris->MoveItem(Pick(Held()), RandomCell(6)); }},
		{"move by position", [&] { Tetris->MoveItemByPosition(RandomCell(6), RandomCell(6)); }},
		{"swap positions", [&] { Tetris->SwapItemsPositions(RandomHeldCell(Tetris), RandomHeldCell(Tetris)); }},
		{"refill", [&] { Tetris->Refill(); }},
		{"drop units", [&] { DropSome(Pick(Held())); }},
	}, [&] { return IsConsistentTetris(Tetris, Known); });
}

TEST_F(FContainerSequenceTest, EquipmentKeepsEveryStackInOneFittingSlotWithItsUnits)
{
	// Trinket carries only the parent tag, which no slot below accepts, so its stacks stay loose
	// and keep testing refusal. Sword's tag lies below the weapon tag and fits either hand.
	const TArray<UItemData*> Kinds = {MakeItemData(TEXT("Knives"), 5, FGameplayTagContainer(TAG_Test_Item_Weapon)),
		MakeItemData(TEXT("Sword"), 1, FGameplayTagContainer(TAG_Test_Item_Weapon_Sword)), MakeItemData(TEXT("Potion"), 5, FGameplayTagContainer(TAG_Test_Item_Potion)),
		MakeItemData(TEXT("Trinket"), 3, FGameplayTagContainer(TAG_Test_Item))};
	UEquipmentContainer* const Equipment = MakeContainer<UEquipmentContainer>();
	for (const TPair<FGameplayTag, FGameplayTag>& Layout : TArray<TPair<FGameplayTag, FGameplayTag>>{
			 MakeTuple(TAG_Test_Slot_MainHand.GetTag(), TAG_Test_Item_Weapon.GetTag()), MakeTuple(TAG_Test_Slot_OffHand.GetTag(), TAG_Test_Item_Weapon.GetTag()),
			 MakeTuple(TAG_Test_Slot_Belt.GetTag(), TAG_Test_Item_Potion.GetTag())})
	{
		UEquipSlotBase* const Slot = NewObject<UEquipSlotBase>(Equipment);
		Slot->SlotTag = Layout.Key;
		Slot->RequiredItemType = Layout.Value;
		Equipment->InstancedSlots.Add(Slot);
	}
	// Must follow the loop: the container equips nothing until its instanced slots are registered.
	Equipment->RegisterSlots();
	const auto Held = [Equipment] { return Equipment->GetContainerItems(); };
	// Two picks may give the same slot or an empty one, so the move operation also covers moves
	// that must be refused.
	const auto PickSlot = [&] { return Equipment->InstancedSlots[Random.RandRange(0, Equipment->InstancedSlots.Num() - 1)]; };
	RunSequence({
		{"add a new stack", [&] { Equipment->AddContainerItem(NewStack(Kinds)); }},
		{"add a loose stack", [&] { if (UContainerItemBase* Stack = PickLoose(Held())) { Equipment->AddContainerItem(Stack); } }},
		{"add a held stack again", [&] { if (UContainerItemBase* Stack = Pick(Held())) { EXPECT_FALSE(Equipment->AddContainerItem(Stack)); } }},
		{"remove", [&] { if (UContainerItemBase* Stack = Pick(Held())) { EXPECT_TRUE(Equipment->RemoveContainerItem(Stack)); } }},
		{"merge two", [&] { Equipment->MergeItem(Pick(Held()), Pick(Held())); }},
		{"split and add the piece", [&] { if (UContainerItemBase* Piece = SplitSome(Pick(Held()))) { Equipment->AddContainerItem(Piece); } }},
		{"move to a slot", [&] { Equipment->MoveToSlot(PickSlot(), PickSlot()); }},
		{"swap two", [&] { if (UContainerItemBase* Stack = Pick(Held())) { Stack->Swap(Pick(Held())); } }},
		{"drop units", [&] { DropSome(Pick(Held())); }},
	}, [Equipment] { return IsConsistentEquipment(Equipment); });
}
