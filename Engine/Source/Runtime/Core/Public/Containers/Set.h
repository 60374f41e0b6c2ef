#pragma once

#include "Containers/Array.h"
#include "Containers/SparseArray.h"
#include "Templates/TypeHash.h"

#include <type_traits>
#include <utility>

/** Index of an element in a set; stays valid until that element is removed. */
class FSetElementId
{
public:
	FSetElementId() = default;

	bool IsValidId() const { return Index != INDEX_NONE; }
	int32 AsInteger() const { return Index; }
	static FSetElementId FromInteger(int32 Integer) { return FSetElementId(Integer); }

	friend bool operator==(FSetElementId A, FSetElementId B) { return A.Index == B.Index; }
	friend bool operator!=(FSetElementId A, FSetElementId B) { return A.Index != B.Index; }

private:
	explicit FSetElementId(int32 InIndex)
		: Index(InIndex)
	{
	}

	int32 Index = INDEX_NONE;
};

template <typename ElementType>
struct DefaultKeyFuncs
{
	using KeyType = ElementType;

	static const KeyType& GetSetKey(const ElementType& Element) { return Element; }
	static bool Matches(const KeyType& A, const KeyType& B) { return A == B; }
	static uint32 GetKeyHash(const KeyType& Key) { return GetTypeHash(Key); }
};

/**
 * A set of unique elements (by KeyFuncs) stored in a sparse array and found through hash buckets. Iteration is by slot:
 * adds append while there are no holes, a removal leaves a hole, the next add fills the hole freed last, and adding an
 * element equal to an existing one replaces it in its slot.
 */
template <typename InElementType, typename KeyFuncs = DefaultKeyFuncs<InElementType>>
class TSet
{
	using KeyType = typename KeyFuncs::KeyType;

	struct FElement
	{
		InElementType Value;
		uint32 Hash = 0;
		int32 HashNext = INDEX_NONE;

		template <typename... ArgTypes>
		explicit FElement(std::in_place_t, ArgTypes&&... Args)
			: Value(std::forward<ArgTypes>(Args)...)
		{
		}
	};

	template <bool bConst>
	class TBaseIterator
	{
		using SetType = std::conditional_t<bConst, const TSet, TSet>;
		using ItElementType = std::conditional_t<bConst, const InElementType, InElementType>;

	public:
		TBaseIterator(SetType& InSet, int32 StartIndex)
			: Set(&InSet)
			, Index(StartIndex)
		{
			SkipHoles();
		}

		TBaseIterator& operator++()
		{
			++Index;
			SkipHoles();
			return *this;
		}

		explicit operator bool() const { return Index < Set->Elements.GetMaxIndex(); }
		ItElementType& operator*() const { return Set->Elements[Index].Value; }
		ItElementType* operator->() const { return &Set->Elements[Index].Value; }
		FSetElementId GetId() const { return FSetElementId::FromInteger(Index); }

		/** Removes the current element; iteration carries on with the next one. */
		void RemoveCurrent()
			requires(!bConst)
		{
			Set->Remove(GetId());
		}

		friend bool operator!=(const TBaseIterator& A, const TBaseIterator& B) { return A.Index != B.Index; }
		friend bool operator==(const TBaseIterator& A, const TBaseIterator& B) { return A.Index == B.Index; }

	private:
		void SkipHoles()
		{
			const int32 MaxIndex = Set->Elements.GetMaxIndex();
			while (Index < MaxIndex && !Set->Elements.IsAllocated(Index))
			{
				++Index;
			}
		}

		SetType* Set;
		int32 Index;
	};

public:
	using ElementType = InElementType;
	using TIterator = TBaseIterator<false>;
	using TConstIterator = TBaseIterator<true>;

	TSet() = default;

	TSet(std::initializer_list<ElementType> InitList)
	{
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
	}

	explicit TSet(const TArray<ElementType>& Array) { Append(Array); }

	// Adding

	/** Adds Element, replacing an equal one in place; the id of the slot it ends up in. */
	template <typename... ArgTypes>
	FSetElementId Emplace(ArgTypes&&... Args)
	{
		return EmplaceElement(nullptr, std::forward<ArgTypes>(Args)...);
	}

