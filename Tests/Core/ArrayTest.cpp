/*
 * Exercises a dynamic array: growth, insertion, removal, search, sizing, sorting, iteration and
 * range checks. An element type that counts its live instances backs the lifetime test and also
 * the removal table, where the results are flattened to plain integers for comparison. The counter
 * is shared by all instances, so a test that reads it relies on earlier tracked elements having
 * been destroyed.
 */
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTestPrinters.h"

#include <gtest/gtest.h>

namespace
{
	/** Counts live instances, so leaks and double destruction show up as a wrong count. */
	struct FTracked
	{
		// Constructors add one and the destructor takes one away. Assignments leave it alone,
		// since they create no object.
		static inline int32 Live = 0;
		int32 Value = 0;

		// Implicit and with a default, so plain integers can fill a TArray<FTracked> and SetNum
		// can create elements without a value.
		FTracked(int32 InValue = 0)
			: Value(InValue)
		{
			++Live;
		}
		FTracked(const FTracked& Other)
			: Value(Other.Value)
		{
			++Live;
		}
		FTracked(FTracked&& Other) noexcept
			: Value(Other.Value)
		{
			// Marks the source as moved from, so an array that goes on using it shows -1 in its
			// results.
			Other.Value = -1;
			++Live;
		}
		FTracked& operator=(const FTracked&) = default;
		// Moving an element onto itself would leave -1, so a needless self-move inside the array
		// shows up as a wrong value.
		FTracked& operator=(FTracked&& Other) noexcept
		{
			Value = Other.Value;
			Other.Value = -1;
			return *this;
		}
		~FTracked() { --Live; }

		bool operator==(const FTracked& Other) const { return Value == Other.Value; }
	};

	TArray<int32> Values(const TArray<FTracked>& Array)
	{
		TArray<int32> Result;
		for (const FTracked& Element : Array)
		{
			Result.Add(Element.Value);
		}
		return Result;
	}
}

TEST(ArrayTest, AddingAnElementOfTheArrayItselfSurvivesGrowth)
{
	TArray<FString> Array{TEXT("first")};
	for (int32 Index = 0; Index < 100; ++Index)
	{
		// The argument refers into the array's own storage. When the array has to grow, the value
		// must be secured before the old block is released.
		Array.Add(Array[0]);
		Array.Emplace(Array.Last());
	}
	// One initial element plus two for each of 100 rounds.
	EXPECT_EQ(Array.Num(), 201);
	EXPECT_EQ(Array.Last(), FString(TEXT("first")));

	// The source range is the array itself, so growth must not leave the copy reading from
	// released memory; 201 elements become 402.
	Array.Append(Array.GetData(), Array.Num());
	EXPECT_EQ(Array.Num(), 402);
	EXPECT_EQ(Array[401], FString(TEXT("first")));
}

TEST(ArrayTest, ElementLifetimesBalanceThroughEveryOperation)
{
	{
		TArray<FTracked> Array;
		for (int32 Index = 0; Index < 20; ++Index)
		{
			Array.Emplace(Index);
		}
		Array.Insert(FTracked(100), 3);
		Array.RemoveAt(5, 4);
		Array.RemoveAtSwap(0, 2);
		Array.RemoveAll([](const FTracked& Element) { return Element.Value % 3 == 0; });
		Array.SetNum(30);
		Array.SetNum(4);
		TArray<FTracked> Copy = Array;
		Copy.Append(MoveTemp(Array));
		Array = Copy;
		Array.Pop();
		// Copy starts with 4 elements and Append brings it to 8. Array is assigned those 8 and Pop
		// leaves 7, so 15 instances should be alive.
		EXPECT_EQ(FTracked::Live, Array.Num() + Copy.Num());
		Array.Empty();
		Copy.Reset();
		EXPECT_EQ(FTracked::Live, 0);
	}
	// Both arrays were emptied before leaving the scope, so a destructor that destroyed elements
	// again would push the count below zero.
	EXPECT_EQ(FTracked::Live, 0);
}

