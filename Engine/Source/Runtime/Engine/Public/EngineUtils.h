/*
 * Finds actors of a class by scanning the persistent level's actor array in place, for explicit or
 * range-based loops. The range stores just the world and class, so each begin() starts a new scan.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

/**
 * Walks a world's live actors of a class in spawn order. Actors spawned meanwhile are visited in their turn; destroyed
 * ones are skipped.
 */
template<class T>
class TActorIterator
{
public:
	/* InClass must be T or derive from it, because dereferencing casts without a check. */
	explicit TActorIterator(const UWorld* InWorld, TSubclassOf<AActor> InClass = T::StaticClass())
		: Actors(InWorld && InWorld->PersistentLevel ? &InWorld->PersistentLevel->Actors : nullptr)
		, Class(InClass)
	{
		Advance();
	}

	T* operator*() const { return static_cast<T*>(Current); }
	T* operator->() const { return static_cast<T*>(Current); }
	explicit operator bool() const { return Current != nullptr; }
	TActorIterator& operator++()
	{
		Advance();
		return *this;
	}

private:
	void Advance()
	{
		Current = nullptr;
		/* Num() is read again on each pass, so actors appended during the loop are reached. */
		while (Actors && Class && ++Index < Actors->Num())
		{
			AActor* Actor = (*Actors)[Index];
			if (IsValid(Actor) && Actor->IsA(Class))
			{
				Current = Actor;
				return;
			}
		}
	}

	const TArray<AActor*>* Actors;
	UClass* Class;
	/* Advance increments before reading, so -1 makes entry 0 the first one tested. */
	int32 Index = -1;
	AActor* Current = nullptr;
};

/** TActorIterator for range-based for loops. */
template<class T>
class TActorRange
{
public:
	explicit TActorRange(const UWorld* InWorld, TSubclassOf<AActor> InClass = T::StaticClass())
		: World(InWorld)
		, Class(InClass)
	{
	}

	struct FEnd
	{
	};
	struct FRangeIterator
	{
		TActorIterator<T> It;
		T* operator*() const { return *It; }
		FRangeIterator& operator++()
		{
			++It;
			return *this;
		}
		/* FEnd carries no position; the loop ends once Advance leaves Current null. */
		bool operator!=(FEnd) const { return static_cast<bool>(It); }
	};

	FRangeIterator begin() const { return FRangeIterator{TActorIterator<T>(World, Class)}; }
	FEnd end() const { return FEnd{}; }

private:
	const UWorld* World;
	TSubclassOf<AActor> Class;
};
