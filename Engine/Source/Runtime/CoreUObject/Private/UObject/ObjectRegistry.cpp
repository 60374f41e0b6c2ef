/*
 * Keeps the slots, names and child lists of objects. An object enters in two steps, first its slot
 * and then its name; removal works in bulk and rebuilds the name tables.
 */
#include "ObjectRegistry.h"

#include "UObject/Object.h"

namespace UE::CoreUObject::Private
{
	FObjectRegistry& FObjectRegistry::Get()
	{
		static FObjectRegistry* const Registry = new FObjectRegistry();
		return *Registry;
	}

	int32 FObjectRegistry::AddObject(UObject* Object)
	{
		const int32 Index = FreeSlots.IsEmpty() ? Items.AddDefaulted() : FreeSlots.Pop();
		Items[Index].Object = Object;
		Items[Index].SerialNumber = NextSerialNumber;
		// Serial numbers only need to differ from the slot's previous ones; 0 is never used.
		NextSerialNumber = NextSerialNumber == MAX_int32 ? 1 : NextSerialNumber + 1;
		return Index;
	}

	void FObjectRegistry::AddName(UObject* Object, const UObject* Outer, FName Name)
	{
		// A second object with the same outer and name replaces the first in Names, while Children
		// lists both.
		Names.Add(FKey{Outer, Name}, Object);
		Children.FindOrAdd(Outer).Add(Object);
	}

	UObject* FObjectRegistry::FindFast(const UObject* Outer, FName Name) const
	{
		UObject* const* Found = Names.Find(FKey{Outer, Name});
		return Found ? *Found : nullptr;
	}

	FName FObjectRegistry::MakeUniqueName(const UObject* Outer, const FString& BaseName)
	{
		// The counter moves on with every try. If Door_0 is taken, the first call gives Door_1 and
		// the next starts at Door_2, even if Door_1 was never used.
		int32& Number = NextUniqueNumbers.FindOrAdd(FKey{Outer, FName(*BaseName)});
		for (;;)
		{
			const FName Candidate(*FString::Printf(TEXT("%s_%d"), *BaseName, Number++));
			if (!FindFast(Outer, Candidate))
			{
				return Candidate;
			}
		}
	}

	void FObjectRegistry::RemoveObjects(const TArray<int32>& RemovedSlots)
	{
		for (const int32 Index : RemovedSlots)
		{
			// Works on slots alone, since the removed objects' memory may already be freed.
			Items[Index] = FObjectItem();
			FreeSlots.Add(Index);
		}
		TArray<FObjectItem> Survivors;
		for (const FObjectItem& Item : Items)
		{
			if (Item.Object)
			{
				Survivors.Add(Item);
			}
		}
		// Outers list their objects in creation order, which the serial numbers keep.
		Survivors.Sort([](const FObjectItem& A, const FObjectItem& B) { return A.SerialNumber < B.SerialNumber; });
		Names.Empty();
		Children.Empty();
		// Counting restarts at 0, so names of removed objects can be handed out again.
		NextUniqueNumbers.Empty();
		for (const FObjectItem& Item : Survivors)
		{
			AddName(Item.Object, Item.Object->GetOuter(), Item.Object->GetFName());
		}
	}
}