TEST(ArrayTest, RemovalsKeepOrSwapOrderAsNamed)
{
	struct FCase
	{
		const char* Name;
		// A plain function pointer, so the lambdas in the table cannot capture anything.
		void (*Operation)(TArray<FTracked>&);
		TArray<int32> Expected;
	};
	// Each operation starts from 0 to 5. RemoveAtSwap(1, 2) fills the two holes with the last two
	// elements, giving 0, 4, 5, 3. RemoveAtSwap(3, 2) has just the 5 behind the gap, so that alone
	// moves. Remove(A[0]) passes a reference to an element that is itself removed, so the value to
	// match must outlive it.
	const FCase Cases[] = {
		{"RemoveAt range", [](TArray<FTracked>& A) { A.RemoveAt(1, 2); }, {0, 3, 4, 5}},
		{"RemoveAtSwap fills from the end", [](TArray<FTracked>& A) { A.RemoveAtSwap(1, 2); }, {0, 4, 5, 3}},
		{"RemoveAtSwap near the end", [](TArray<FTracked>& A) { A.RemoveAtSwap(3, 2); }, {0, 1, 2, 5}},
		{"Remove all equal", [](TArray<FTracked>& A) { A.Add(2); EXPECT_EQ(A.Remove(FTracked(2)), 2); }, {0, 1, 3, 4, 5}},
		{"RemoveSingle first only", [](TArray<FTracked>& A) { A.Add(2); EXPECT_EQ(A.RemoveSingle(FTracked(2)), 1); }, {0, 1, 3, 4, 5, 2}},
		{"RemoveSwap", [](TArray<FTracked>& A) { EXPECT_EQ(A.RemoveSwap(FTracked(1)), 1); }, {0, 5, 2, 3, 4}},
		{"Remove by reference into the array", [](TArray<FTracked>& A) { A.Add(0); EXPECT_EQ(A.Remove(A[0]), 2); }, {1, 2, 3, 4, 5}},
		{"Remove missing", [](TArray<FTracked>& A) { EXPECT_EQ(A.Remove(FTracked(9)), 0); }, {0, 1, 2, 3, 4, 5}},
		{"Insert at front", [](TArray<FTracked>& A) { A.Insert(FTracked(7), 0); }, {7, 0, 1, 2, 3, 4, 5}},
		{"Insert array in the middle", [](TArray<FTracked>& A) { A.Insert(TArray<FTracked>{8, 9}, 2); }, {0, 1, 8, 9, 2, 3, 4, 5}},
	};
	for (const FCase& Case : Cases)
	{
		TArray<FTracked> Array{0, 1, 2, 3, 4, 5};
		Case.Operation(Array);
		EXPECT_EQ(Values(Array), Case.Expected) << Case.Name;
	}
}

TEST(ArrayTest, SearchFunctionsReportIndicesOrNone)
{
	TArray<int32> Array{5, 7, 5, 9};
	// Starts as a valid index, so INDEX_NONE below must have been written by the failed Find.
	int32 Index = 0;
	EXPECT_EQ(Array.Find(5), 0);
	EXPECT_EQ(Array.FindLast(5), 2);
	EXPECT_FALSE(Array.Find(4, Index));
	EXPECT_EQ(Index, INDEX_NONE);
	EXPECT_EQ(Array.IndexOfByKey(9), 3);
	EXPECT_EQ(Array.IndexOfByPredicate([](int32 V) { return V > 6; }), 1);
	EXPECT_EQ(Array.FindByPredicate([](int32 V) { return V > 100; }), nullptr);
	// Fatal on null, because the next statement writes through the returned pointer and so changes
	// the array.
	ASSERT_NE(Array.FindByKey(7), nullptr);
	*Array.FindByKey(7) = 8;
	EXPECT_TRUE(Array.Contains(8));
	EXPECT_TRUE(Array.ContainsByPredicate([](int32 V) { return V == 9; }));
	EXPECT_EQ(Array.FilterByPredicate([](int32 V) { return V == 5; }), (TArray<int32>{5, 5}));
	// An existing value gives its index, 3; a new one is appended and gives index 4.
	EXPECT_EQ(Array.AddUnique(9), 3);
	EXPECT_EQ(Array.AddUnique(1), 4);
}

TEST(ArrayTest, SizingFunctionsInitialiseNewElements)
{
	TArray<int32> Array;
	// The adding functions return the index of the first new element: 0, then 3.
	EXPECT_EQ(Array.AddZeroed(3), 0);
	EXPECT_EQ(Array.AddDefaulted(2), 3);
	Array.SetNumZeroed(8);
	EXPECT_EQ(Array, (TArray<int32>{0, 0, 0, 0, 0, 0, 0, 0}));
	Array.Init(4, 3);
	EXPECT_EQ(Array, (TArray<int32>{4, 4, 4}));
	// The fill value lives in the array that is being replaced, so it must be read before the old
	// elements go.
	Array.Init(Array[1], 5);
	EXPECT_EQ(Array, (TArray<int32>{4, 4, 4, 4, 4}));

	Array.Reset();
	EXPECT_TRUE(Array.IsEmpty());
	// Reset keeps the allocation, Empty(10) sizes it to exactly 10, and Empty() releases it,
	// leaving a null data pointer.
	EXPECT_GE(Array.Max(), 5);
	Array.Empty(10);
	EXPECT_EQ(Array.Max(), 10);
	Array.Empty();
	EXPECT_EQ(Array.Max(), 0);
	EXPECT_EQ(Array.GetData(), nullptr);

	TArray<bool> Flags;
	Flags.Add(true);
	Flags.AddZeroed();
	// Elements are real bool objects reachable by pointer, unlike the packed bits of
	// std::vector<bool>.
	EXPECT_TRUE(Flags.GetData()[0]);
	EXPECT_FALSE(Flags[1]);
}

