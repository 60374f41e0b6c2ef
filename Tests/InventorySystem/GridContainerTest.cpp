/*
 * Drives a grid container through adding, merging, moving, swapping, refilling, removing and
 * default stacks, and checks the cells, amounts and event order that result. A test builds a grid
 * and stacks with the fixture's helpers, lets the grid change its cell map, then compares CellsOf
 * and the log's Take with literal expectations and often ends in IsConsistentGrid. Take empties
 * the log, so a call shows what happened since the one before. Later tests change the map behind
 * the grid's methods, by loading, duplicating or direct writes, and expect the grid to follow the
 * new cells.
 */
#include "GridItemsContainer.h"
#include "InventoryInvariants.h"
#include "InventoryTestFixture.h"

#include <limits>

namespace
{
	class FGridContainerTest : public FInventoryTest
	{
	protected:
		// MaxCollumns bounds X and MaxRows bounds Y; the defaults of 0 leave both directions open,
		// so a plain MakeGrid() has room for whatever a test adds.
		UGridItemsContainer* MakeGrid(EGridContainerDirection Direction = EGridContainerDirection::Vertical, int32 MaxRows = 0, int32 MaxCollumns = 0)
		{
			UGridItemsContainer* const Grid = MakeContainer<UGridItemsContainer>();
			Grid->FillDirection = Direction;
			Grid->MaxRows = MaxRows;
			Grid->MaxCollumns = MaxCollumns;
			return Grid;
		}

		// Keeps the named stacks in Stacks, also those that end up merged away or refused, so
		// IsConsistentGrid is given the stacks outside the grid along with those in it.
		UContainerItemBase* MakeNamedStack(UItemData* ItemData, int32 Amount, const TCHAR* Name)
		{
			UContainerItemBase* const Stack = MakeStack(ItemData, Amount);
			Log->Label(Stack, Name);
			Stacks.Add(Stack);
			return Stack;
		}

		// Potions stack up to 5 units, so they show merging; swords and shields fill a stack with
		// one unit and take a cell each.
		UItemData* Potion = MakeItemData(TEXT("Potion"), 5);
		UItemData* Sword = MakeItemData(TEXT("Sword"));
		UItemData* Shield = MakeItemData(TEXT("Shield"));
		TArray<UContainerItemBase*> Stacks;
	};

	using FCells = TArray<FPlacedStack>;
}

TEST_F(FGridContainerTest, StacksFillTheFreeCellsInFillOrder)
{
	UGridItemsContainer* const Endless = MakeGrid();
	UContainerItemBase* const A = MakeNamedStack(Sword, 1, TEXT("A"));
	UContainerItemBase* const B = MakeNamedStack(Shield, 1, TEXT("B"));
	UContainerItemBase* const C = MakeNamedStack(Potion, 1, TEXT("C"));
	for (UContainerItemBase* Stack : {A, B, C})
	{
		EXPECT_TRUE(Endless->AddContainerItem(Stack));
	}
	EXPECT_EQ(CellsOf(Endless), (FCells{{{0, 0}, A}, {{1, 0}, B}, {{2, 0}, C}}));
	EXPECT_TRUE(IsConsistentGrid(Endless, Stacks));

	// Horizontal filling advances Y before X, so the two-by-two grid fills (0, 0), (0, 1), (1, 0),
	// (1, 1).
	UGridItemsContainer* const Bounded = MakeGrid(EGridContainerDirection::Horizontal, 2, 2);
	Log->WatchGrid(Bounded);
	TArray<UContainerItemBase*> Four;
	for (int32 Index = 0; Index < 4; ++Index)
	{
		Four.Add(MakeNamedStack(MakeItemData(TEXT("Gem")), 1, TEXT("Gem")));
		EXPECT_TRUE(Bounded->AddContainerItem(Four.Last()));
	}
	EXPECT_EQ(CellsOf(Bounded), (FCells{{{0, 0}, Four[0]}, {{0, 1}, Four[1]}, {{1, 0}, Four[2]}, {{1, 1}, Four[3]}}));
	Log->Take();
	EXPECT_FALSE(Bounded->AddContainerItem(MakeNamedStack(Sword, 1, TEXT("Fifth"))));
	EXPECT_EQ(Bounded->ItemsMap.Num(), 4);
	EXPECT_EQ(Log->Take(), TArray<FString>());
}

