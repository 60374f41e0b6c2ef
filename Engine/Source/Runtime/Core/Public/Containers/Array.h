/*
 * Provides a growable array that owns one heap block, and an index-based iterator for containers
 * with matching access calls. Slots below ArrayNum hold live elements and the rest, up to
 * ArrayMax, are raw memory. Growth allocates a larger block and passes it to RelocateTo, which
 * moves the elements across and frees the old block, so pointers, references and range-for
 * iterators into the array do not survive it. Removal by index or predicate moves later elements
 * into the gap, destroys the leftover tail and keeps the capacity. Bounds and sizes are enforced
 * with check and checkf.
 */
#pragma once

#include "CoreTypes.h"
#include "HAL/UnrealMemory.h"
#include "Templates/Sorting.h"
#include "Templates/UnrealTemplate.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>

// Keeps an index rather than a pointer, so reallocation does not invalidate it. The container is
// held by reference and must outlive the iterator.
template <typename ContainerType, typename ElementType, typename IndexType>
class TIndexedContainerIterator
{
public:
	TIndexedContainerIterator(ContainerType& InContainer, IndexType StartIndex = 0)
		: Container(InContainer)
		, Index(StartIndex)
	{
	}

	TIndexedContainerIterator& operator++()
	{
		++Index;
		return *this;
	}
	TIndexedContainerIterator& operator--()
	{
		--Index;
		return *this;
	}

	ElementType& operator*() const { return Container[Index]; }
	ElementType* operator->() const { return &Container[Index]; }
	// False past the end and also at -1, so loops in both directions can test it.
	explicit operator bool() const { return Container.IsValidIndex(Index); }

	IndexType GetIndex() const { return Index; }
	void Reset() { Index = 0; }
	void SetToEnd() { Index = Container.Num(); }

	/** Removes the current element; the next ++ moves to the element that followed it. */
	void RemoveCurrent()
	{
		Container.RemoveAt(Index);
		// After removing index 0 this is -1, and the iterator tests false until it is incremented.
		--Index;
	}

private:
	ContainerType& Container;
	IndexType Index;
};

/** A dynamically sized array of elements in one heap block. */
template <typename InElementType>
class TArray
{
public:
	using ElementType = InElementType;
	using SizeType = int32;
	using TIterator = TIndexedContainerIterator<TArray, ElementType, int32>;
	using TConstIterator = TIndexedContainerIterator<const TArray, const ElementType, int32>;

	TArray() = default;

	TArray(std::initializer_list<ElementType> InitList) { Append(InitList.begin(), static_cast<int32>(InitList.size())); }

	TArray(const ElementType* Ptr, int32 Count) { Append(Ptr, Count); }

	TArray(const TArray& Other) { Append(Other.Data, Other.ArrayNum); }

	// The source is left empty with no block, so its destructor cannot free the memory taken here.
	TArray(TArray&& Other) noexcept
		: Data(std::exchange(Other.Data, nullptr))
		, ArrayNum(std::exchange(Other.ArrayNum, 0))
		, ArrayMax(std::exchange(Other.ArrayMax, 0))
	{
	}

	~TArray()
	{
		DestructRange(0, ArrayNum);
		FMemory::Free(Data);
	}

	TArray& operator=(const TArray& Other)
	{
		// Reset would destroy the source elements on self-assignment, hence the guard. Otherwise
		// the existing block is reused when it is large enough.
		if (this != &Other)
		{
			Reset(Other.ArrayNum);
			Append(Other.Data, Other.ArrayNum);
		}
		return *this;
	}

	TArray& operator=(TArray&& Other) noexcept
	{
		// Without this guard a self-move would free the very block it is about to take.
		if (this != &Other)
		{
			DestructRange(0, ArrayNum);
			FMemory::Free(Data);
			Data = std::exchange(Other.Data, nullptr);
			ArrayNum = std::exchange(Other.ArrayNum, 0);
			ArrayMax = std::exchange(Other.ArrayMax, 0);
		}
		return *this;
	}

	TArray& operator=(std::initializer_list<ElementType> InitList)
	{
		Reset(static_cast<int32>(InitList.size()));
		Append(InitList.begin(), static_cast<int32>(InitList.size()));
		return *this;
	}

	// Size and access

