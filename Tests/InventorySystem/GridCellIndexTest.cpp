/*
 * Checks a cell index against the map it mirrors: a table of pointers answers lookups for the
 * cells it covers and leaves others to the map. Add plays the grid's part, changing the map before
 * telling the index. The test follows the table's memory as one far stack, a filled square and
 * removals change what the map holds.
 */
#include "GridCellIndex.h"
#include "InventoryTestFixture.h"

namespace
{
	/** The index beside a cell map written as a grid writes it: the map first, then the index told. */
	class FGridCellIndexTest : public FInventoryTest
	{
	protected:
		void Add(const FGridCell& Cell, UContainerItemBase* Stack)
		{
			// Asked before the map is written, because afterwards the cell would be found in
			// either case.
			const bool bNewEntry = !Map.Contains(Cell.ToVector());
			Map.Add(Cell.ToVector(), Stack);
			Index.OnAdded(Cell, Stack, bNewEntry, Map);
		}

		FGridCellIndex::FCellMap Map;
		FGridCellIndex Index;
		UItemData* Sword = MakeItemData(TEXT("Sword"));
	};

	constexpr SIZE_T PointerSize = sizeof(UContainerItemBase*);
}

TEST_F(FGridCellIndexTest, TheTableGrowsOnlyAsFarAsTheHeldStacksPayFor)
{
	UContainerItemBase* const Far = MakeStack(Sword, 1);
	Add({1023, 1023}, Far);
	EXPECT_LE(Index.GetAllocatedSize(), 1024 * PointerSize) << "one far-off stack";
	UContainerItemBase* Found = nullptr;
	EXPECT_FALSE(Index.Find({1023, 1023}, Found)) << "left to the map";
	Index.Reset(Map);
	EXPECT_LE(Index.GetAllocatedSize(), 1024 * PointerSize);

	TArray<UContainerItemBase*> Stacks;
	for (int32 Y = 0; Y < 64; ++Y)
	{
		for (int32 X = 0; X < 64; ++X)
		{
			Stacks.Add(MakeStack(Sword, 1));
			Add({X, Y}, Stacks.Last());
		}
	}
	ASSERT_TRUE(Index.Find({63, 63}, Found)) << "a grid filled cell by cell is covered";
	EXPECT_EQ(Found, Stacks.Last());
	EXPECT_TRUE(Index.Find({5, 2}, Found) && Found == Stacks[2 * 64 + 5]);
	EXPECT_LE(Index.GetAllocatedSize(), 4 * SIZE_T(Map.Num()) * PointerSize);

	// Entry 0 is skipped so that the stack at (0, 0) stays; entry 65 maps back to (1, 1), where it
	// was added.
	for (int32 Entry = 1; Entry < Stacks.Num(); ++Entry)
	{
		const FGridCell Cell(Entry % 64, Entry / 64);
		Map.Remove(Cell.ToVector());
		Index.OnRemoved(Cell, Map);
	}
	EXPECT_LE(Index.GetAllocatedSize(), 4 * 1024 * PointerSize) << "given back as the stacks leave";
	EXPECT_EQ(Index.NumEntries(), 2) << "the first stack and the far-off one";
	EXPECT_TRUE(Index.Find({0, 0}, Found) && Found == Stacks[0]);
}
