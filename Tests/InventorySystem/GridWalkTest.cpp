/*
 * Tests how the grid steps from cell to cell and which positions it accepts as cells at all.
 * MoveToFillDirection advances a position in place and answers false where the walk ends; an add
 * that searches from a position must likewise come to an end, even from a start that is no valid
 * cell. The cases therefore cover bounds in either direction, not-a-number, infinite, fractional
 * and very large coordinates, and negative zero as a map key.
 */
#include "GridItemsContainer.h"
#include "InventoryTestFixture.h"

#include <cmath>
#include <limits>

namespace
{
	class FGridWalkTest : public FInventoryTest
	{
	protected:
		UGridItemsContainer* MakeGrid(EGridContainerDirection Direction, int32 MaxRows, int32 MaxCollumns)
		{
			UGridItemsContainer* const Grid = MakeContainer<UGridItemsContainer>();
			Grid->FillDirection = Direction;
			Grid->MaxRows = MaxRows;
			Grid->MaxCollumns = MaxCollumns;
			return Grid;
		}

		UItemData* Potion = MakeItemData(TEXT("Potion"), 5);
	};

	constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
	constexpr float Infinity = std::numeric_limits<float>::infinity();
	/** 2^23: the grid counts cells no further, so that whole numbers stay exact with footprints added. */
	constexpr float MaxCoordinate = 8388608.f;
}

TEST_F(FGridWalkTest, WalkStepsInFillOrderAndEndsPastTheLastCellOfABoundedGrid)
{
	using EDir = EGridContainerDirection;
	struct FCase
	{
		const char* What;
		EDir Direction;
		int32 MaxRows;
		int32 MaxCollumns;
		// The most steps to try; it cuts off the walks that have no end.
		int32 Steps;
		TArray<FVector2f> Visited;
		bool bEnded;
		FVector2f End;
	};
	// Vertical filling advances X first: with two columns it goes (0, 0), (1, 0), (0, 1), (1, 1),
	// and the next step fails at (2, 1). Position thus ends one past the last cell, not on it.
	const FCase Cases[] = {
		{"horizontal, bounded", EDir::Horizontal, 2, 2, 9, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, true, {1, 2}},
		{"vertical, bounded", EDir::Vertical, 2, 2, 9, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, true, {2, 1}},
		{"vertical, one column", EDir::Vertical, 2, 1, 9, {{0, 0}, {0, 1}}, true, {1, 1}},
		{"unbounded along the walk: never wraps", EDir::Vertical, 2, 0, 3, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, false, {3, 0}},
		{"only the walk bounded: rows without end", EDir::Horizontal, 2, 0, 5, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}, false, {2, 1}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UGridItemsContainer* const Grid = MakeGrid(Case.Direction, Case.MaxRows, Case.MaxCollumns);
		FVector2f Position(0.f, 0.f);
		TArray<FVector2f> Visited = {Position};
		bool bEnded = false;
		for (int32 Step = 0; Step < Case.Steps && !bEnded; ++Step)
		{
			bEnded = !Grid->MoveToFillDirection(Position);
			if (!bEnded)
			{
				Visited.Add(Position);
			}
		}
		EXPECT_EQ(Visited, Case.Visited);
		EXPECT_EQ(bEnded, Case.bEnded);
		EXPECT_EQ(Position, Case.End);
	}
}

TEST_F(FGridWalkTest, BoundsRefuseWhatLiesPastThemAndWhatIsNoCell)
{
	// Three rows allow Y up to 2 and four columns allow X up to 3. The bounds do not cut off
	// negative cells, so (-1, -1) is valid, while -2 * 2^23 lies outside the range the grid
	// counts.
	UGridItemsContainer* const Grid = MakeGrid(EGridContainerDirection::Vertical, 3, 4);
	struct FCase
	{
		FVector2f Position;
		bool bValid;
	};
	const FCase Cases[] = {
		{{0, 0}, true},
		{{-1, -1}, true},
		{{3, 2}, true},
		{{4, 0}, false},
		{{0, 3}, false},
		{{NaN, 0}, false},
		{{0.5f, 1}, false},
		{{0, -Infinity}, false},
		{{-2 * MaxCoordinate, 0}, false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Grid->IsPositionValid(Case.Position), Case.bValid) << Case.Position.X << ", " << Case.Position.Y;
		EXPECT_EQ(Grid->CanAddToPosition(nullptr, Case.Position), Case.bValid) << "the cell is all the grid looks at";
	}
	EXPECT_TRUE(MakeGrid(EGridContainerDirection::Vertical, 0, 0)->IsPositionValid({1000, 1000}));
}

