/*
 * Checks that TMap and TSet iterate in slot order: a new key takes the most recently freed hole or
 * else goes at the end, and a replaced key stays where it was. Fixed steps spell out the expected
 * order, and a long pseudo-random run compares the map after each step with a small slot model for
 * order and with std::map for contents. Further tests cover removal during iteration, sorting,
 * queries, equality, set algebra and growth.
 */
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Containers/UnrealString.h"
#include "CoreTestPrinters.h"
#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

namespace
{
	TArray<int32> KeysInOrder(const TMap<int32, int32>& Map)
	{
		TArray<int32> Keys;
		for (const TPair<int32, int32>& Pair : Map)
		{
			Keys.Add(Pair.Key);
		}
		return Keys;
	}

	/** The slot model the engine's containers follow: holes are refilled latest-freed first, else append. */
	class FSlotModel
	{
	public:
		// Scans for the key first, since a key already present must keep its slot and use up no
		// hole. An empty optional never equals an int32, so holes cannot match.
		void Add(int32 Key)
		{
			for (std::optional<int32>& Slot : Slots)
			{
				if (Slot == Key)
				{
					return;
				}
			}
			if (!FreeSlots.empty())
			{
				Slots[FreeSlots.back()] = Key;
				FreeSlots.pop_back();
			}
			else
			{
				Slots.push_back(Key);
			}
		}
		// An absent key changes nothing. Add lets no key in twice, so at most one slot matches and
		// its index goes on the free list once.
		void Remove(int32 Key)
		{
			for (size_t Index = 0; Index < Slots.size(); ++Index)
			{
				if (Slots[Index] == Key)
				{
					Slots[Index].reset();
					FreeSlots.push_back(Index);
				}
			}
		}
		TArray<int32> Order() const
		{
			TArray<int32> Keys;
			for (const std::optional<int32>& Slot : Slots)
			{
				if (Slot)
				{
					Keys.Add(*Slot);
				}
			}
			return Keys;
		}

	private:
		std::vector<std::optional<int32>> Slots;
		// Used as a stack of indices into Slots: the back is the latest hole. Each index here
		// refers to an empty slot.
		std::vector<size_t> FreeSlots;
	};

	/** Every iterated pair is found by key with the same value, and the iteration count matches Num. */
	void ExpectConsistent(const TMap<int32, int32>& Map, const std::map<int32, int32>& Expected)
	{
		int32 Count = 0;
		for (const TPair<int32, int32>& Pair : Map)
		{
			++Count;
			const int32* Found = Map.Find(Pair.Key);
			ASSERT_NE(Found, nullptr);
			// Compares addresses, not values, so lookup and iteration must reach the very same
			// stored element.
			ASSERT_EQ(Found, &Pair.Value);
		}
		ASSERT_EQ(Count, Map.Num());
		ASSERT_EQ(Map.Num(), static_cast<int32>(Expected.size()));
		for (const auto& [Key, Value] : Expected)
		{
			ASSERT_TRUE(Map.Contains(Key));
			ASSERT_EQ(Map.FindChecked(Key), Value);
		}
	}
}

TEST(MapSetOrderTest, OrderFollowsSlotsThroughAddsReplacementsAndRemovals)
{
	struct FStep
	{
		char Operation;  // '+' add (or replace), '-' remove
		int32 Key;
		TArray<int32> ExpectedOrder;
	};
	const FStep Steps[] = {
		{'+', 1, {1}},
		{'+', 2, {1, 2}},
		{'+', 3, {1, 2, 3}},
		{'+', 2, {1, 2, 3}},           // replacement stays in its slot
		{'-', 1, {2, 3}},              // hole at slot 0
		{'-', 3, {2}},                 // hole at slot 2, freed last
		{'+', 4, {2, 4}},              // reuses slot 2
		{'+', 5, {5, 2, 4}},           // then slot 0
		{'+', 6, {5, 2, 4, 6}},        // no holes: append
		{'-', 6, {5, 2, 4}},
		{'+', 7, {5, 2, 4, 7}},        // the hole at the end is reused
	};
	TMap<int32, int32> Map;
	TSet<int32> Set;
	for (const FStep& Step : Steps)
	{
		if (Step.Operation == '+')
		{
			Map.Add(Step.Key, Step.Key * 10);
			Set.Add(Step.Key);
		}
		else
		{
			EXPECT_EQ(Map.Remove(Step.Key), 1);
			EXPECT_EQ(Set.Remove(Step.Key), 1);
		}
		EXPECT_EQ(KeysInOrder(Map), Step.ExpectedOrder) << Step.Operation << Step.Key;
		EXPECT_EQ(Set.Array(), Step.ExpectedOrder) << Step.Operation << Step.Key;
	}

	// After Empty and Reset the containers must start again from slot 0; a leftover free list
	// could put 8 ahead of 9.
	Map.Empty();
	Set.Reset();
	Map.Add(9, 0);
	Map.Add(8, 0);
	Set.Add(9);
	Set.Add(8);
	EXPECT_EQ(KeysInOrder(Map), (TArray<int32>{9, 8}));
	EXPECT_EQ(Set.Array(), (TArray<int32>{9, 8}));
}