	FSetElementId Add(const ElementType& Element, bool* bIsAlreadyInSetPtr = nullptr) { return EmplaceElement(bIsAlreadyInSetPtr, Element); }
	FSetElementId Add(ElementType&& Element, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return EmplaceElement(bIsAlreadyInSetPtr, MoveTempIfPossible(Element));
	}

	void Append(const TArray<ElementType>& Array)
	{
		Reserve(Num() + Array.Num());
		for (const ElementType& Element : Array)
		{
			Add(Element);
		}
	}

	void Append(const TSet& Other)
	{
		Reserve(Num() + Other.Num());
		for (const ElementType& Element : Other)
		{
			Add(Element);
		}
	}

	// Finding

	FSetElementId FindId(const KeyType& Key) const { return FSetElementId::FromInteger(FindIndex(Key, KeyFuncs::GetKeyHash(Key))); }

	ElementType* Find(const KeyType& Key)
	{
		const int32 Index = FindIndex(Key, KeyFuncs::GetKeyHash(Key));
		return Index != INDEX_NONE ? &Elements[Index].Value : nullptr;
	}
	const ElementType* Find(const KeyType& Key) const { return const_cast<TSet*>(this)->Find(Key); }

	bool Contains(const KeyType& Key) const { return FindIndex(Key, KeyFuncs::GetKeyHash(Key)) != INDEX_NONE; }

	bool IsValidId(FSetElementId Id) const { return Elements.IsAllocated(Id.AsInteger()); }
	ElementType& operator[](FSetElementId Id) { return Elements[Id.AsInteger()].Value; }
	const ElementType& operator[](FSetElementId Id) const { return Elements[Id.AsInteger()].Value; }

	// Removing

	/** Removes the element matching Key; how many were removed (0 or 1). */
	int32 Remove(const KeyType& Key)
	{
		const int32 Index = FindIndex(Key, KeyFuncs::GetKeyHash(Key));
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveIndex(Index);
		return 1;
	}

	void Remove(FSetElementId Id)
	{
		check(IsValidId(Id));
		RemoveIndex(Id.AsInteger());
	}

	// Size

	int32 Num() const { return Elements.Num(); }
	bool IsEmpty() const { return Elements.Num() == 0; }

	/** Drops all elements and memory; the next element added goes to the first slot again. */
	void Empty(int32 ExpectedNumElements = 0)
	{
		Elements.Empty(ExpectedNumElements);
		Buckets.Empty();
		HashShift = 32;
		Reserve(ExpectedNumElements);
	}

	/** Like Empty, but keeps the memory. */
	void Reset()
	{
		Elements.Reset();
		for (int32& Head : Buckets)
		{
			Head = INDEX_NONE;
		}
	}

	void Reserve(int32 Number)
	{
		Elements.Reserve(Number);
		if (Number > Buckets.Num())
		{
			Rehash(Number);
		}
	}

	// Set algebra; results keep this set's order, then the other's.

	TSet Union(const TSet& Other) const
	{
		TSet Result(*this);
		Result.Append(Other);
		return Result;
	}