TEST_F(FGridWalkTest, SearchesThatCouldNeverEndAreRefusedOrStopped)
{
	struct FCase
	{
		const char* What;
		EGridContainerDirection Direction;
		int32 MaxRows;
		int32 MaxCollumns;
		FVector2f Start;
	};
	// In the first two cases the walk runs along a line outside the bound and has no end to reach.
	// At 3e7, floats are 2 apart, so adding 1 may leave the position unchanged and the search
	// would stand still.
	const FCase Cases[] = {
		{"a start on a row past the bounds, walking an endless row", EGridContainerDirection::Vertical, 2, 0, {0, 5}},
		{"a start in a column past the bounds, walking endless columns", EGridContainerDirection::Horizontal, 0, 2, {5, 0}},
		{"a start that is no number", EGridContainerDirection::Vertical, 0, 0, {NaN, 0}},
		{"an infinite start", EGridContainerDirection::Vertical, 0, 0, {Infinity, 0}},
		{"a start past what a float counts exactly", EGridContainerDirection::Vertical, 0, 0, {3e7f, 0}},
		{"a start between cells", EGridContainerDirection::Vertical, 0, 0, {0.5f, 0}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UGridItemsContainer* const Grid = MakeGrid(Case.Direction, Case.MaxRows, Case.MaxCollumns);
		FVector2f Position = Case.Start;
		EXPECT_FALSE(Grid->AddContainerItemFromPosition(MakeStack(Potion, 1), Position));
		EXPECT_TRUE(Grid->ItemsMap.IsEmpty());
	}

	UGridItemsContainer* const Endless = MakeGrid(EGridContainerDirection::Vertical, 0, 0);
	// The limit itself still counts as a cell: the step from 8388607 to 8388608 succeeds and the
	// one after it fails.
	FVector2f Near(MaxCoordinate - 1.f, 7.f);
	EXPECT_TRUE(Endless->MoveToFillDirection(Near));
	EXPECT_EQ(Near, FVector2f(MaxCoordinate, 7.f));
	EXPECT_FALSE(Endless->MoveToFillDirection(Near)) << "the walk ends where the grid stops counting cells";
	FVector2f NotANumber(NaN, 0.f);
	EXPECT_FALSE(Endless->MoveToFillDirection(NotANumber));
}

TEST_F(FGridWalkTest, NegativeZeroIsTheCellZero)
{
	UGridItemsContainer* const Grid = MakeGrid(EGridContainerDirection::Vertical, 0, 0);
	// Five potions fill the stack, so the potion added later cannot merge and has to move on.
	UContainerItemBase* const Stack = MakeStack(Potion, 5);
	ASSERT_TRUE(Grid->AddContainerItemToPosition(Stack, FVector2f(-0.f, -0.f)));
	FVector2f Position;
	ASSERT_TRUE(Grid->FindContainerItemPosition(Stack, Position));
	EXPECT_FALSE(std::signbit(Position.X) || std::signbit(Position.Y)) << "keys differing only in the sign of zero would hash apart";
	EXPECT_EQ(Grid->ItemsMap.FindRef(FVector2f(0.f, 0.f)), Stack);

	// Start compares equal to (0, 0), so the search must recognise the full stack there and put
	// the new potion in another cell.
	FVector2f Start(-0.f, 0.f);
	EXPECT_TRUE(Grid->AddContainerItemFromPosition(MakeStack(Potion, 1), Start));
	EXPECT_EQ(Grid->ItemsMap.Num(), 2) << "the search passed the full stack at the same cell";
	Grid->RemoveContainerItemFromPosition(FVector2f(0.f, -0.f));
	EXPECT_FALSE(Grid->FindContainerItemPosition(Stack, Position));
}