TEST(MapSetOrderTest, RandomSequenceMatchesTheSlotModelAtEveryStep)
{
	TMap<int32, int32> Map;
	FSlotModel Model;
	std::map<int32, int32> Expected;
	uint32 State = 7u;
	for (int32 Step = 0; Step < 3000; ++Step)
	{
		// A linear congruential step; uint32 wraps by definition, so the sequence is the same on
		// each run. The key comes from bits above the low eight, as the low bits of such a
		// generator repeat quickly.
		State = State * 1664525u + 1013904223u;
		const int32 Key = static_cast<int32>((State >> 8) % 200u);
		// The top four bits give 0 to 15, so about 9 steps in 16 add and the rest remove, which
		// keeps both hits and misses frequent among the 200 keys.
		if ((State >> 28) < 9)
		{
			Map.Add(Key, Step);
			Model.Add(Key);
			Expected[Key] = Step;
		}
		else
		{
			EXPECT_EQ(Map.Remove(Key), static_cast<int32>(Expected.erase(Key)));
			Model.Remove(Key);
		}
		ASSERT_EQ(KeysInOrder(Map), Model.Order()) << "step " << Step;
		ExpectConsistent(Map, Expected);
	}
}

TEST(MapSetOrderTest, ReplacingAKeyKeepsTheSlotButTakesTheNewKey)
{
	TMap<FString, int32> Map;
	Map.Add(TEXT("Sword"), 1);
	Map.Add(TEXT("Shield"), 2);
	// FString keys match without regard to case, so this replaces the first pair: key text and
	// value both change, and the count stays 2.
	Map.Add(TEXT("SWORD"), 3);
	ASSERT_EQ(Map.Num(), 2);
	auto It = Map.CreateConstIterator();
	EXPECT_TRUE(It.Key().Equals(TEXT("SWORD"), ESearchCase::CaseSensitive));
	EXPECT_EQ(It.Value(), 3);

	TSet<FString> Set;
	bool bAlreadyInSet = true;
	const FSetElementId First = Set.Add(TEXT("a"), &bAlreadyInSet);
	EXPECT_FALSE(bAlreadyInSet);
	EXPECT_EQ(Set.Add(TEXT("A"), &bAlreadyInSet), First);
	EXPECT_TRUE(bAlreadyInSet);
	EXPECT_TRUE(Set[First].Equals(TEXT("A"), ESearchCase::CaseSensitive));
}

