/*
 * Checks the grid container in which one stack may cover several cells: the search for an origin,
 * the shape it occupies, and how moving, swapping, merging and refilling keep the cells and the
 * footprint records in agreement. A shape comes from the item definition as a size and an optional
 * form, a list of cells counted from the origin. Tests place stacks, compare the covered cells
 * with literal lists, and often end with IsConsistentTetris. That check receives the stacks
 * collected by MakeNamedStack, so stacks should be made through it. Positions are written as
 * column, then row.
 */
#include "InventoryInvariants.h"
#include "InventoryTestFixture.h"
#include "ListItemsContainer.h"
#include "Math/RandomStream.h"
#include "TetrisContainerSlotMetadata.h"
#include "TetrisItemsContainer.h"

#include <limits>

namespace
{
	class FTetrisContainerTest : public FInventoryTest
	{
	protected:
		// The direction decides which way the search walks first. Vertical goes along the columns
		// and then down a row; Horizontal goes down the rows and then to the next column. A limit
		// of 0 leaves that side open.
		UTetrisItemsContainer* MakeTetris(EGridContainerDirection Direction = EGridContainerDirection::Vertical, int32 MaxRows = 0, int32 MaxCollumns = 0)
		{
			UTetrisItemsContainer* const Tetris = MakeContainer<UTetrisItemsContainer>();
			Tetris->FillDirection = Direction;
			Tetris->MaxRows = MaxRows;
			Tetris->MaxCollumns = MaxCollumns;
			return Tetris;
		}

		UContainerItemBase* MakeNamedStack(UItemData* ItemData, const TCHAR* Name)
		{
			UContainerItemBase* const Stack = MakeStack(ItemData, 1);
			Log->Label(Stack, Name);
			Stacks.Add(Stack);
			return Stack;
		}

		/** The cells that hold the stack, by column and then row. */
		static TArray<FVector2f> CellsHolding(const UTetrisItemsContainer* Tetris, const UContainerItemBase* Stack)
		{
			// Sorted by column and then row, so callers can compare against a literal list
			// whatever order the cells were registered in.
			TArray<FVector2f> Result;
			for (const FPlacedStack& Placed : CellsOf(Tetris))
			{
				if (Placed.Stack == Stack)
				{
					Result.Add(Placed.Cell);
				}
			}
			Result.Sort([](const FVector2f& A, const FVector2f& B) { return A.X < B.X || (A.X == B.X && A.Y < B.Y); });
			return Result;
		}

		static FVector2f OriginOf(UTetrisItemsContainer* Tetris, UContainerItemBase* Stack)
		{
			// Stays at (-1, -1) when the stack is not found. Grid cells are not negative, so a
			// failed search cannot be mistaken for a real origin.
			FVector2f Origin(-1.f, -1.f);
			Tetris->FindContainerItemPosition(Stack, Origin);
			return Origin;
		}

		// Without a form, a shape covers its full rectangle: Bar takes one column and three rows.
		// Ell lists three cells of its 2 by 2 square and leaves (1, 0) open.
		UItemData* Unit = MakeShapedItemData(TEXT("Unit"), {1, 1});
		UItemData* Square = MakeShapedItemData(TEXT("Square"), {2, 2});
		UItemData* Bar = MakeShapedItemData(TEXT("Bar"), {1, 3});
		UItemData* Ell = MakeShapedItemData(TEXT("Ell"), {2, 2}, {{0, 0}, {0, 1}, {1, 1}});
		TArray<UContainerItemBase*> Stacks;
	};

	using FCellList = TArray<FVector2f>;
}