TEST_F(FGridContainerTest, AddingMergesIntoStacksOfTheKindOnTheWay)
{
	UGridItemsContainer* const Grid = MakeGrid();
	Log->WatchGrid(Grid);
	UContainerItemBase* const Three = MakeNamedStack(Potion, 3, TEXT("Three"));
	UContainerItemBase* const Four = MakeNamedStack(Potion, 4, TEXT("Four"));
	Log->Watch(Three);
	Log->Watch(Four);
	ASSERT_TRUE(Grid->AddContainerItem(Three));
	ASSERT_TRUE(Grid->AddContainerItem(Four));
	EXPECT_EQ(Three->GetAmount(), 5);
	EXPECT_EQ(Four->GetAmount(), 2);
	EXPECT_EQ(CellsOf(Grid), (FCells{{{0, 0}, Three}, {{1, 0}, Four}}));
	// 3 + 4 exceeds the limit of 5, so two units go over to Three and Four keeps 2. The giving
	// stack reports its amount before the receiving one, and both merge events come before the
	// rest is placed at (1, 0).
	EXPECT_EQ(Log->Take(), (TArray<FString>{"GridAdded 0,0", "Added Three", "Amount Four 2", "Amount Three 5", "GridAdded 1,0", "Added Four"}));

	// The walk passes Three, which is full at 5, and reaches Four with 2 units. One is emptied
	// into it, so the add succeeds although One never enters the map.
	UContainerItemBase* const One = MakeNamedStack(Potion, 1, TEXT("One"));
	EXPECT_TRUE(Grid->AddContainerItem(One)) << "merged whole into the stack of two";
	EXPECT_EQ(Four->GetAmount(), 3);
	EXPECT_EQ(One->GetAmount(), 0);
	EXPECT_EQ(Grid->ItemsMap.Num(), 2);
	EXPECT_TRUE(IsConsistentGrid(Grid, Stacks));
}

TEST_F(FGridContainerTest, AddingSeveralCarriesThePositionFromStackToStack)
{
	UGridItemsContainer* const Grid = MakeGrid();
	UContainerItemBase* const First = MakeNamedStack(Potion, 3, TEXT("First"));
	UContainerItemBase* const Blade = MakeNamedStack(Sword, 1, TEXT("Blade"));
	UContainerItemBase* const Last = MakeNamedStack(Potion, 2, TEXT("Last"));
	// The three stacks share one running position. Blade moves it on to (1, 0), so Last continues
	// from there and does not return to (0, 0), where 3 + 2 would have fitted the limit of 5.
	EXPECT_TRUE(Grid->AddContainerItems({First, Blade, Last}));
	EXPECT_EQ(CellsOf(Grid), (FCells{{{0, 0}, First}, {{1, 0}, Blade}, {{2, 0}, Last}})) << "the last potion never saw the first";
	EXPECT_EQ(First->GetAmount(), 3);

	UGridItemsContainer* const Other = MakeGrid();
	Other->AddContainerItems({MakeNamedStack(Potion, 3, TEXT("P")), MakeNamedStack(Sword, 1, TEXT("S"))});
	UContainerItemBase* const Single = MakeNamedStack(Potion, 2, TEXT("Single"));
	EXPECT_TRUE(Other->AddContainerItem(Single));
	EXPECT_EQ(Single->GetAmount(), 0) << "a search of its own starts at the first cell";

	// One row and two columns give two cells. X and Y take them, Third finds none and the call
	// answers false, yet the two stacks already placed stay: a failed batch is not rolled back.
	UGridItemsContainer* const Pair = MakeGrid(EGridContainerDirection::Vertical, 1, 2);
	UContainerItemBase* const Third = MakeNamedStack(Shield, 1, TEXT("Third"));
	EXPECT_FALSE(Pair->AddContainerItems({MakeNamedStack(Sword, 1, TEXT("X")), MakeNamedStack(Shield, 1, TEXT("Y")), Third, MakeNamedStack(Potion, 1, TEXT("Z"))}));
	EXPECT_EQ(Pair->ItemsMap.Num(), 2);
}