TEST(MapSetOrderTest, RemoveCurrentDuringIterationVisitsEveryElementOnce)
{
	TMap<int32, int32> Map;
	for (int32 Key = 0; Key < 10; ++Key)
	{
		Map.Add(Key, Key);
	}
	TArray<int32> Visited;
	for (auto It = Map.CreateIterator(); It; ++It)
	{
		Visited.Add(It->Key);
		if (It.Key() % 3 == 0)
		{
			// Frees slots 0, 3, 6 and 9 in that order while the iterator stays usable for the next
			// ++It.
			It.RemoveCurrent();
		}
	}
	EXPECT_EQ(Visited, (TArray<int32>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
	EXPECT_EQ(KeysInOrder(Map), (TArray<int32>{1, 2, 4, 5, 7, 8}));
	// The holes are refilled latest-freed first: 9, then 6.
	Map.Add(20, 0);
	Map.Add(21, 0);
	EXPECT_EQ(KeysInOrder(Map), (TArray<int32>{1, 2, 4, 5, 21, 7, 8, 20}));

	TSet<int32> Set{1, 2, 3, 4};
	for (auto It = Set.CreateIterator(); It; ++It)
	{
		if (*It % 2 == 1)
		{
			It.RemoveCurrent();
		}
	}
	EXPECT_EQ(Set.Array(), (TArray<int32>{2, 4}));
}

TEST(MapSetOrderTest, SortingCompactsIntoSortedSlots)
{
	TMap<int32, FString> Map;
	Map.Add(3, TEXT("c"));
	Map.Add(1, TEXT("z"));
	Map.Add(2, TEXT("a"));
	Map.Remove(1);
	Map.Add(0, TEXT("m"));

	// By now the slots hold 3, 0, 2, because 0 took the hole left by 1.
	Map.KeySort(TLess<int32>());
	TArray<int32> Keys;
	Map.GenerateKeyArray(Keys);
	EXPECT_EQ(Keys, (TArray<int32>{0, 2, 3}));

	// Values are a for 2, c for 3 and m for 0, hence the order 2, 3, 0.
	Map.ValueSort([](const FString& A, const FString& B) { return A < B; });
	Map.GetKeys(Keys);
	EXPECT_EQ(Keys, (TArray<int32>{2, 3, 0}));
	// Compacted: the next add appends instead of filling an old hole.
	Map.Add(7, TEXT("x"));
	Map.GetKeys(Keys);
	EXPECT_EQ(Keys, (TArray<int32>{2, 3, 0, 7}));
}

TEST(MapSetOrderTest, MapQueriesAndRemovals)
{
	TMap<FName, int32> Map;
	Map.Add(TEXT("Health"), 100);
	// A missing key is added with value 0 and returned by reference, so += leaves 5. The next call
	// finds Health and ignores its default of 1.
	Map.FindOrAdd(TEXT("Stamina")) += 5;
	Map.FindOrAdd(TEXT("Health"), 1);
	EXPECT_EQ(Map.FindRef(TEXT("Health")), 100);
	EXPECT_EQ(Map.FindRef(TEXT("Stamina")), 5);
	EXPECT_EQ(Map.FindRef(TEXT("Mana")), 0);
	EXPECT_EQ(Map.Find(TEXT("Mana")), nullptr);
	ASSERT_NE(Map.FindKey(5), nullptr);
	EXPECT_EQ(*Map.FindKey(5), FName(TEXT("Stamina")));
	EXPECT_EQ(Map.FindKey(42), nullptr);

	int32 Removed = 0;
	EXPECT_TRUE(Map.RemoveAndCopyValue(TEXT("Health"), Removed));
	EXPECT_EQ(Removed, 100);
	EXPECT_FALSE(Map.RemoveAndCopyValue(TEXT("Health"), Removed));
	EXPECT_EQ(Map.Remove(TEXT("Health")), 0);

	TArray<int32> ValuesArray;
	Map.GenerateValueArray(ValuesArray);
	EXPECT_EQ(ValuesArray, (TArray<int32>{5}));
	TSet<FName> KeySet;
	EXPECT_EQ(Map.GetKeys(KeySet), 1);
	EXPECT_TRUE(KeySet.Contains(TEXT("stamina")));

	for (auto& [Key, Value] : Map)
	{
		Value *= 2;
	}
	EXPECT_EQ(Map[TEXT("Stamina")], 10);
}

TEST(MapSetOrderTest, EqualityIgnoresOrderButNotContents)
{
	TMap<int32, int32> A{{1, 10}, {2, 20}};
	TMap<int32, int32> B{{2, 20}, {1, 10}};
	EXPECT_EQ(A, B);
	B.Add(1, 11);
	EXPECT_NE(A, B);
	B.Add(1, 10);
	B.Add(3, 30);
	EXPECT_NE(A, B);

	EXPECT_EQ((TSet<int32>{1, 2, 3}), (TSet<int32>{3, 2, 1}));
	EXPECT_NE((TSet<int32>{1, 2, 3}), (TSet<int32>{1, 2}));
}

TEST(MapSetOrderTest, SetAlgebra)
{
	const TSet<int32> A{1, 2, 3, 4};
	const TSet<int32> B{3, 4, 5};
	// The result follows A's order, then appends 5, the one element A lacks.
	EXPECT_EQ(A.Union(B).Array(), (TArray<int32>{1, 2, 3, 4, 5}));
	EXPECT_EQ(A.Intersect(B).Array(), (TArray<int32>{3, 4}));
	EXPECT_EQ(A.Difference(B).Array(), (TArray<int32>{1, 2}));
	EXPECT_TRUE(A.Includes(TSet<int32>{2, 4}));
	EXPECT_FALSE(A.Includes(B));
	EXPECT_TRUE(A.Includes(TSet<int32>()));
}

TEST(MapSetOrderTest, ManyElementsStayFindableAcrossRehashes)
{
	TSet<FString> Set;
	for (int32 Index = 0; Index < 5000; ++Index)
	{
		// Adding, removing and looking up use Item_, ITEM_ and item_, so the hash must ignore case
		// just as equality does.
		Set.Add(FString::Printf(TEXT("Item_%d"), Index));
	}
	for (int32 Index = 0; Index < 5000; Index += 2)
	{
		ASSERT_EQ(Set.Remove(FString::Printf(TEXT("ITEM_%d"), Index)), 1);
	}
	EXPECT_EQ(Set.Num(), 2500);
	for (int32 Index = 0; Index < 5000; ++Index)
	{
		ASSERT_EQ(Set.Contains(FString::Printf(TEXT("item_%d"), Index)), Index % 2 == 1) << Index;
	}
	const TSet<FString> Copy = Set;
	EXPECT_EQ(Copy, Set);
	EXPECT_EQ(Copy.Array(), Set.Array());
}