TEST(ArrayTest, PointerArraysSortByThePointedToValues)
{
	int32 Storage[] = {30, 10, 20};
	TArray<int32*> Pointers{&Storage[0], &Storage[1], &Storage[2]};

	Pointers.Sort();
	EXPECT_EQ(*Pointers[0], 10);
	EXPECT_EQ(*Pointers[2], 30);

	// The predicate receives references to the pointees, not the pointers.
	Pointers.Sort([](const int32& A, const int32& B) { return A > B; });
	// Compares addresses: in descending order the pointer to 30 comes first and the pointer to 10
	// last.
	EXPECT_EQ(Pointers[0], &Storage[0]);
	EXPECT_EQ(Pointers[2], &Storage[1]);
}

TEST(ArrayTest, StableSortKeepsEqualElementsInOrder)
{
	TArray<TPair<int32, int32>> Pairs;
	for (int32 Index = 0; Index < 50; ++Index)
	{
		// Key is one of 0, 1 and 2 while Value records the insertion order, so within one key the
		// values must still rise after sorting.
		Pairs.Emplace(Index % 3, Index);
	}
	Pairs.StableSort([](const TPair<int32, int32>& A, const TPair<int32, int32>& B) { return A.Key < B.Key; });
	for (int32 Index = 1; Index < Pairs.Num(); ++Index)
	{
		ASSERT_TRUE(Pairs[Index - 1].Key < Pairs[Index].Key ||
			(Pairs[Index - 1].Key == Pairs[Index].Key && Pairs[Index - 1].Value < Pairs[Index].Value));
	}
}

TEST(ArrayTest, IteratorRemoveCurrentVisitsEveryElementOnce)
{
	TArray<int32> Array{1, 2, 2, 3, 4, 4};
	TArray<int32> Visited;
	for (auto It = Array.CreateIterator(); It; ++It)
	{
		Visited.Add(*It);
		if (*It % 2 == 0)
		{
			// Removal shifts the next element into the current slot, so the iterator must step
			// back for ++It to reach it. The neighbouring pairs 2, 2 and 4, 4 would reveal a
			// skipped element.
			It.RemoveCurrent();
		}
	}
	EXPECT_EQ(Visited, (TArray<int32>{1, 2, 2, 3, 4, 4}));
	EXPECT_EQ(Array, (TArray<int32>{1, 3}));
}

TEST(ArrayTest, PopLastTopAndSwap)
{
	TArray<FString> Array{TEXT("a"), TEXT("b"), TEXT("c")};
	// The argument counts back from the end, so 1 means the element before the last.
	EXPECT_EQ(Array.Last(1), FString(TEXT("b")));
	Array.Swap(0, 2);
	EXPECT_EQ(Array.Pop(), FString(TEXT("a")));
	EXPECT_EQ(Array.Top(), FString(TEXT("b")));
	Array.Push(TEXT("d"));
	EXPECT_EQ(Array, (TArray<FString>{TEXT("c"), TEXT("b"), TEXT("d")}));
	EXPECT_NE(Array, (TArray<FString>{TEXT("c"), TEXT("b")}));
}

TEST(ArrayDeathTest, OutOfRangeAccessIsACheckedError)
{
	TArray<int32> Array{1, 2};
	EXPECT_DEATH(Array[2] = 0, "Array index out of bounds");
	// Index 1 is valid, but two elements from there would reach past the end of a two-element
	// array.
	EXPECT_DEATH(Array.RemoveAt(1, 2), "Array range out of bounds");
	EXPECT_DEATH(TArray<int32>().Pop(), "Array index out of bounds");
}

TEST(ArrayTest, GetRefAddsSurviveGrowth)
{
	TArray<FString> Strings;
	for (int32 Index = 0; Index < 64; ++Index)
	{
		// Zeroed memory must count as a valid empty string, since the next line assigns to it.
		FString& Added = (Index % 2 == 0) ? Strings.AddDefaulted_GetRef() : Strings.AddZeroed_GetRef();
		Added = FString::FromInt(Index);
		// A reference taken before the storage moved would have a different address from the last
		// element.
		EXPECT_EQ(&Added, &Strings.Last());
	}
	EXPECT_EQ(Strings[63], TEXT("63"));
}
