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
			UContainerItemBase* const* const Existing = Map.Find(Cell.ToVector());
			UContainerItemBase* const Replaced = Existing ? *Existing : nullptr;
			const bool bReplaces = Existing != nullptr;
			Map.Add(Cell.ToVector(), Stack);
			Index.OnAdded(Cell, Stack, bReplaces ? &Replaced : nullptr, Map);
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

	for (int32 Entry = 1; Entry < Stacks.Num(); ++Entry)
	{
		const FGridCell Cell(Entry % 64, Entry / 64);
		Map.Remove(Cell.ToVector());
		Index.OnRemoved(Cell, Stacks[Entry], Map);
	}
	EXPECT_LE(Index.GetAllocatedSize(), 4 * 1024 * PointerSize) << "given back as the stacks leave";
	EXPECT_TRUE(Index.Mirrors(Map));
}

TEST_F(FGridCellIndexTest, AWriteThatBypassedTheIndexShows)
{
	UContainerItemBase* const First = MakeStack(Sword, 1);
	UContainerItemBase* const Second = MakeStack(Sword, 1);
	Add({0, 0}, First);
	Add({1, 0}, Second);
	ASSERT_TRUE(Index.Mirrors(Map));

	struct FCase
	{
		const char* What;
		void (*Write)(FGridCellIndex::FCellMap& Map, UContainerItemBase* First, UContainerItemBase* Second);
	};
	const FCase Cases[] = {
		{"another stack in a cell", [](FGridCellIndex::FCellMap& M, UContainerItemBase*, UContainerItemBase* S) { M.Add({0, 0}, S); }},
		{"a stack moved, the count kept", [](FGridCellIndex::FCellMap& M, UContainerItemBase* F, UContainerItemBase*) { M.Remove({0, 0}); M.Add({4, 0}, F); }},
		{"the stacks exchanged", [](FGridCellIndex::FCellMap& M, UContainerItemBase* F, UContainerItemBase* S) { M.Add({0, 0}, S); M.Add({1, 0}, F); }},
		{"a stack more", [](FGridCellIndex::FCellMap& M, UContainerItemBase* F, UContainerItemBase*) { M.Add({9, 9}, F); }},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		FGridCellIndex::FCellMap Written = Map;
		Case.Write(Written, First, Second);
		EXPECT_FALSE(Index.Mirrors(Written));
	}
}