TEST_F(FTetrisContainerTest, AnItemCoversItsWholeFootprintAndTheSearchPassesCellsItDoesNotFit)
{
	UTetrisItemsContainer* const Tetris = MakeTetris();
	Log->WatchGrid(Tetris);
	UContainerItemBase* const First = MakeNamedStack(Square, TEXT("First"));
	UContainerItemBase* const Second = MakeNamedStack(Square, TEXT("Second"));
	ASSERT_TRUE(Tetris->AddContainerItem(First));
	ASSERT_TRUE(Tetris->AddContainerItem(Second)) << "two stacks of one kind never merge here";
	EXPECT_EQ(CellsHolding(Tetris, First), (FCellList{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
	EXPECT_EQ(CellsHolding(Tetris, Second), (FCellList{{2, 0}, {2, 1}, {3, 0}, {3, 1}}));
	// The grid notice comes before the general one, and there is one per stack, naming the origin,
	// not one for each of the four cells.
	EXPECT_EQ(Log->Take(), (TArray<FString>{"GridAdded 0,0", "Added First", "GridAdded 2,0", "Added Second"}));

	FTetrisContainerSlot Slot;
	// (1, 1) is an inner cell of First. The slot returned describes the whole stack and so reports
	// the origin (0, 0), not the cell asked for.
	ASSERT_TRUE(Tetris->GetSlotFromPosition({1, 1}, Slot));
	EXPECT_EQ(Slot.Position, FVector2f(0, 0));
	EXPECT_EQ(Slot.ContainerItem, First);
	EXPECT_EQ(Slot.SlotMetadata, UTetrisContainerSlotMetadata::FindMetadata(Square));
	EXPECT_FALSE(Tetris->GetSlotFromPosition({4, 0}, Slot));
	EXPECT_EQ(Tetris->GetContainerItems().Num(), 8) << "a stack is listed once per cell";
	EXPECT_TRUE(IsConsistentTetris(Tetris, Stacks));
}

TEST_F(FTetrisContainerTest, OnlyTheOriginIsHeldToTheBounds)
{
	// With 2 rows, the valid origin rows are 0 and 1. Small takes (0, 0), so the square starts at
	// (0, 1) and reaches into row 2, beyond the limit, which is accepted.
	UTetrisItemsContainer* const Tetris = MakeTetris(EGridContainerDirection::Horizontal, 2, 3);
	UContainerItemBase* const Small = MakeNamedStack(Unit, TEXT("Small"));
	UContainerItemBase* const Big = MakeNamedStack(Square, TEXT("Big"));
	ASSERT_TRUE(Tetris->AddContainerItem(Small));
	ASSERT_TRUE(Tetris->AddContainerItem(Big));
	EXPECT_EQ(OriginOf(Tetris, Big), FVector2f(0, 1));
	EXPECT_EQ(CellsHolding(Tetris, Big), (FCellList{{0, 1}, {0, 2}, {1, 1}, {1, 2}}));
	EXPECT_TRUE(IsConsistentTetris(Tetris, Stacks));

	// One row and two columns give two origins, (0, 0) and (1, 0). The bars take both and hang
	// down to row 2, hence 2 x 3 = 6 cells.
	UTetrisItemsContainer* const Full = MakeTetris(EGridContainerDirection::Vertical, 1, 2);
	ASSERT_TRUE(Full->AddContainerItem(MakeNamedStack(Bar, TEXT("Left"))));
	ASSERT_TRUE(Full->AddContainerItem(MakeNamedStack(Bar, TEXT("Right"))));
	EXPECT_FALSE(Full->AddContainerItem(MakeNamedStack(Unit, TEXT("None")))) << "no origin is left";
	EXPECT_EQ(Full->ItemsMap.Num(), 6);
}

TEST_F(FTetrisContainerTest, AnEllLeavesTheCellOutsideItsFormToOthers)
{
	UTetrisItemsContainer* const Tetris = MakeTetris();
	UContainerItemBase* const Corner = MakeNamedStack(Unit, TEXT("Corner"));
	UContainerItemBase* const Shape = MakeNamedStack(Ell, TEXT("Shape"));
	// With the Ell placed at (3, 3), this is the one cell of its square that its form leaves out.
	// A check of the full rectangle would refuse the placement.
	ASSERT_TRUE(Tetris->AddContainerItemToPosition(Corner, {4, 3}));
	FCellList Occupied;
	EXPECT_TRUE(Tetris->CanPlaceTo(UTetrisContainerSlotMetadata::FindMetadata(Ell), {0, 0}, {3, 3}, Occupied));
	EXPECT_TRUE(Occupied.IsEmpty());
	ASSERT_TRUE(Tetris->AddContainerItemToPosition(Shape, {3, 3}));
	EXPECT_EQ(CellsHolding(Tetris, Shape), (FCellList{{3, 3}, {3, 4}, {4, 4}}));
	EXPECT_TRUE(IsConsistentTetris(Tetris, Stacks));

	Log->WatchGrid(Tetris);
	EXPECT_TRUE(Tetris->RemoveContainerItem(Shape));
	EXPECT_EQ(CellsOf(Tetris), (TArray<FPlacedStack>{{{4, 3}, Corner}}));
	EXPECT_EQ(Log->Take(), (TArray<FString>{"GridRemoved 3,3", "Removed Shape"}));
	EXPECT_TRUE(IsConsistentTetris(Tetris, Stacks));
}

TEST_F(FTetrisContainerTest, CanPlaceToAppendsEveryTakenCellOfTheFootprintInColumnOrder)
{
	UTetrisItemsContainer* const Tetris = MakeTetris();
	// The units are placed in a different order from the expected result, which shows that the
	// list follows the walk over the footprint and not the order of adding.
	for (const FVector2f Cell : {FVector2f(1, 1), FVector2f(0, 1), FVector2f(1, 0)})
	{
		ASSERT_TRUE(Tetris->AddContainerItemToPosition(MakeNamedStack(Unit, TEXT("U")), Cell));
	}
	UTetrisContainerSlotMetadata* const SquareShape = UTetrisContainerSlotMetadata::FindMetadata(Square);
	// The entry put in beforehand must survive: results are appended, so a caller reusing a list
	// has to clear it.
	FCellList Occupied = {{9, 9}};
	EXPECT_FALSE(Tetris->CanPlaceTo(SquareShape, {0, 0}, {0, 0}, Occupied));
	EXPECT_EQ(Occupied, (FCellList{{9, 9}, {0, 1}, {1, 0}, {1, 1}}));

	FCellList Untouched = {{9, 9}};
	// The second argument is the footprint cell by which the shape is held, and the origin is the
	// target minus that cell: (0, 0) - (1, 0) = (-1, 0). Such a refusal reports no taken cells, so
	// an empty result list does not imply that the shape fits.
	EXPECT_FALSE(Tetris->CanPlaceTo(SquareShape, {1, 0}, {0, 0}, Untouched)) << "the origin would lie left of the grid";
	EXPECT_FALSE(Tetris->CanPlaceTo(nullptr, {0, 0}, {5, 5}, Untouched));
	EXPECT_FALSE(Tetris->CanPlaceTo(SquareShape, {0, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}, Untouched));
	EXPECT_EQ(Untouched, (FCellList{{9, 9}}));
	EXPECT_TRUE(Tetris->CanPlaceTo(SquareShape, {1, 1}, {6, 6}, Untouched)) << "held by its last cell, the square starts at (5, 5)";
}

TEST_F(FTetrisContainerTest, FootprintsWithoutAGridCellAreRefused)
{
	struct FCase
	{
		const char* What;
		FVector2f Size;
		TArray<FVector2f> Form;
	};
	// These sizes must be turned down before any walk over the cells. NaN fails ordinary
	// comparisons, infinity has no last cell, and 1e9 by 1e9 would mean 1e18 cells to visit.
	const FCase Cases[] = {
		{"an empty rectangle", {0, 2}, {}},
		{"a negative size", {-1, 1}, {}},
		{"a size that is no number", {std::numeric_limits<float>::quiet_NaN(), 1}, {}},
		{"a size too large to register", {1e9f, 1e9f}, {}},
		{"an infinite size", {std::numeric_limits<float>::infinity(), 1}, {}},
		{"a form whose first cell lies outside the size", {1, 1}, {{5, 5}}},
		{"a form of cells left of the origin", {2, 2}, {{-1, 0}}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UTetrisItemsContainer* const Tetris = MakeTetris();
		UContainerItemBase* const Stack = MakeNamedStack(MakeShapedItemData(TEXT("Odd"), Case.Size, Case.Form), TEXT("Odd"));
		// The query, the searching add and the add at a given position must agree on the refusal,
		// and none may leave a cell or a record behind.
		EXPECT_FALSE(Tetris->CanAddToPosition(Stack, {0, 0}));
		EXPECT_FALSE(Tetris->AddContainerItem(Stack));
		EXPECT_FALSE(Tetris->AddContainerItemToPosition(Stack, {3, 3}));
		EXPECT_TRUE(Tetris->ItemsMap.IsEmpty());
		FVector2f Position;
		EXPECT_FALSE(Tetris->FindContainerItemPosition(Stack, Position));
	}
	UTetrisItemsContainer* const Tetris = MakeTetris();
	EXPECT_FALSE(Tetris->AddContainerItem(MakeNamedStack(nullptr, TEXT("Kindless"))));
	UContainerItemBase* const Held = MakeNamedStack(Unit, TEXT("Held"));
	ASSERT_TRUE(Tetris->AddContainerItem(Held));
	// A stack already in the grid is refused by both ways of adding, so it cannot gain a second
	// footprint. Changing its place goes through the move calls.
	EXPECT_FALSE(Tetris->AddContainerItem(Held));
	EXPECT_FALSE(Tetris->AddContainerItemToPosition(Held, {5, 5}));
	EXPECT_EQ(Tetris->ItemsMap.Num(), 1);
}

TEST_F(FTetrisContainerTest, FormCellsLeftOfTheOriginAreIgnoredEverywhere)
{
	UTetrisItemsContainer* const Tetris = MakeTetris();
	// Placed at (1, 0), the form cell (-1, 0) would fall on (0, 0), where another unit sits.
	// Ignoring it lets the hook in with (1, 0) and (2, 1). Removal must ignore it as well, or it
	// would wipe out the neighbour.
	UContainerItemBase* const Hook = MakeNamedStack(MakeShapedItemData(TEXT("Hook"), {2, 2}, {{0, 0}, {-1, 0}, {1, 1}}), TEXT("Hook"));
	ASSERT_TRUE(Tetris->AddContainerItemToPosition(MakeNamedStack(Unit, TEXT("Left")), {0, 0}));
	ASSERT_TRUE(Tetris->AddContainerItemToPosition(Hook, {1, 0})) << "the cell at (0, 0) is not the hook's";
	EXPECT_EQ(CellsHolding(Tetris, Hook), (FCellList{{1, 0}, {2, 1}}));
	ASSERT_TRUE(Tetris->RemoveContainerItem(Hook));
	EXPECT_EQ(Tetris->ItemsMap.Num(), 1);
	EXPECT_TRUE(IsConsistentTetris(Tetris, Stacks));
}

TEST_F(FTetrisContainerTest, AFormWithoutItsOriginCellIsFoundThroughItsRecord)
{
	UTetrisItemsContainer* const Tetris = MakeTetris();
	// The single form cell is (1, 0), so the stack has its origin at (0, 0) but occupies only the
	// cell beside it. Looking for the stack at its origin cell would miss it.
	UContainerItemBase* const Hollow = MakeNamedStack(MakeShapedItemData(TEXT("Hollow"), {2, 1}, {{1, 0}}), TEXT("Hollow"));
	UContainerItemBase* const Filler = MakeNamedStack(Unit, TEXT("Filler"));
	ASSERT_TRUE(Tetris->AddContainerItem(Hollow));
	EXPECT_EQ(OriginOf(Tetris, Hollow), FVector2f(0, 0));
	EXPECT_EQ(CellsHolding(Tetris, Hollow), (FCellList{{1, 0}}));
	ASSERT_TRUE(Tetris->AddContainerItem(Filler));
	EXPECT_EQ(OriginOf(Tetris, Filler), FVector2f(0, 0)) << "the hollow's origin is a free cell";
	EXPECT_TRUE(IsConsistentTetris(Tetris, Stacks));

	// The false answer does not signal failure, as the move is carried out. The origin becomes (2,
	// 0) and the covered cell (3, 0). Clearing the old origin cell instead of the old footprint
	// would delete Filler.
	EXPECT_FALSE(Tetris->MoveItem(Hollow, {2, 0}));
	EXPECT_EQ(CellsHolding(Tetris, Hollow), (FCellList{{3, 0}}));
	EXPECT_EQ(Tetris->ItemsMap.FindRef({0, 0}), Filler) << "moving the hollow left the stack at its old origin alone";
	EXPECT_TRUE(IsConsistentTetris(Tetris, Stacks));

	Log->WatchGrid(Tetris);
	ASSERT_TRUE(Tetris->RemoveContainerItem(Hollow));
	EXPECT_EQ(CellsOf(Tetris), (TArray<FPlacedStack>{{{0, 0}, Filler}}));
	// The notice names the origin (2, 0), a cell that Hollow did not occupy. Listeners cannot
	// assume that the reported position held the stack.
	EXPECT_EQ(Log->Take(), (TArray<FString>{"GridRemoved 2,0", "Removed Hollow"}));
	EXPECT_TRUE(IsConsistentTetris(Tetris, Stacks));
}

TEST_F(FTetrisContainerTest, AMoveRegistersTheNewFootprintAndFreesTheOld)
{
	UTetrisItemsContainer* const Tetris = MakeTetris();
	UContainerItemBase* const Block = MakeNamedStack(Square, TEXT("Block"));
	ASSERT_TRUE(Tetris->AddContainerItem(Block));
	Log->WatchGrid(Tetris);

	// At (1, 0) the square would need (1, 0) and (1, 1), which it holds itself. MoveItem counts
	// its own cells as taken, unlike PlaceToCell further down.
	EXPECT_FALSE(Tetris->MoveItem(Block, {1, 0})) << "the new footprint overlaps the block's own";
	EXPECT_EQ(OriginOf(Tetris, Block), FVector2f(0, 0));
	EXPECT_EQ(Log->Take(), TArray<FString>());

	EXPECT_FALSE(Tetris->MoveItem(Block, {2, 0})) << "a plain move answers false";
	EXPECT_EQ(CellsHolding(Tetris, Block), (FCellList{{2, 0}, {2, 1}, {3, 0}, {3, 1}}));
	EXPECT_EQ(OriginOf(Tetris, Block), FVector2f(2, 0));
	// The new place is announced before the old one is given up. There is no "Removed Block",
	// because the stack does not leave the container.
	EXPECT_EQ(Log->Take(), (TArray<FString>{"GridAdded 2,0", "Added Block", "GridRemoved 0,0"}));

	EXPECT_FALSE(Tetris->MoveItemByPosition({3, 1}, {6, 0})) << "held by any of its cells";
	EXPECT_EQ(OriginOf(Tetris, Block), FVector2f(6, 0));
	// The removal notice repeats the cell passed by the caller, (3, 1), and not the old origin (2,
	// 0).
	EXPECT_EQ(Log->Take(), (TArray<FString>{"GridAdded 6,0", "Added Block", "GridRemoved 3,1"}));
	EXPECT_TRUE(IsConsistentTetris(Tetris, Stacks));
}

TEST_F(FTetrisContainerTest, ASwapGivesEachStackTheOthersFootprintOrNothing)
{
	UTetrisItemsContainer* const Tetris = MakeTetris();
	UContainerItemBase* const Small = MakeNamedStack(Unit, TEXT("Small"));
	UContainerItemBase* const Long = MakeNamedStack(Bar, TEXT("Long"));
	ASSERT_TRUE(Tetris->AddContainerItems({Small, Long}));
	ASSERT_EQ(OriginOf(Tetris, Long), FVector2f(1, 0));

	// The stacks keep their places and exchange what they hold. Small stays at (0, 0) but is now a
	// bar of three cells, while Long shrinks to (1, 0). The cell (1, 2) names Long through its
	// last cell.
	Tetris->SwapItemsPositions({0, 0}, {1, 2});
	EXPECT_EQ(Small->GetItemData(), Bar);
	EXPECT_EQ(CellsHolding(Tetris, Small), (FCellList{{0, 0}, {0, 1}, {0, 2}}));
	EXPECT_EQ(CellsHolding(Tetris, Long), (FCellList{{1, 0}}));
	EXPECT_TRUE(IsConsistentTetris(Tetris, Stacks));

	UContainerItemBase* const Blocker = MakeNamedStack(Unit, TEXT("Blocker"));
	// This cell became free when Long shrank. Swapping back would give Long the bar again, needing
	// (1, 1), so the whole exchange has to be dropped, for Small too.
	ASSERT_TRUE(Tetris->AddContainerItemToPosition(Blocker, {1, 1}));
	Log->Watch(Small);
	Log->Watch(Long);
	Tetris->SwapItemsPositions({0, 0}, {1, 0});
	EXPECT_EQ(Small->GetItemData(), Bar) << "the bar would not fit at (1, 0)";
	EXPECT_EQ(Long->GetItemData(), Unit);
	EXPECT_EQ(Log->Take(), TArray<FString>());
	EXPECT_TRUE(IsConsistentTetris(Tetris, Stacks));
}

TEST_F(FTetrisContainerTest, AnExchangeWithAnotherContainerTakesTheNewFootprintOrIsRefused)
{
	struct FCase
	{
		const char* What;
		bool bFromTheOtherSide;
		bool bBlocked;
	};
	const FCase Cases[] = {
		{"the held stack swaps, with room", false, false},
		{"the listed stack merges or swaps, with room", true, false},
		{"the held stack swaps, without room", false, true},
		{"the listed stack merges or swaps, without room", true, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UTetrisItemsContainer* const Tetris = MakeTetris();
		UContainerItemBase* const Held = MakeNamedStack(Unit, TEXT("Held"));
		ASSERT_TRUE(Tetris->AddContainerItem(Held));
		if (Case.bBlocked)
		{
			// Held sits at (0, 0), and the square it would receive needs (1, 1).
			ASSERT_TRUE(Tetris->AddContainerItemToPosition(MakeNamedStack(Unit, TEXT("Blocker")), {1, 1}));
		}
		UListItemsContainer* const List = MakeContainer<UListItemsContainer>();
		UContainerItemBase* const Listed = MakeNamedStack(Square, TEXT("Listed"));
		ASSERT_TRUE(List->AddContainerItem(Listed));

		// The two calls start from opposite sides. The kinds differ, so MergeOrSwap can only swap,
		// and the grid must be able to refuse even when the stack in the list starts the exchange.
		const bool bResult = Case.bFromTheOtherSide ? Listed->MergeOrSwap(Held) : Held->Swap(Listed);
		EXPECT_EQ(bResult, !Case.bBlocked);
		EXPECT_EQ(Held->GetItemData(), Case.bBlocked ? Unit : Square);
		EXPECT_EQ(Listed->GetItemData(), Case.bBlocked ? Square : Unit);
		EXPECT_TRUE(IsConsistentTetris(Tetris, Stacks));
		if (!Case.bBlocked)
		{
			EXPECT_EQ(CellsHolding(Tetris, Held), (FCellList{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
			// With the square at (0, 0), the first free origin is (2, 0). A record still
			// describing the old single cell would let this unit in at (1, 0).
			UContainerItemBase* const Next = MakeNamedStack(Unit, TEXT("Next"));
			ASSERT_TRUE(Tetris->AddContainerItem(Next));
			EXPECT_EQ(OriginOf(Tetris, Next), FVector2f(2, 0)) << "not under the square";
		}
		// The next row builds a new grid, so its consistency check must start from that row's
		// stacks alone.
		Stacks.Reset();
	}
}

TEST_F(FTetrisContainerTest, RefillPutsEachStackBackOnceInTheOrderOfItsFirstCell)
{
	UTetrisItemsContainer* const Tetris = MakeTetris(EGridContainerDirection::Vertical, 0, 3);
	UContainerItemBase* const First = MakeNamedStack(Unit, TEXT("First"));
	UContainerItemBase* const Block = MakeNamedStack(Square, TEXT("Block"));
	UContainerItemBase* const Last = MakeNamedStack(Unit, TEXT("Last"));
	// The positions deliberately disagree with the order of adding. Refill follows the latter:
	// First goes to (0, 0), Block fills columns 1 and 2 from (1, 0), and Last finds row 0 full and
	// lands on (0, 1).
	ASSERT_TRUE(Tetris->AddContainerItemToPosition(First, {2, 2}));
	ASSERT_TRUE(Tetris->AddContainerItemToPosition(Block, {0, 4}));
	ASSERT_TRUE(Tetris->AddContainerItemToPosition(Last, {1, 0}));
	Log->WatchGrid(Tetris);
	Tetris->Refill();
	EXPECT_EQ(OriginOf(Tetris, First), FVector2f(0, 0));
	EXPECT_EQ(OriginOf(Tetris, Block), FVector2f(1, 0));
	EXPECT_EQ(OriginOf(Tetris, Last), FVector2f(0, 1));
	EXPECT_EQ(Log->Take(), (TArray<FString>{"GridAdded 0,0", "Added First", "GridAdded 1,0", "Added Block", "GridAdded 0,1", "Added Last"}));
	EXPECT_TRUE(IsConsistentTetris(Tetris, Stacks));
}

TEST_F(FTetrisContainerTest, RefillThatCannotPlaceEveryStackChangesNothing)
{
	UTetrisItemsContainer* const Tetris = MakeTetris(EGridContainerDirection::Vertical, 1, 2);
	ASSERT_TRUE(Tetris->AddContainerItem(MakeNamedStack(Unit, TEXT("A"))));
	ASSERT_TRUE(Tetris->AddContainerItem(MakeNamedStack(Unit, TEXT("B"))));
	// Lowered after both units are in, which leaves one origin for two stacks. Refill must not
	// lose the one that no longer fits, so it keeps the old layout, including the cell now outside
	// the limit.
	Tetris->MaxCollumns = 1;
	const TArray<FPlacedStack> Before = CellsOf(Tetris);
	Log->WatchGrid(Tetris);
	Tetris->Refill();
	EXPECT_EQ(CellsOf(Tetris), Before);
	EXPECT_EQ(Log->Take(), TArray<FString>());
	EXPECT_TRUE(IsConsistentTetris(Tetris, Stacks));
}

TEST_F(FTetrisContainerTest, SortingPutsLargerFootprintsFirstAndStacksWithoutOneLast)
{
	UContainerItemBase* const Small = MakeNamedStack(Unit, TEXT("Small"));
	UContainerItemBase* const Large = MakeNamedStack(MakeShapedItemData(TEXT("Large"), {3, 3}), TEXT("Large"));
	UContainerItemBase* const Middle = MakeNamedStack(Square, TEXT("Middle"));
	TArray<UContainerItemBase*> Items = {Small, Large, Middle};
	UTetrisItemsContainer::SortItemsBySlotSize(Items);
	EXPECT_EQ(Items, (TArray<UContainerItemBase*>{Large, Middle, Small}));

	UContainerItemBase* const Kindless = MakeNamedStack(nullptr, TEXT("Kindless"));
	// The null and Kindless have no footprint. Odd does have one, though its width is NaN, so it
	// belongs with the sized stacks: 4 entries here and 60 below make 64, with 62 of them sized.
	TArray<UContainerItemBase*> Mixed = {nullptr, Small, Kindless, MakeNamedStack(MakeShapedItemData(TEXT("Odd"), {std::numeric_limits<float>::quiet_NaN(), 4}), TEXT("Odd"))};
	// A fixed seed gives the same sizes on every run, so a failure can be repeated.
	FRandomStream Random(7);
	for (int32 Index = 0; Index < 60; ++Index)
	{
		// Zero and negative sizes are mixed in, and each third height is infinite. The comparison
		// used for sorting has to stay consistent across such values.
		const FVector2f Size(float(Random.RandRange(-2, 6)), float(Random.RandRange(-2, 6)) + (Index % 3 == 0 ? std::numeric_limits<float>::infinity() : 0.f));
		Mixed.Add(MakeNamedStack(MakeShapedItemData(TEXT("Sized"), Size), TEXT("Sized")));
	}
	UTetrisItemsContainer::SortItemsBySlotSize(Mixed);
	ASSERT_EQ(Mixed.Num(), 64);
	EXPECT_TRUE((Mixed[62] == nullptr && Mixed[63] == Kindless) || (Mixed[62] == Kindless && Mixed[63] == nullptr)) << "the stacks without a footprint go last";
	for (int32 Earlier = 0; Earlier < 62; ++Earlier)
	{
		for (int32 Later = Earlier + 1; Later < 62; ++Later)
		{
			const FVector2f A = UTetrisContainerSlotMetadata::FindMetadata(Mixed[Earlier]->GetItemData())->Size;
			const FVector2f B = UTetrisContainerSlotMetadata::FindMetadata(Mixed[Later]->GetItemData())->Size;
			// Only a footprint larger in both directions must come first. Pairs such as 1 by 3 and
			// 3 by 1 may stand either way, and comparisons with NaN are false, so Odd passes at
			// any index.
			EXPECT_FALSE(B.X > A.X && B.Y > A.Y) << "a footprint larger in both sizes came later: " << Earlier << " " << Later;
		}
	}
}

TEST_F(FTetrisContainerTest, PlaceToCellMovesAFootprintButNeverOverAnotherStack)
{
	UTetrisItemsContainer* const Tetris = MakeTetris();
	UContainerItemBase* const Block = MakeNamedStack(Square, TEXT("Block"));
	UContainerItemBase* const Small = MakeNamedStack(Unit, TEXT("Small"));
	ASSERT_TRUE(Tetris->AddContainerItem(Block));
	ASSERT_TRUE(Tetris->AddContainerItemToPosition(Small, {5, 5}));
	Log->WatchGrid(Tetris);

	Tetris->PlaceToCell(Small, {0, 0}, {1, 1});
	EXPECT_EQ(OriginOf(Tetris, Small), FVector2f(5, 5)) << "the block's cell is not given away";
	EXPECT_EQ(CellsHolding(Tetris, Block), (FCellList{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));

	// Held by column 1 and dropped on column 3, the square starts at 3 - 1 = 2.
	Tetris->PlaceToCell(Block, {1, 0}, {3, 0});
	EXPECT_EQ(CellsHolding(Tetris, Block), (FCellList{{2, 0}, {2, 1}, {3, 0}, {3, 1}})) << "held by its second column";
	Tetris->PlaceToCell(Block, {0, 0}, {3, 0});
	EXPECT_EQ(OriginOf(Tetris, Block), FVector2f(3, 0)) << "a footprint may overlap the stack's own cells";
	EXPECT_EQ(Log->Take(), TArray<FString>()) << "registration raises nothing";
	EXPECT_TRUE(IsConsistentTetris(Tetris, Stacks));
}

TEST_F(FTetrisContainerTest, AFormWithoutItsOriginCellMergesWhereItsOriginMeetsItsKind)
{
	// The last argument limits a stack to 2 units, so the single units of First and Second fit
	// together exactly.
	UItemData* const Hollow = MakeShapedItemData(TEXT("Hollow"), {2, 1}, {{1, 0}}, 2);
	UTetrisItemsContainer* const Tetris = MakeTetris();
	UContainerItemBase* const First = MakeNamedStack(Hollow, TEXT("First"));
	UContainerItemBase* const Second = MakeNamedStack(Hollow, TEXT("Second"));
	ASSERT_TRUE(Tetris->AddContainerItem(First));
	// The origin (0, 0) is free but the footprint is not; at (1, 0) the first hollow has room and the footprint fits.
	EXPECT_TRUE(Tetris->AddContainerItem(Second));
	EXPECT_EQ(First->GetAmount(), 2);
	EXPECT_EQ(Second->GetAmount(), 0);
	EXPECT_EQ(CellsOf(Tetris), (TArray<FPlacedStack>{{{1, 0}, First}}));

	UContainerItemBase* const Third = MakeNamedStack(Hollow, TEXT("Third"));
	// At (0, 0) the form cell (1, 0) is taken, and at (1, 0) the stack met there is full. The next
	// origin, (2, 0), works because its form cell (3, 0) is free.
	ASSERT_TRUE(Tetris->AddContainerItem(Third)) << "the first hollow is full now: the search passes its cell";
	EXPECT_EQ(OriginOf(Tetris, Third), FVector2f(2, 0));
	EXPECT_EQ(CellsHolding(Tetris, Third), (FCellList{{3, 0}}));
	EXPECT_TRUE(IsConsistentTetris(Tetris, Stacks));
}

// The footprint records are keyed by the stacks: a copy's records must be keyed by its own copied stacks.
TEST_F(FTetrisContainerTest, ADuplicatedTetrisWorksOnItsCopiedStacks)
{
	UTetrisItemsContainer* const Tetris = MakeTetris();
	// Stacks created this way have the container as their outer, so DuplicateObject copies them
	// along with it.
	UContainerItemBase* const First = Tetris->CreateContainerItemFromData(Square);
	UContainerItemBase* const Second = Tetris->CreateContainerItemFromData(Square);
	ASSERT_TRUE(Tetris->AddContainerItem(First));
	ASSERT_TRUE(Tetris->AddContainerItem(Second));

	UTetrisItemsContainer* const Copy = DuplicateObject(Tetris, GetTransientPackage());
	FTetrisContainerSlot FirstSlot;
	ASSERT_TRUE(Copy->GetSlotFromPosition({1, 1}, FirstSlot));
	UContainerItemBase* const FirstCopy = FirstSlot.ContainerItem;
	ASSERT_NE(FirstCopy, nullptr);
	ASSERT_NE(FirstCopy, First) << "the stacks belong to the container, so they are copied with it";
	EXPECT_TRUE(IsConsistentTetris(Copy, {FirstCopy}));

	// Removal has to find the footprint under the copied stack. If the records still pointed at
	// the original stacks, the copy's cells would stay occupied.
	EXPECT_TRUE(Copy->RemoveContainerItem(FirstCopy));
	EXPECT_FALSE(Copy->GetSlotFromPosition({1, 1}, FirstSlot)) << "its whole footprint is free again";
	EXPECT_TRUE(Copy->AddContainerItem(MakeNamedStack(Square, TEXT("Third"))));
	EXPECT_EQ(CellsHolding(Tetris, First), (FCellList{{0, 0}, {0, 1}, {1, 0}, {1, 1}})) << "the original is untouched";
	EXPECT_TRUE(IsConsistentTetris(Tetris, {First, Second}));
}