TEST_F(FGridContainerTest, AStackIsNeverAddedTwice)
{
	UGridItemsContainer* const Grid = MakeGrid();
	UContainerItemBase* const Stack = MakeNamedStack(Potion, 2, TEXT("S"));
	ASSERT_TRUE(Grid->AddContainerItem(Stack));
	Log->WatchGrid(Grid);
	// Both this cell and (7, 0) are free in an unbounded grid, so the refusals below come from the
	// stack being held already or being null, not from the target.
	FVector2f Position(4.f, 0.f);
	EXPECT_FALSE(Grid->AddContainerItem(Stack));
	EXPECT_FALSE(Grid->AddContainerItemFromPosition(Stack, Position));
	EXPECT_FALSE(Grid->AddContainerItemToPosition(Stack, {7, 0}));
	EXPECT_FALSE(Grid->AddContainerItems({Stack}));
	EXPECT_FALSE(Grid->AddContainerItem(nullptr));
	EXPECT_FALSE(Grid->AddContainerItemToPosition(nullptr, {7, 0}));
	EXPECT_EQ(Stack->GetAmount(), 2);
	EXPECT_EQ(Grid->ItemsMap.Num(), 1);
	EXPECT_EQ(Log->Take(), TArray<FString>());
	EXPECT_TRUE(IsConsistentGrid(Grid, Stacks));
}

