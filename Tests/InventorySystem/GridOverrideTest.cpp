/*
 * Runs a grid subclass with its own walk and its own blocked cells, to show that the container's
 * adds, refill and moves go through those overrides and not through the default cell order. The
 * walk covers (0, 0), (2, 0) and so on up to (8, 0), and cells in BlockedCells refuse a stack. A
 * last test freezes the walk, where an add still has to come to an end.
 */
#include "InventoryInvariants.h"
#include "InventoryTestFixture.h"
#include "InventoryTestItems.h"

namespace
{
	/** A content grid that walks every second cell: its walk and its placement rule hold for every search, add and move. */
	class FGridOverrideTest : public FInventoryTest
	{
	protected:
		UContainerItemBase* NewStack(UItemData* ItemData)
		{
			Stacks.Add(MakeStack(ItemData, 1));
			return Stacks.Last();
		}

		static FVector2f CellOf(UGridItemsContainer* Grid, UContainerItemBase* Stack)
		{
			FVector2f Cell(-1.f, -1.f);
			Grid->FindContainerItemPosition(Stack, Cell);
			return Cell;
		}

		USparseGridItemsContainer* Grid = MakeContainer<USparseGridItemsContainer>();
		UItemData* Sword = MakeItemData(TEXT("Sword"));
		UItemData* Shield = MakeItemData(TEXT("Shield"));
		TArray<UContainerItemBase*> Stacks;
	};
}

TEST_F(FGridOverrideTest, AddsAndRefillFollowTheGridsOwnWalkAndPlacement)
{
	Grid->BlockedCells.Add({2, 0});
	UContainerItemBase* const A = NewStack(Sword);
	UContainerItemBase* const B = NewStack(Shield);
	UContainerItemBase* const C = NewStack(Sword);
	for (UContainerItemBase* Stack : {A, B, C})
	{
		EXPECT_TRUE(Grid->AddContainerItem(Stack));
		EXPECT_TRUE(IsConsistentGrid(Grid, Stacks));
	}
	EXPECT_EQ(CellOf(Grid, A), FVector2f(0, 0));
	EXPECT_EQ(CellOf(Grid, B), FVector2f(4, 0)) << "(1, 0) is not on the walk and (2, 0) is blocked";
	EXPECT_EQ(CellOf(Grid, C), FVector2f(6, 0));

	FVector2f Position(0.f, 0.f);
	EXPECT_TRUE(Grid->FindNextFreePosition(NewStack(Shield), Position));
	EXPECT_EQ(Position, FVector2f(2, 0)) << "the search walks the same cells";

	// With (2, 0) open again and A gone, Refill draws B and C from (4, 0) and (6, 0) to the first
	// two cells of the walk.
	Grid->BlockedCells.Reset();
	Grid->RemoveContainerItem(A);
	Grid->Refill();
	EXPECT_EQ(CellOf(Grid, B), FVector2f(0, 0));
	EXPECT_EQ(CellOf(Grid, C), FVector2f(2, 0));
	EXPECT_TRUE(IsConsistentGrid(Grid, Stacks));

	// The three swords take (4, 0), (6, 0) and (8, 0), which fills the five cells of the walk.
	Grid->AddContainerItem(NewStack(Sword));
	Grid->AddContainerItem(NewStack(Sword));
	Grid->AddContainerItem(NewStack(Sword));
	EXPECT_FALSE(Grid->AddContainerItem(NewStack(Shield))) << "the walk ends after (8, 0)";
	EXPECT_EQ(Grid->ItemsMap.Num(), 5);
}

TEST_F(FGridOverrideTest, AMoveToACellTheGridRefusesChangesNothing)
{
	UContainerItemBase* const Stack = NewStack(Sword);
	ASSERT_TRUE(Grid->AddContainerItem(Stack));
	Grid->BlockedCells.Add({3, 0});
	Log->WatchGrid(Grid);
	EXPECT_FALSE(Grid->MoveItem(Stack, {3, 0}));
	EXPECT_FALSE(Grid->MoveItemByPosition({0, 0}, {3, 0}));
	EXPECT_EQ(CellOf(Grid, Stack), FVector2f(0, 0));
	EXPECT_EQ(Log->Take(), TArray<FString>());

	// (5, 1) is not on the walk but is not blocked either: a move asks whether the cell accepts
	// the stack, not whether the walk would reach it.
	EXPECT_FALSE(Grid->MoveItem(Stack, {5, 1}));
	EXPECT_EQ(CellOf(Grid, Stack), FVector2f(5, 1));
	EXPECT_TRUE(IsConsistentGrid(Grid, Stacks));
}

TEST_F(FGridOverrideTest, AnAddEndsWhenTheWalkNeverMovesOn)
{
	Grid->bStuckWalk = true;
	Grid->BlockedCells.Add({0, 0});
	EXPECT_FALSE(Grid->AddContainerItem(NewStack(Sword))) << "the free cell refuses the stack and the walk stays there";
	EXPECT_TRUE(Grid->ItemsMap.IsEmpty());

	Grid->BlockedCells.Reset();
	// The first cell accepts the shield before a step is needed, so the stuck walk matters only to
	// the sword after it.
	ASSERT_TRUE(Grid->AddContainerItem(NewStack(Shield)));
	FVector2f Position(0.f, 0.f);
	EXPECT_FALSE(Grid->AddContainerItemFromPosition(NewStack(Sword), Position)) << "the cell holds a full stack and the walk stays there";
	EXPECT_EQ(Grid->ItemsMap.Num(), 1);
	EXPECT_TRUE(IsConsistentGrid(Grid, Stacks));
}