	int32 Num() const { return ArrayNum; }
	// Capacity in elements, not the number of live ones.
	int32 Max() const { return ArrayMax; }
	bool IsEmpty() const { return ArrayNum == 0; }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < ArrayNum; }
	static constexpr SIZE_T GetTypeSize() { return sizeof(ElementType); }

	ElementType* GetData() { return Data; }
	const ElementType* GetData() const { return Data; }

	ElementType& operator[](int32 Index)
	{
		checkf(IsValidIndex(Index), TEXT("Array index out of bounds: %d from an array of size %d"), Index, ArrayNum);
		return Data[Index];
	}
	const ElementType& operator[](int32 Index) const
	{
		checkf(IsValidIndex(Index), TEXT("Array index out of bounds: %d from an array of size %d"), Index, ArrayNum);
		return Data[Index];
	}

	// Last(0) is the final element and Last(1) the one before it. On an empty array the index is
	// -1 and the bounds check fires.
	ElementType& Last(int32 IndexFromTheEnd = 0) { return (*this)[ArrayNum - IndexFromTheEnd - 1]; }
	const ElementType& Last(int32 IndexFromTheEnd = 0) const { return (*this)[ArrayNum - IndexFromTheEnd - 1]; }
	ElementType& Top() { return Last(); }
	const ElementType& Top() const { return Last(); }

	// Adding

	template <typename... ArgTypes>
	int32 Emplace(ArgTypes&&... Args)
	{
		EmplaceAtEnd(std::forward<ArgTypes>(Args)...);
		// ArrayNum has already been raised, so the new element sits one below it.
		return ArrayNum - 1;
	}

	template <typename... ArgTypes>
	ElementType& Emplace_GetRef(ArgTypes&&... Args)
	{
		return EmplaceAtEnd(std::forward<ArgTypes>(Args)...);
	}

	int32 Add(const ElementType& Item) { return Emplace(Item); }
	int32 Add(ElementType&& Item) { return Emplace(MoveTempIfPossible(Item)); }
	ElementType& Add_GetRef(const ElementType& Item) { return EmplaceAtEnd(Item); }
	ElementType& Add_GetRef(ElementType&& Item) { return EmplaceAtEnd(MoveTempIfPossible(Item)); }

	void Push(const ElementType& Item) { Emplace(Item); }
	void Push(ElementType&& Item) { Emplace(MoveTempIfPossible(Item)); }

	int32 AddUnique(const ElementType& Item)
	{
		// A linear search using the element's ==; when an equal element exists its index is
		// returned and Item is not added.
		const int32 Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Add(Item);
	}
	int32 AddUnique(ElementType&& Item)
	{
		const int32 Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Add(MoveTempIfPossible(Item));
	}

	/** Adds Count value-initialised elements; returns the index of the first. */
	int32 AddDefaulted(int32 Count = 1)
	{
		// Taken before growth, since the loop below raises ArrayNum as each element is built.
		const int32 FirstIndex = ArrayNum;
		GrowTo(ArrayNum + Count);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			::new (static_cast<void*>(Data + ArrayNum)) ElementType();
			++ArrayNum;
		}
		return FirstIndex;
	}

	ElementType& AddDefaulted_GetRef()
	{
		// Grow first: the subscript's pointer must be read after a reallocation.
		const int32 Index = AddDefaulted();
		return Data[Index];
	}

	int32 AddZeroed(int32 Count = 1)
	{
		// Zero bytes stand in for construction only when the default constructor is trivial; other
		// types are value-initialised instead.
		if constexpr (std::is_trivially_default_constructible_v<ElementType>)
		{
			const int32 FirstIndex = ArrayNum;
			GrowTo(ArrayNum + Count);
			FMemory::Memzero(Data + ArrayNum, sizeof(ElementType) * static_cast<SIZE_T>(Count));
			ArrayNum += Count;
			return FirstIndex;
		}
		else
		{
			return AddDefaulted(Count);
		}
	}

	ElementType& AddZeroed_GetRef()
	{
		const int32 Index = AddZeroed();
		return Data[Index];
	}

	template <typename... ArgTypes>
	void EmplaceAt(int32 Index, ArgTypes&&... Args)
	{
		checkf(Index >= 0 && Index <= ArrayNum, TEXT("Insert index out of bounds: %d into an array of size %d"), Index, ArrayNum);
		// Builds at the end, then rotates into place: X inserted at 1 in A B C gives A B C X, then
		// A X B C. Arguments that refer to elements here are read before anything shifts.
		EmplaceAtEnd(std::forward<ArgTypes>(Args)...);
		std::rotate(Data + Index, Data + ArrayNum - 1, Data + ArrayNum);
	}

	int32 Insert(const ElementType& Item, int32 Index)
	{
		EmplaceAt(Index, Item);
		return Index;
	}
	int32 Insert(ElementType&& Item, int32 Index)
	{
		EmplaceAt(Index, MoveTempIfPossible(Item));
		return Index;
	}
	int32 Insert(const ElementType* Ptr, int32 Count, int32 Index)
	{
		checkf(Index >= 0 && Index <= ArrayNum, TEXT("Insert index out of bounds: %d into an array of size %d"), Index, ArrayNum);
		const int32 OldNum = ArrayNum;
		// The same append-then-rotate approach for a run: X Y inserted at 1 in A B C becomes A B C
		// X Y, then A X Y B C. Elements outside the rotated part keep their slots.
		Append(Ptr, Count);
		std::rotate(Data + Index, Data + OldNum, Data + ArrayNum);
		return Index;
	}
	int32 Insert(const TArray& Items, int32 Index) { return Insert(Items.Data, Items.ArrayNum, Index); }

	void Append(const ElementType* Ptr, int32 Count)
	{
		// A null pointer is accepted only with a zero count.
		check(Count >= 0 && (Ptr != nullptr || Count == 0));
		if (Count == 0)
		{
			return;
		}
		// Ptr may point into this array: copy into the new block before the old one is released.
		const int32 OldNum = ArrayNum;
		if (OldNum + Count > ArrayMax)
		{
			// The new items are built after the space reserved for the OldNum existing ones, which
			// RelocateTo then moves in below them.
			ElementType* NewData = Allocate(NextCapacity(OldNum + Count));
			std::uninitialized_copy(Ptr, Ptr + Count, NewData + OldNum);
			RelocateTo(NewData, NextCapacity(OldNum + Count));
		}
		else
		{
			std::uninitialized_copy(Ptr, Ptr + Count, Data + OldNum);
		}
		// Raised only after copying, because RelocateTo uses ArrayNum as the count of old
		// elements.
		ArrayNum = OldNum + Count;
	}
	void Append(const TArray& Other) { Append(Other.Data, Other.ArrayNum); }
	void Append(TArray&& Other)
	{
		// An empty array takes over the other array's block instead of moving element by element.
		if (IsEmpty())
		{
			*this = MoveTemp(Other);
			return;
		}
		GrowTo(ArrayNum + Other.ArrayNum);
		std::uninitialized_move(Other.Data, Other.Data + Other.ArrayNum, Data + ArrayNum);
		ArrayNum += Other.ArrayNum;
		// The moved-from elements still need destroying; this does that and releases their block.
		Other.Empty();
	}
	void Append(std::initializer_list<ElementType> InitList) { Append(InitList.begin(), static_cast<int32>(InitList.size())); }

	TArray& operator+=(const TArray& Other)
	{
		Append(Other);
		return *this;
	}
	TArray& operator+=(TArray&& Other)
	{
		Append(MoveTemp(Other));
		return *this;
	}
	TArray& operator+=(std::initializer_list<ElementType> InitList)
	{
		Append(InitList);
		return *this;
	}

	// Removing

	void RemoveAt(int32 Index, int32 Count = 1, bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		CheckRange(Index, Count);
		// Shifts the tail down: removing 2 at index 1 from A B C D E leaves A D E in front. The
		// last two slots still hold live objects, which the next step destroys.
		std::move(Data + Index + Count, Data + ArrayNum, Data + Index);
		DestructRange(ArrayNum - Count, ArrayNum);
		ArrayNum -= Count;
	}

	/** Fills the hole with elements from the end: fast, but changes the order. */
	void RemoveAtSwap(int32 Index, int32 Count = 1, bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		CheckRange(Index, Count);
		// The tail may be shorter than the hole: removing 2 at index 3 of 6 leaves one element
		// behind it, so only that one moves.
		const int32 NumToMove = std::min(Count, ArrayNum - Index - Count);
		std::move(Data + ArrayNum - NumToMove, Data + ArrayNum, Data + Index);
		DestructRange(ArrayNum - Count, ArrayNum);
		ArrayNum -= Count;
	}

	template <typename PredicateType>
	int32 RemoveAll(const PredicateType& Predicate)
	{
		// Compacts in one pass: ReadIndex visits each element once and WriteIndex marks where the
		// next kept one goes, so survivors keep their order.
		int32 WriteIndex = 0;
		for (int32 ReadIndex = 0; ReadIndex < ArrayNum; ++ReadIndex)
		{
			if (!Predicate(Data[ReadIndex]))
			{
				// Until something has been removed both indices agree, and this avoids moving an
				// element onto itself.
				if (WriteIndex != ReadIndex)
				{
					Data[WriteIndex] = MoveTemp(Data[ReadIndex]);
				}
				++WriteIndex;
			}
		}
		const int32 NumRemoved = ArrayNum - WriteIndex;
		DestructRange(WriteIndex, ArrayNum);
		ArrayNum = WriteIndex;
		return NumRemoved;
	}

	template <typename PredicateType>
	int32 RemoveAllSwap(const PredicateType& Predicate)
	{
		int32 NumRemoved = 0;
		for (int32 Index = 0; Index < ArrayNum;)
		{
			if (Predicate(Data[Index]))
			{
				// Index stays put, because the element swapped in from the end has not been tested
				// yet.
				RemoveAtSwap(Index);
				++NumRemoved;
			}
			else
			{
				++Index;
			}
		}
		return NumRemoved;
	}

	/** Removes every element equal to Item, keeping the order; returns how many. */
	int32 Remove(const ElementType& Item)
	{
		// Compaction overwrites slots while comparisons continue, so an Item inside this array has
		// to be copied first.
		return WithStableItem(Item, [this](const ElementType& Stable) {
			return RemoveAll([&Stable](const ElementType& Element) { return Element == Stable; });
		});
	}

	int32 RemoveSingle(const ElementType& Item)
	{
		// Item is used only for this search, before anything moves, so no copy is needed.
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index);
		return 1;
	}

	int32 RemoveSwap(const ElementType& Item)
	{
		// Swapping also overwrites slots between comparisons, so the same protection for Item
		// applies.
		return WithStableItem(Item, [this](const ElementType& Stable) {
			return RemoveAllSwap([&Stable](const ElementType& Element) { return Element == Stable; });
		});
	}

	int32 RemoveSingleSwap(const ElementType& Item)
	{
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAtSwap(Index);
		return 1;
	}

	ElementType Pop(bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		// Moved out before its slot is destroyed. Popping an empty array fails the bounds check
		// inside Last.
		ElementType Result = MoveTemp(Last());
		RemoveAt(ArrayNum - 1);
		return Result;
	}

	// Searching

	int32 Find(const ElementType& Item) const
	{
		// Returns the first match, or INDEX_NONE when nothing is equal.
		return IndexOfByPredicate([&Item](const ElementType& Element) { return Element == Item; });
	}
	bool Find(const ElementType& Item, int32& OutIndex) const
	{
		OutIndex = Find(Item);
		return OutIndex != INDEX_NONE;
	}
	int32 FindLast(const ElementType& Item) const
	{
		return FindLastByPredicate([&Item](const ElementType& Element) { return Element == Item; });
	}
	bool FindLast(const ElementType& Item, int32& OutIndex) const
	{
		OutIndex = FindLast(Item);
		return OutIndex != INDEX_NONE;
	}

	template <typename PredicateType>
	int32 IndexOfByPredicate(PredicateType Predicate) const
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Predicate(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template <typename PredicateType>
	int32 FindLastByPredicate(PredicateType Predicate) const
	{
		// Scans from the end, so the highest matching index wins; an empty array starts at -1 and
		// skips the loop.
		for (int32 Index = ArrayNum - 1; Index >= 0; --Index)
		{
			if (Predicate(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template <typename KeyType>
	int32 IndexOfByKey(const KeyType& Key) const
	{
		// Key may be of another type, as long as an element can be compared with it using ==.
		return IndexOfByPredicate([&Key](const ElementType& Element) { return Element == Key; });
	}

	template <typename PredicateType>
	ElementType* FindByPredicate(PredicateType Predicate)
	{
		const int32 Index = IndexOfByPredicate(Predicate);
		// The pointer leads into the block and becomes stale once the array reallocates.
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}
	template <typename PredicateType>
	const ElementType* FindByPredicate(PredicateType Predicate) const
	{
		const int32 Index = IndexOfByPredicate(Predicate);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	template <typename KeyType>
	ElementType* FindByKey(const KeyType& Key)
	{
		const int32 Index = IndexOfByKey(Key);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}
	template <typename KeyType>
	const ElementType* FindByKey(const KeyType& Key) const
	{
		const int32 Index = IndexOfByKey(Key);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	template <typename KeyType>
	bool Contains(const KeyType& Key) const
	{
		return IndexOfByKey(Key) != INDEX_NONE;
	}

	template <typename PredicateType>
	bool ContainsByPredicate(PredicateType Predicate) const
	{
		return IndexOfByPredicate(Predicate) != INDEX_NONE;
	}

	template <typename PredicateType>
	TArray FilterByPredicate(PredicateType Predicate) const
	{
		TArray Result;
		for (const ElementType& Element : *this)
		{
			if (Predicate(Element))
			{
				// Matches are copied in order; this array is unchanged.
				Result.Add(Element);
			}
		}
		return Result;
	}

	// Sizing

	void Empty(int32 Slack = 0)
	{
		DestructRange(0, ArrayNum);
		ArrayNum = 0;
		// The block is kept only when its capacity is exactly Slack. Otherwise it is freed and
		// Slack slots are allocated, so the default call releases all memory.
		if (ArrayMax != Slack)
		{
			FMemory::Free(Data);
			Data = nullptr;
			ArrayMax = 0;
			Reserve(Slack);
		}
	}

	/** Removes all elements but keeps the memory (at least NewSize slots). */
	void Reset(int32 NewSize = 0)
	{
		DestructRange(0, ArrayNum);
		ArrayNum = 0;
		// ArrayNum is already zero, so a larger block is obtained without moving old elements.
		Reserve(NewSize);
	}

	void Reserve(int32 Number)
	{
		// Allocates exactly Number slots with no extra room, and never reduces the capacity.
		if (Number > ArrayMax)
		{
			RelocateTo(Allocate(Number), Number);
		}
	}

	void Shrink()
	{
		if (ArrayMax != ArrayNum)
		{
			// An empty array drops its block entirely, returning to a null pointer and zero
			// capacity.
			RelocateTo(ArrayNum ? Allocate(ArrayNum) : nullptr, ArrayNum);
		}
	}

	void SetNum(int32 NewNum, bool bAllowShrinking = true)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			// New elements are value-initialised, so built-in types start at zero.
			AddDefaulted(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, bAllowShrinking);
		}
	}

	void SetNumZeroed(int32 NewNum, bool bAllowShrinking = true)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			// Growth goes through AddZeroed; shrinking or an equal size is left to SetNum.
			AddZeroed(NewNum - ArrayNum);
		}
		else
		{
			SetNum(NewNum, bAllowShrinking);
		}
	}

	void Init(const ElementType& Element, int32 Number)
	{
		// Reset destroys the current elements, so an Element taken from this array must be copied
		// beforehand.
		WithStableItem(Element, [this, Number](const ElementType& Stable) {
			Reset(Number);
			for (int32 Index = 0; Index < Number; ++Index)
			{
				Emplace(Stable);
			}
			// WithStableItem expects an int32 result; the value is not used here.
			return 0;
		});
	}

	void Swap(int32 FirstIndex, int32 SecondIndex)
	{
		check(IsValidIndex(FirstIndex) && IsValidIndex(SecondIndex));
		std::swap(Data[FirstIndex], Data[SecondIndex]);
	}

	// Sorting. An array of pointers sorts by the pointed-to values, and a predicate sees those values.

	void Sort() { Sort(TLess<>()); }

	template <typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		// The predicate must be a strict weak ordering, true only when its first argument goes
		// before the second. Equal elements may change their relative order.
		std::sort(Data, Data + ArrayNum, TDereferenceWrapper<ElementType, PredicateType>(Predicate));
	}

	void StableSort() { StableSort(TLess<>()); }

	template <typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		// Equal elements keep their relative order, unlike in Sort.
		std::stable_sort(Data, Data + ArrayNum, TDereferenceWrapper<ElementType, PredicateType>(Predicate));
	}

	// Iteration

	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	// These lower-case names let range-based for loops work. They are plain pointers, so adding
	// elements inside such a loop can leave them dangling.
	ElementType* begin() { return Data; }
	ElementType* end() { return Data + ArrayNum; }
	const ElementType* begin() const { return Data; }
	const ElementType* end() const { return Data + ArrayNum; }

	friend bool operator==(const TArray& A, const TArray& B)
	{
		// Lengths are compared first, which keeps std::equal from reading past the end of B.
		return A.ArrayNum == B.ArrayNum && std::equal(A.begin(), A.end(), B.begin());
	}
	friend bool operator!=(const TArray& A, const TArray& B) { return !(A == B); }

private:
	static ElementType* Allocate(int32 Capacity)
	{
		// Returns raw memory with no elements constructed. The byte size is computed in SIZE_T,
		// because an int32 product could overflow.
		void* Block = FMemory::Malloc(sizeof(ElementType) * static_cast<SIZE_T>(Capacity), alignof(ElementType));
		checkf(Block != nullptr, TEXT("Out of memory allocating %d array elements"), Capacity);
		return static_cast<ElementType*>(Block);
	}

	static int32 NextCapacity(int32 Required)
	{
		checkf(Required >= 0, TEXT("Array size overflow"));
		// Adds three eighths plus 16 spare slots, so repeated appends seldom reallocate: 1 gives
		// 17, and 100 gives 100 + 37 + 16 = 153. The sum is done in int64 and capped at the int32
		// maximum.
		const int64 Grown = static_cast<int64>(Required) + static_cast<int64>(Required) * 3 / 8 + 16;
		return static_cast<int32>(std::min<int64>(Grown, MAX_int32));
	}

	/** Moves the elements into NewData (already holding anything constructed past ArrayNum) and frees the old block. */
	void RelocateTo(ElementType* NewData, int32 NewMax)
	{
		// Trivially copyable elements can be moved as raw bytes and need no destruction. Others
		// are move-constructed into the new block, then destroyed in the old one.
		if constexpr (std::is_trivially_copyable_v<ElementType>)
		{
			FMemory::Memcpy(NewData, Data, sizeof(ElementType) * static_cast<SIZE_T>(ArrayNum));
		}
		else
		{
			std::uninitialized_move(Data, Data + ArrayNum, NewData);
			DestructRange(0, ArrayNum);
		}
		FMemory::Free(Data);
		// ArrayNum is left alone; callers that built new elements in the block raise it
		// themselves.
		Data = NewData;
		ArrayMax = NewMax;
	}

	void GrowTo(int32 Required)
	{
		// Only makes room: the new slots stay raw and the caller must construct them before
		// raising ArrayNum.
		checkf(Required >= ArrayNum, TEXT("Array size overflow"));
		if (Required > ArrayMax)
		{
			const int32 NewMax = NextCapacity(Required);
			RelocateTo(Allocate(NewMax), NewMax);
		}
	}

	template <typename... ArgTypes>
	ElementType& EmplaceAtEnd(ArgTypes&&... Args)
	{
		// Args may refer to an element of this array: construct before the old block is released.
		if (ArrayNum == ArrayMax)
		{
			const int32 NewMax = NextCapacity(ArrayNum + 1);
			ElementType* NewData = Allocate(NewMax);
			::new (static_cast<void*>(NewData + ArrayNum)) ElementType(std::forward<ArgTypes>(Args)...);
			// Moves just the older elements, since ArrayNum does not count the new one yet.
			RelocateTo(NewData, NewMax);
		}
		else
		{
			::new (static_cast<void*>(Data + ArrayNum)) ElementType(std::forward<ArgTypes>(Args)...);
		}
		// Indexes with the old count, which is the new element's slot, then raises it.
		return Data[ArrayNum++];
	}

	void DestructRange(int32 First, int32 Last)
	{
		// Covers First up to but not including Last, and compiles to nothing for types without a
		// real destructor. ArrayNum is not adjusted here.
		if constexpr (!std::is_trivially_destructible_v<ElementType>)
		{
			std::destroy(Data + First, Data + Last);
		}
	}

	void CheckRange(int32 Index, int32 Count) const
	{
		// Comparing with ArrayNum - Count avoids overflow in Index + Count. A zero count is
		// accepted even at Index == ArrayNum.
		checkf(Count >= 0 && Index >= 0 && Index <= ArrayNum - Count, TEXT("Array range out of bounds: index %d, count %d, size %d"), Index, Count, ArrayNum);
	}

	/** Runs Operation on Item, or on a copy of it when Item lives inside this array, which the operation moves around. */
	template <typename OperationType>
	int32 WithStableItem(const ElementType& Item, const OperationType& Operation)
	{
		// std::less orders unrelated pointers consistently, which the built-in < does not promise,
		// and Item may live anywhere.
		const std::less<const ElementType*> Less;
		if (!Less(&Item, Data) && Less(&Item, Data + ArrayNum))
		{
			// The copy lives until Operation returns, so the reference passed on stays valid
			// throughout.
			const ElementType Copy = Item;
			return Operation(Copy);
		}
		return Operation(Item);
	}

	// Owned by this array and freed by its destructor; null whenever ArrayMax is zero.
	ElementType* Data = nullptr;
	// Live elements occupy slots 0 to ArrayNum - 1, and ArrayNum does not exceed ArrayMax.
	int32 ArrayNum = 0;
	int32 ArrayMax = 0;
};
