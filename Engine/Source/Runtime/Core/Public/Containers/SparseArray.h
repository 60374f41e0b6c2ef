#pragma once

#include "CoreTypes.h"
#include "HAL/UnrealMemory.h"
#include "Templates/UnrealTemplate.h"

#include <algorithm>
#include <memory>
#include <new>
#include <type_traits>

/**
 * An array whose removals leave holes, so indices of the other elements stay valid. Elements are visited by index; an
 * add reuses the most recently freed hole first and only appends when there are none, which is the order sets and maps
 * iterate in.
 */
template <typename InElementType>
class TSparseArray
{
public:
	using ElementType = InElementType;

	TSparseArray() = default;

	TSparseArray(const TSparseArray& Other) { CopyFrom(Other); }

	TSparseArray(TSparseArray&& Other) noexcept { TakeFrom(Other); }

	~TSparseArray() { Release(); }

	TSparseArray& operator=(const TSparseArray& Other)
	{
		if (this != &Other)
		{
			Release();
			CopyFrom(Other);
		}
		return *this;
	}

	TSparseArray& operator=(TSparseArray&& Other) noexcept
	{
		if (this != &Other)
		{
			Release();
			TakeFrom(Other);
		}
		return *this;
	}

	int32 Num() const { return NumSlots - NumFree; }
	/** One past the highest index that was ever used since the last Empty. */
	int32 GetMaxIndex() const { return NumSlots; }
	bool IsAllocated(int32 Index) const { return Index >= 0 && Index < NumSlots && Slots[Index].bAllocated; }

	ElementType& operator[](int32 Index)
	{
		check(IsAllocated(Index));
		return *Slots[Index].GetElement();
	}
	const ElementType& operator[](int32 Index) const
	{
		check(IsAllocated(Index));
		return *Slots[Index].GetElement();
	}

	/** For hot lookups through indices known to be allocated. */
	const ElementType& GetUnchecked(int32 Index) const { return *Slots[Index].GetElement(); }

	/** Constructs an element in the hole freed last, or at the end; returns its index. */
	template <typename... ArgTypes>
	int32 Emplace(ArgTypes&&... Args)
	{
		if (NumFree == 0 && NumSlots == MaxSlots)
		{
			// Args may refer to an element here: build the new one before the slots move.
			ElementType NewElement(std::forward<ArgTypes>(Args)...);
			Reserve(NumSlots + 1);
			return EmplaceInFreeSlot(MoveTemp(NewElement));
		}
		return EmplaceInFreeSlot(std::forward<ArgTypes>(Args)...);
	}

	void RemoveAt(int32 Index)
	{
		check(IsAllocated(Index));
		std::destroy_at(Slots[Index].GetElement());
		Slots[Index].bAllocated = false;
		Slots[Index].NextFree = FirstFree;
		FirstFree = Index;
		++NumFree;
	}

	/** Drops every element but keeps the memory; the next add is at index 0 again. */
	void Reset()
	{
		DestroyElements();
		NumSlots = NumFree = 0;
		FirstFree = INDEX_NONE;
	}

	/** Drops every element and the memory; the next add is at index 0 again. */
	void Empty(int32 ExpectedNumElements = 0)
	{
		Release();
		Reserve(ExpectedNumElements);
	}

	void Reserve(int32 Number)
	{
		if (Number <= MaxSlots)
		{
			return;
		}
		checkf(Number > 0, TEXT("Sparse array size overflow"));
		const int32 NewMax = static_cast<int32>(std::min<int64>(static_cast<int64>(Number) + Number / 2 + 8, MAX_int32));
		FSlot* NewSlots = static_cast<FSlot*>(FMemory::Malloc(sizeof(FSlot) * static_cast<SIZE_T>(NewMax), alignof(FSlot)));
		checkf(NewSlots != nullptr, TEXT("Out of memory allocating %d sparse array slots"), NewMax);
		for (int32 Index = 0; Index < NumSlots; ++Index)
		{
			::new (static_cast<void*>(&NewSlots[Index])) FSlot;
			NewSlots[Index].bAllocated = Slots[Index].bAllocated;
			NewSlots[Index].NextFree = Slots[Index].NextFree;
			if (Slots[Index].bAllocated)
			{
				::new (static_cast<void*>(NewSlots[Index].Storage)) ElementType(MoveTemp(*Slots[Index].GetElement()));
				std::destroy_at(Slots[Index].GetElement());
			}
		}
		FMemory::Free(Slots);
		Slots = NewSlots;
		MaxSlots = NewMax;
	}

private:
	template <typename... ArgTypes>
	int32 EmplaceInFreeSlot(ArgTypes&&... Args)
	{
		int32 Index;
		if (NumFree > 0)
		{
			Index = FirstFree;
			FirstFree = Slots[Index].NextFree;
			--NumFree;
		}
		else
		{
			Index = NumSlots++;
			::new (static_cast<void*>(&Slots[Index])) FSlot;
		}
		::new (static_cast<void*>(Slots[Index].Storage)) ElementType(std::forward<ArgTypes>(Args)...);
		Slots[Index].bAllocated = true;
		return Index;
	}

	struct FSlot
	{
		alignas(ElementType) unsigned char Storage[sizeof(ElementType)];
		int32 NextFree = INDEX_NONE;
		bool bAllocated = false;

		ElementType* GetElement() { return std::launder(reinterpret_cast<ElementType*>(Storage)); }
		const ElementType* GetElement() const { return std::launder(reinterpret_cast<const ElementType*>(Storage)); }
	};

	void DestroyElements()
	{
		for (int32 Index = 0; Index < NumSlots; ++Index)
		{
			if (Slots[Index].bAllocated)
			{
				std::destroy_at(Slots[Index].GetElement());
			}
		}
	}

	void Release()
	{
		DestroyElements();
		FMemory::Free(Slots);
		Slots = nullptr;
		NumSlots = MaxSlots = NumFree = 0;
		FirstFree = INDEX_NONE;
	}

	void CopyFrom(const TSparseArray& Other)
	{
		Reserve(Other.NumSlots);
		for (int32 Index = 0; Index < Other.NumSlots; ++Index)
		{
			::new (static_cast<void*>(&Slots[Index])) FSlot;
			Slots[Index].bAllocated = Other.Slots[Index].bAllocated;
			Slots[Index].NextFree = Other.Slots[Index].NextFree;
			if (Other.Slots[Index].bAllocated)
			{
				::new (static_cast<void*>(Slots[Index].Storage)) ElementType(*Other.Slots[Index].GetElement());
			}
		}
		NumSlots = Other.NumSlots;
		NumFree = Other.NumFree;
		FirstFree = Other.FirstFree;
	}

	void TakeFrom(TSparseArray& Other)
	{
		Slots = std::exchange(Other.Slots, nullptr);
		NumSlots = std::exchange(Other.NumSlots, 0);
		MaxSlots = std::exchange(Other.MaxSlots, 0);
		NumFree = std::exchange(Other.NumFree, 0);
		FirstFree = std::exchange(Other.FirstFree, INDEX_NONE);
	}

	FSlot* Slots = nullptr;
	int32 NumSlots = 0;
	int32 MaxSlots = 0;
	int32 NumFree = 0;
	int32 FirstFree = INDEX_NONE;
};