	TSet Intersect(const TSet& Other) const
	{
		TSet Result;
		for (const ElementType& Element : *this)
		{
			if (Other.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	TSet Difference(const TSet& Other) const
	{
		TSet Result;
		for (const ElementType& Element : *this)
		{
			if (!Other.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	/** True when every element of Other is in this set. */
	bool Includes(const TSet& Other) const
	{
		for (const ElementType& Element : Other)
		{
			if (!Contains(KeyFuncs::GetSetKey(Element)))
			{
				return false;
			}
		}
		return true;
	}

	TArray<ElementType> Array() const
	{
		TArray<ElementType> Result;
		Result.Reserve(Num());
		for (const ElementType& Element : *this)
		{
			Result.Add(Element);
		}
		return Result;
	}

	/** Sorts the elements into slots 0..Num-1 (removing the holes). */
	template <typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		TArray<ElementType> Sorted = MoveElementsToArray();
		Sorted.Sort(Predicate);
		RebuildFrom(MoveTemp(Sorted));
	}

	template <typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		TArray<ElementType> Sorted = MoveElementsToArray();
		Sorted.StableSort(Predicate);
		RebuildFrom(MoveTemp(Sorted));
	}

	// Iteration

	TIterator CreateIterator() { return TIterator(*this, 0); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this, 0); }

	TIterator begin() { return TIterator(*this, 0); }
	TIterator end() { return TIterator(*this, Elements.GetMaxIndex()); }
	TConstIterator begin() const { return TConstIterator(*this, 0); }
	TConstIterator end() const { return TConstIterator(*this, Elements.GetMaxIndex()); }

	/** Same elements, in any order. */
	friend bool operator==(const TSet& A, const TSet& B) { return A.Num() == B.Num() && A.Includes(B); }
	friend bool operator!=(const TSet& A, const TSet& B) { return !(A == B); }

private:
	template <typename... ArgTypes>
	FSetElementId EmplaceElement(bool* bIsAlreadyInSetPtr, ArgTypes&&... Args)
	{
		// Built first so that Args may refer into this set, and so a replacement reuses the slot.
		FElement NewElement(std::in_place, std::forward<ArgTypes>(Args)...);
		NewElement.Hash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(NewElement.Value));
		const int32 Existing = FindIndex(KeyFuncs::GetSetKey(NewElement.Value), NewElement.Hash);
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = Existing != INDEX_NONE;
		}
		if (Existing != INDEX_NONE)
		{
			FElement& Slot = Elements[Existing];
			std::destroy_at(&Slot.Value);
			::new (static_cast<void*>(&Slot.Value)) ElementType(MoveTemp(NewElement.Value));
			return FSetElementId::FromInteger(Existing);
		}
		return FSetElementId::FromInteger(LinkNewElement(MoveTemp(NewElement)));
	}

	int32 LinkNewElement(FElement&& NewElement)
	{
		if (Elements.Num() + 1 > Buckets.Num())
		{
			Rehash(Elements.Num() + 1);
		}
		const uint32 Hash = NewElement.Hash;
		const int32 Index = Elements.Emplace(MoveTemp(NewElement));
		int32& Head = Buckets.GetData()[BucketIndex(Hash)];
		Elements[Index].HashNext = Head;
		Head = Index;
		return Index;
	}

	int32 FindIndex(const KeyType& Key, uint32 Hash) const
	{
		if (Buckets.Num() == 0)
		{
			return INDEX_NONE;
		}
		for (int32 Index = Buckets.GetData()[BucketIndex(Hash)]; Index != INDEX_NONE;)
		{
			const FElement& Element = Elements.GetUnchecked(Index);
			if (Element.Hash == Hash && KeyFuncs::Matches(KeyFuncs::GetSetKey(Element.Value), Key))
			{
				return Index;
			}
			Index = Element.HashNext;
		}
		return INDEX_NONE;
	}

	uint32 BucketIndex(uint32 Hash) const
	{
		// Fibonacci hashing: the high bits of the product spread even sequential hashes over the buckets.
		return (Hash * 0x9E3779B9u) >> HashShift;
	}

	void Rehash(int32 MinBuckets)
	{
		int32 NumBuckets = 8;
		uint32 Shift = 29;
		while (NumBuckets < MinBuckets && NumBuckets < (1 << 30))
		{
			NumBuckets *= 2;
			--Shift;
		}
		Buckets.Init(INDEX_NONE, NumBuckets);
		HashShift = Shift;
		for (int32 Index = 0; Index < Elements.GetMaxIndex(); ++Index)
		{
			if (Elements.IsAllocated(Index))
			{
				int32& Head = Buckets.GetData()[BucketIndex(Elements[Index].Hash)];
				Elements[Index].HashNext = Head;
				Head = Index;
			}
		}
	}

	void RemoveIndex(int32 Index)
	{
		int32* Link = &Buckets.GetData()[BucketIndex(Elements[Index].Hash)];
		while (*Link != Index)
		{
			Link = &Elements[*Link].HashNext;
		}
		*Link = Elements[Index].HashNext;
		Elements.RemoveAt(Index);
	}

	TArray<ElementType> MoveElementsToArray()
	{
		TArray<ElementType> Result;
		Result.Reserve(Num());
		for (ElementType& Element : *this)
		{
			Result.Add(MoveTemp(Element));
		}
		return Result;
	}

	void RebuildFrom(TArray<ElementType>&& Sorted)
	{
		Empty(Sorted.Num());
		for (ElementType& Element : Sorted)
		{
			Add(MoveTemp(Element));
		}
	}

	TSparseArray<FElement> Elements;
	TArray<int32> Buckets;
	uint32 HashShift = 32;
};