TEST_F(FGridContainerTest, MoveItemAnswersTrueOnlyWhenTheMovedStackEmptied)
{
	enum class ETarget : uint8
	{
		Free,
		OtherKind,
		KindWithRoom,
		KindWithoutRoom,
		OwnCell,
		OutOfBounds,
		NoNumber
	};
	struct FCase
	{
		const char* What;
		ETarget Target;
		bool bResult;
		FVector2f MovedEndsAt;
		int32 MovedAmount;
		TArray<FString> Events;
	};
	// M is 2 potions at (0, 0) and T, where there is one, lies at (3, 0). Exchanging with one
	// sword leaves M its cell with amount 1. Merging onto 1 potion gives T 3 and takes M out of
	// the grid, so its position stays (-1, -1). Merging onto 4 fills T to 5 and leaves M 1.
	const FCase Cases[] = {
		{"to a free cell", ETarget::Free, false, {3, 0}, 2, {"GridAdded 3,0", "Added M", "GridRemoved 0,0"}},
		{"onto another kind: contents exchanged", ETarget::OtherKind, false, {0, 0}, 1, {"Amount M 1", "Updated M", "Amount T 2", "Updated T"}},
		{"onto its kind with room for all", ETarget::KindWithRoom, false, {-1, -1}, 0,
			{"Amount M 0", "GridRemoved 0,0", "Removed M", "Amount T 3", "GridRemoved 0,0"}},
		{"onto its kind without room for all: placing merges, then the exchange merges again", ETarget::KindWithoutRoom, false, {0, 0}, 1,
			{"Amount M 1", "Amount T 5", "Amount M 1", "Amount T 5"}},
		{"to its own cell", ETarget::OwnCell, false, {0, 0}, 2, {}},
		{"out of the bounds", ETarget::OutOfBounds, false, {0, 0}, 2, {}},
		{"to a cell that is no number", ETarget::NoNumber, false, {0, 0}, 2, {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UGridItemsContainer* const Grid = MakeGrid(EGridContainerDirection::Vertical, 4, 4);
		UContainerItemBase* const Moved = MakeNamedStack(Potion, 2, TEXT("M"));
		ASSERT_TRUE(Grid->AddContainerItem(Moved));
		FVector2f To(3.f, 0.f);
		switch (Case.Target)
		{
			case ETarget::OtherKind: ASSERT_TRUE(Grid->AddContainerItemToPosition(MakeNamedStack(Sword, 1, TEXT("T")), To)); break;
			case ETarget::KindWithRoom: ASSERT_TRUE(Grid->AddContainerItemToPosition(MakeNamedStack(Potion, 1, TEXT("T")), To)); break;
			case ETarget::KindWithoutRoom: ASSERT_TRUE(Grid->AddContainerItemToPosition(MakeNamedStack(Potion, 4, TEXT("T")), To)); break;
			case ETarget::OwnCell: To = {0, 0}; break;
			case ETarget::OutOfBounds: To = {4, 0}; break;
			case ETarget::NoNumber: To = {std::numeric_limits<float>::quiet_NaN(), 0}; break;
			case ETarget::Free: break;
		}
		Log->WatchGrid(Grid);
		for (UContainerItemBase* Stack : Stacks)
		{
			Log->Watch(Stack);
		}
		EXPECT_EQ(Grid->MoveItem(Moved, To), Case.bResult);
		// The lookup leaves this value alone when the stack is not found, which is how a stack
		// emptied by merging is told from one with a cell.
		FVector2f Position(-1.f, -1.f);
		Grid->FindContainerItemPosition(Moved, Position);
		EXPECT_EQ(Position, Case.MovedEndsAt);
		EXPECT_EQ(Moved->GetAmount(), Case.MovedAmount);
		EXPECT_EQ(Log->Take(), Case.Events);
		EXPECT_TRUE(IsConsistentGrid(Grid, Stacks));
		// The next case builds a new grid, and these stacks must not be watched or checked against
		// it.
		Stacks.Reset();
	}
}

TEST_F(FGridContainerTest, MovingByPositionNeedsAStackAtTheCell)
{
	UGridItemsContainer* const Grid = MakeGrid();
	UContainerItemBase* const Stack = MakeNamedStack(Potion, 2, TEXT("S"));
	Grid->AddContainerItem(Stack);
	// Nothing lies at (5, 5), and Loose was never added; both calls fail for want of a held stack
	// even though (6, 6) is free.
	EXPECT_FALSE(Grid->MoveItemByPosition({5, 5}, {6, 6}));
	EXPECT_FALSE(Grid->MoveItem(MakeNamedStack(Potion, 1, TEXT("Loose")), {6, 6}));
	// This move does happen: a move to a free cell answers false too, so the position looked up
	// afterwards is the proof.
	EXPECT_FALSE(Grid->MoveItemByPosition({0, 0}, {2, 3}));
	FVector2f Position;
	ASSERT_TRUE(Grid->FindContainerItemPosition(Stack, Position));
	EXPECT_EQ(Position, FVector2f(2, 3));
	EXPECT_TRUE(IsConsistentGrid(Grid, Stacks));
}

TEST_F(FGridContainerTest, SwappingPositionsExchangesContentsWhileTheStacksKeepTheirCells)
{
	UGridItemsContainer* const Grid = MakeGrid();
	UContainerItemBase* const A = MakeNamedStack(Potion, 4, TEXT("A"));
	UContainerItemBase* const B = MakeNamedStack(Sword, 1, TEXT("B"));
	Grid->AddContainerItems({A, B});
	// The swap exchanges item data and amount between the two objects. A stays at (0, 0) but now
	// holds the sword, and B at (1, 0) holds the 4 potions, so a pointer to a stack keeps its cell
	// but not its contents.
	Grid->SwapItemsPositions({0, 0}, {1, 0});
	EXPECT_EQ(A->GetItemData(), Sword);
	EXPECT_EQ(B->GetItemData(), Potion);
	EXPECT_EQ(B->GetAmount(), 4);
	EXPECT_EQ(CellsOf(Grid), (FCells{{{0, 0}, A}, {{1, 0}, B}}));
	Grid->SwapItemsPositions({0, 0}, {9, 9});
	EXPECT_EQ(A->GetItemData(), Sword);
	EXPECT_TRUE(IsConsistentGrid(Grid, Stacks));
}

TEST_F(FGridContainerTest, RefillPacksTheStacksInTheMapsOrder)
{
	UGridItemsContainer* const Grid = MakeGrid();
	UContainerItemBase* const A = MakeNamedStack(Sword, 1, TEXT("A"));
	UContainerItemBase* const B = MakeNamedStack(Shield, 1, TEXT("B"));
	UContainerItemBase* const C = MakeNamedStack(Potion, 1, TEXT("C"));
	UContainerItemBase* const D = MakeNamedStack(Potion, 5, TEXT("D"));
	Grid->AddContainerItems({A, B, C});
	Grid->RemoveContainerItem(B);
	// D takes the map slot B left, so it comes before C although its cell lies further on.
	ASSERT_TRUE(Grid->AddContainerItemToPosition(D, {6, 0}));
	Log->WatchGrid(Grid);
	// Taking the stacks in map order places A at (0, 0), D at (1, 0) and C at (2, 0). Adds are
	// announced for all three, also for A and C, which end where they were, and no removal is
	// announced for the cell D leaves.
	Grid->Refill();
	EXPECT_EQ(CellsOf(Grid), (FCells{{{0, 0}, A}, {{1, 0}, D}, {{2, 0}, C}})) << "stacks of one kind are not merged";
	EXPECT_EQ(Log->Take(), (TArray<FString>{"GridAdded 0,0", "Added A", "GridAdded 1,0", "Added D", "GridAdded 2,0", "Added C"}));
	EXPECT_TRUE(IsConsistentGrid(Grid, Stacks));

	UGridItemsContainer* const Packed = MakeGrid();
	Packed->AddContainerItems({MakeNamedStack(Sword, 1, TEXT("X")), MakeNamedStack(Shield, 1, TEXT("Y")), MakeNamedStack(Potion, 1, TEXT("Z"))});
	Packed->RemoveContainerItemFromPosition({0, 0});
	Packed->Refill();
	EXPECT_EQ(Packed->ItemsMap.Num(), 2);
	EXPECT_TRUE(Packed->ItemsMap.Contains({0, 0}) && Packed->ItemsMap.Contains({1, 0}));
}

TEST_F(FGridContainerTest, RefillThatCannotPlaceEveryStackChangesNothing)
{
	UGridItemsContainer* const Grid = MakeGrid(EGridContainerDirection::Vertical, 1, 2);
	Grid->AddContainerItem(MakeNamedStack(Sword, 1, TEXT("A")));
	Grid->AddContainerItem(MakeNamedStack(Shield, 1, TEXT("B")));
	ASSERT_TRUE(Grid->AddContainerItemToPosition(MakeNamedStack(Potion, 1, TEXT("C")), {-3, 0})) << "negative cells are inside the bounds";
	// The fill walk offers (0, 0) and (1, 0), too few for three stacks, since the cell at -3 lies
	// before its start. Refill must therefore keep the old layout whole instead of dropping the
	// third stack.
	const FCells Before = CellsOf(Grid);
	Log->WatchGrid(Grid);
	Grid->Refill();
	EXPECT_EQ(CellsOf(Grid), Before);
	EXPECT_EQ(Log->Take(), TArray<FString>());
	EXPECT_TRUE(IsConsistentGrid(Grid, Stacks));
}

TEST_F(FGridContainerTest, RemovalAnnouncesTheCellThenTheStack)
{
	UGridItemsContainer* const Grid = MakeGrid();
	UContainerItemBase* const A = MakeNamedStack(Sword, 1, TEXT("A"));
	Grid->AddContainerItem(A);
	Log->WatchGrid(Grid);
	// RemovePositionFromMap announces the cell without asking whether it was occupied, while
	// RemoveContainerItemFromPosition stays silent when it finds no stack there.
	Grid->RemovePositionFromMap({4, 4});
	EXPECT_EQ(Log->Take(), (TArray<FString>{"GridRemoved 4,4"})) << "also for a cell that held nothing";
	Grid->RemoveContainerItemFromPosition({4, 4});
	EXPECT_FALSE(Grid->RemoveContainerItem(MakeNamedStack(Sword, 1, TEXT("Loose"))));
	EXPECT_EQ(Log->Take(), TArray<FString>());
	EXPECT_TRUE(Grid->RemoveContainerItem(A));
	EXPECT_EQ(Log->Take(), (TArray<FString>{"GridRemoved 0,0", "Removed A", "Empty"}));
	EXPECT_EQ(A->Container, Grid) << "a removed stack keeps naming its last container";
	EXPECT_TRUE(IsConsistentGrid(Grid, Stacks));
}

TEST_F(FGridContainerTest, DefaultStacksSpreadOverAsManyStacksAsTheirUnitsNeed)
{
	UGridItemsContainer* const Grid = MakeGrid();
	UContainerItemBase* const Big = MakeNamedStack(Potion, 12, TEXT("Big"));
	UContainerItemBase* const NoRoom = MakeNamedStack(MakeItemData(TEXT("Nothing"), 0), 3, TEXT("NoRoom"));
	UContainerItemBase* const Empty = MakeNamedStack(Sword, 0, TEXT("Empty"));
	UContainerItemBase* const Kindless = MakeNamedStack(nullptr, 2, TEXT("Kindless"));
	UContainerItemBase* const Blade = MakeNamedStack(Sword, 1, TEXT("Blade"));
	// Big splits by the limit of 5 into 5 + 5 + 2 and Blade gives one stack, four in all. The null
	// entry, the item that allows 0 per stack, the amount of 0 and the stack without item data add
	// nothing.
	PropertyValue<TArray<UContainerItemBase*>>(Grid, TEXT("DefaultContainerItems")) = {Big, nullptr, NoRoom, Empty, Kindless, Blade};
	Grid->InitDefaultItems();

	const TArray<UContainerItemBase*> Held = Grid->GetContainerItems();
	ASSERT_EQ(Held.Num(), 4);
	for (int32 Index = 0; Index < 3; ++Index)
	{
		EXPECT_EQ(Held[Index]->GetItemData(), Potion);
		EXPECT_EQ(Held[Index]->GetOuter(), Grid) << "copies of the default belong to the grid";
	}
	EXPECT_EQ(Held[0]->GetAmount(), 5);
	EXPECT_EQ(Held[1]->GetAmount(), 5);
	EXPECT_EQ(Held[2]->GetAmount(), 2);
	EXPECT_EQ(Held[3]->GetItemData(), Sword);
	EXPECT_EQ(CountUnits(Held).FindRef(Potion), 12);
	EXPECT_FALSE(Held.Contains(Big) || Held.Contains(Blade)) << "the defaults themselves stay out of the grid";
	TArray<UContainerItemBase*> Known = Stacks;
	Known.Append(Held);
	EXPECT_TRUE(IsConsistentGrid(Grid, Known));

	Grid->InitDefaultItems();
	EXPECT_EQ(CountUnits(Grid->GetContainerItems()).FindRef(Potion), 24) << "each call adds the defaults' units again";
}

TEST_F(FGridContainerTest, DefaultStacksAreNeverChangedByTheirAdds)
{
	// Two cells hold 5 + 5 potions. The remaining 2 and Blade find no room, which is the situation
	// where units taken from the defaults themselves would show.
	UGridItemsContainer* const Grid = MakeGrid(EGridContainerDirection::Vertical, 1, 2);
	UContainerItemBase* const Big = MakeNamedStack(Potion, 12, TEXT("Big"));
	UContainerItemBase* const Blade = MakeNamedStack(Sword, 1, TEXT("Blade"));
	Log->Watch(Big);
	Log->Watch(Blade);
	PropertyValue<TArray<UContainerItemBase*>>(Grid, TEXT("DefaultContainerItems")) = {Big, Blade};
	for (int32 Call = 0; Call < 2; ++Call)
	{
		SCOPED_TRACE(Call);
		Grid->InitDefaultItems();
		EXPECT_EQ(Big->GetAmount(), 12) << "the third stack of potions found no cell";
		EXPECT_EQ(Blade->GetAmount(), 1);
		EXPECT_EQ(Big->Container, nullptr);
		EXPECT_EQ(CountUnits(Grid->GetContainerItems()).FindRef(Potion), 10);
		for (UContainerItemBase* Copy : Grid->GetContainerItems())
		{
			// Changing the copies would show up in the log if they had taken over the listeners
			// bound to Big and Blade.
			Copy->SetAmount(4);
		}
		EXPECT_EQ(Log->Take(), TArray<FString>()) << "the copies do not tell the defaults' listeners";
		for (UContainerItemBase* Copy : Grid->GetContainerItems())
		{
			Grid->RemoveContainerItem(Copy);
		}
	}
}

TEST_F(FGridContainerTest, AHugeDefaultStackStopsAtABoundedNumberOfStacks)
{
	UGridItemsContainer* const Grid = MakeGrid();
	// At one sword per stack, MAX_int32 units would ask for over two billion stacks in an
	// unbounded grid; the call has to stop by itself at 1024 or fewer.
	PropertyValue<TArray<UContainerItemBase*>>(Grid, TEXT("DefaultContainerItems")) = {MakeStack(Sword, MAX_int32)};
	Grid->InitDefaultItems();
	EXPECT_GT(Grid->ItemsMap.Num(), 1);
	EXPECT_LE(Grid->ItemsMap.Num(), 1024);
}

TEST_F(FGridContainerTest, CellsAreFoundWhereverTheyLieAndInACopiedGrid)
{
	UGridItemsContainer* const Grid = MakeGrid();
	UContainerItemBase* const Far = MakeNamedStack(Sword, 1, TEXT("Far"));
	UContainerItemBase* const Near = MakeNamedStack(Shield, 1, TEXT("Near"));
	ASSERT_TRUE(Grid->AddContainerItemToPosition(Far, {5000, 0}));
	ASSERT_TRUE(Grid->AddContainerItemToPosition(Near, {-2, 0}));
	// Position goes in as the start of the search and comes back as the cell used. (4999, 0) is
	// free, so the sword is placed right there.
	FVector2f Position(4999.f, 0.f);
	ASSERT_TRUE(Grid->AddContainerItemFromPosition(MakeNamedStack(Sword, 1, TEXT("Next")), Position));
	EXPECT_EQ(Position, FVector2f(4999, 0));
	Position = FVector2f(-2.f, 0.f);
	ASSERT_TRUE(Grid->AddContainerItemFromPosition(MakeNamedStack(Shield, 1, TEXT("After")), Position));
	EXPECT_EQ(Position, FVector2f(-1, 0)) << "the full shield at (-2, 0) was passed";
	EXPECT_TRUE(IsConsistentGrid(Grid, Stacks));

	// A copy carries the cell map and the stacks in it, and searches it like the original.
	UGridItemsContainer* const Copy = DuplicateObject(Grid, GetTransientPackage());
	ASSERT_EQ(Copy->ItemsMap.Num(), 4);
	UContainerItemBase* const Added = MakeNamedStack(Sword, 1, TEXT("Added"));
	Position = FVector2f(4999.f, 0.f);
	// From 4999 the search passes Next there and Far at 5000, both full, and stops at 5001.
	ASSERT_TRUE(Copy->AddContainerItemFromPosition(Added, Position));
	EXPECT_EQ(Position, FVector2f(5001, 0));
}

namespace
{
	/**
	 * The steps run on a grid whose cell map came from outside: it holds Held at (0,0) and (1,0), the cells after them are
	 * free, and Gone were held before and are not any more. Each step is checked against the cell map.
	 */
	void ExpectGridWorksOn(UGridItemsContainer* Grid, UInventoryEventLog* Log, const TArray<UContainerItemBase*>& Held, const TArray<UContainerItemBase*>& Gone)
	{
		TArray<UContainerItemBase*> Known = Held;
		Known.Append(Gone);
		ASSERT_TRUE(IsConsistentGrid(Grid, Known));
		for (UContainerItemBase* Stack : Gone)
		{
			FVector2f Cell;
			EXPECT_FALSE(Grid->FindContainerItemPosition(Stack, Cell));
		}

		// Held[1] is full with its single unit, so a second stack of its kind cannot merge and
		// goes on to (2, 0), the first free cell. This relies on callers passing items that allow
		// one unit per stack.
		UContainerItemBase* const Added = Grid->CreateContainerItemFromData(Held[1]->GetItemData());
		Known.Add(Added);
		EXPECT_TRUE(Grid->AddContainerItem(Added));
		EXPECT_EQ(Grid->ItemsMap.FindRef({2, 0}), Added);
		EXPECT_TRUE(IsConsistentGrid(Grid, Known));

		// For a loaded grid, (3, 0) and (5, 0) held the stacks of Gone before the load. Placing
		// here and moving to (5, 0) below would go wrong if the grid still went by those old
		// cells.
		UContainerItemBase* const Placed = Grid->CreateContainerItemFromData(Held[1]->GetItemData());
		Known.Add(Placed);
		EXPECT_TRUE(Grid->AddContainerItemToPosition(Placed, {3, 0})) << "a free cell";
		EXPECT_TRUE(IsConsistentGrid(Grid, Known));

		EXPECT_FALSE(Grid->MoveItem(Held[0], {5, 0}));
		EXPECT_EQ(Grid->ItemsMap.FindRef({5, 0}), Held[0]);
		EXPECT_FALSE(Grid->ItemsMap.Contains({0, 0}));
		EXPECT_TRUE(IsConsistentGrid(Grid, Known));

		Log->WatchGrid(Grid);
		Log->Label(Held[1], TEXT("Second"));
		EXPECT_TRUE(Grid->RemoveContainerItem(Held[1]));
		Grid->RemoveContainerItemFromPosition({5, 0});
		EXPECT_EQ(Log->Take().Last(), FString(TEXT("Removed ")) + Held[0]->GetName());
		EXPECT_TRUE(IsConsistentGrid(Grid, Known));
		EXPECT_EQ(Grid->ItemsMap.Num(), 2);
	}
}

TEST_F(FGridContainerTest, ALoadedGridWorksOnTheCellsItLoaded)
{
	UGridItemsContainer* const Grid = MakeGrid();
	UContainerItemBase* const First = Grid->CreateContainerItemFromData(Sword);
	UContainerItemBase* const Second = Grid->CreateContainerItemFromData(Shield);
	Grid->AddContainerItems({First, Second});
	TArray<uint8> Saved;
	ASSERT_TRUE(UE::Serialization::SaveObjectToBytes(Grid, Saved));

	// Other stacks, as many as were saved, in the cells the load then frees.
	Grid->RemoveContainerItem(First);
	Grid->RemoveContainerItem(Second);
	// Two stacks are in the map before the load and two after it, so the number of entries alone
	// does not reveal that the cells changed.
	UContainerItemBase* const Third = Grid->CreateContainerItemFromData(Sword);
	UContainerItemBase* const Fourth = Grid->CreateContainerItemFromData(Shield);
	ASSERT_TRUE(Grid->AddContainerItemToPosition(Third, {3, 0}));
	ASSERT_TRUE(Grid->AddContainerItemToPosition(Fourth, {5, 0}));
	ASSERT_TRUE(UE::Serialization::LoadObjectFromBytes(Grid, Saved));
	ASSERT_EQ(CellsOf(Grid), (FCells{{{0, 0}, First}, {{1, 0}, Second}}));

	ExpectGridWorksOn(Grid, Log, {First, Second}, {Third, Fourth});
}

TEST_F(FGridContainerTest, ADuplicatedGridWorksOnItsCopiedStacks)
{
	UGridItemsContainer* const Grid = MakeGrid();
	UContainerItemBase* const First = Grid->CreateContainerItemFromData(Sword);
	UContainerItemBase* const Second = Grid->CreateContainerItemFromData(Shield);
	Grid->AddContainerItems({First, Second});

	UGridItemsContainer* const Copy = DuplicateObject(Grid, GetTransientPackage());
	UContainerItemBase* const FirstCopy = Copy->ItemsMap.FindRef({0, 0});
	UContainerItemBase* const SecondCopy = Copy->ItemsMap.FindRef({1, 0});
	ASSERT_TRUE(FirstCopy && SecondCopy);
	ASSERT_NE(FirstCopy, First) << "the stacks belong to the grid, so they are copied with it";
	// The originals are passed as gone: the copy must not find them, although they still lie in
	// the source grid at the same cells.
	ExpectGridWorksOn(Copy, Log, {FirstCopy, SecondCopy}, {First, Second});
	EXPECT_EQ(CellsOf(Grid), (FCells{{{0, 0}, First}, {{1, 0}, Second}})) << "the original is untouched";
	EXPECT_TRUE(IsConsistentGrid(Grid, {First, Second}));
}

TEST_F(FGridContainerTest, CellsWrittenIntoTheMapDirectlyAreTheOnesTheGridUses)
{
	UGridItemsContainer* const Grid = MakeGrid();
	UContainerItemBase* const Moved = MakeNamedStack(Sword, 1, TEXT("Moved"));
	UContainerItemBase* const Kept = MakeNamedStack(Shield, 1, TEXT("Kept"));
	Grid->AddContainerItems({Moved, Kept});
	// These two writes move the stack from (0, 0) to (4, 0) without calling a grid method, so the
	// grid gets no notice of it.
	Grid->ItemsMap.Remove({0, 0});
	Grid->ItemsMap.Add({4, 0}, Moved);

	UContainerItemBase* const Added = MakeNamedStack(Sword, 1, TEXT("Added"));
	EXPECT_TRUE(Grid->AddContainerItemToPosition(Added, {0, 0})) << "the cell the write freed";
	Log->WatchGrid(Grid);
	Grid->RemoveContainerItemFromPosition({4, 0});
	EXPECT_EQ(Log->Take(), (TArray<FString>{"GridRemoved 4,0", "Removed Moved"}));
	EXPECT_TRUE(IsConsistentGrid(Grid, Stacks));

	// Adding under an existing key replaces the value, so Kept drops out of the map and (1, 0)
	// holds Moved instead.
	Grid->ItemsMap.Add({1, 0}, Moved);
	EXPECT_TRUE(Grid->RemoveContainerItem(Moved)) << "the stack written over another one's cell";
	EXPECT_TRUE(Grid->AddContainerItemToPosition(MakeNamedStack(Shield, 1, TEXT("Last")), {1, 0}));
	EXPECT_TRUE(IsConsistentGrid(Grid, Stacks));
	EXPECT_EQ(Grid->ItemsMap.Num(), 2);
}
