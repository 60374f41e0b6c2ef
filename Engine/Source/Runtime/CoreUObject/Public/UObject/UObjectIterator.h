#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

/** Walks the live objects of a class in object-array order; garbage is skipped, and so are objects with excluded flags. */
class COREUOBJECT_API FObjectIteratorBase
{
public:
	FObjectIteratorBase(const UClass* InClass, EObjectFlags InExclusionFlags, bool bInIncludeDerivedClasses);

	explicit operator bool() const { return Current != nullptr; }
	UObject* GetObject() const { return Current; }
	void Advance();

private:
	const UClass* Class;
	EObjectFlags ExclusionFlags;
	bool bIncludeDerivedClasses;
	int32 Index = -1;
	UObject* Current = nullptr;
};

template<class T>
class TObjectIterator : public FObjectIteratorBase
{
public:
	/** Class default objects and archetypes are left out unless the exclusion flags say otherwise. */
	explicit TObjectIterator(EObjectFlags AdditionalExclusionFlags = RF_ClassDefaultObject | RF_ArchetypeObject, bool bIncludeDerivedClasses = true)
		: FObjectIteratorBase(T::StaticClass(), AdditionalExclusionFlags, bIncludeDerivedClasses)
	{
	}

	T* operator*() const { return static_cast<T*>(GetObject()); }
	T* operator->() const { return static_cast<T*>(GetObject()); }
	TObjectIterator& operator++()
	{
		Advance();
		return *this;
	}
};

/** TObjectIterator for range-based for loops. */
template<class T>
class TObjectRange
{
public:
	explicit TObjectRange(EObjectFlags AdditionalExclusionFlags = RF_ClassDefaultObject | RF_ArchetypeObject, bool bIncludeDerivedClasses = true)
		: It(AdditionalExclusionFlags, bIncludeDerivedClasses)
	{
	}

	struct FEnd
	{
	};
	struct FRangeIterator
	{
		TObjectIterator<T> It;
		T* operator*() const { return *It; }
		FRangeIterator& operator++()
		{
			++It;
			return *this;
		}
		bool operator!=(FEnd) const { return static_cast<bool>(It); }
	};

	FRangeIterator begin() const { return FRangeIterator{It}; }
	FEnd end() const { return FEnd{}; }

private:
	TObjectIterator<T> It;
};
