#pragma once

#include "CoreMinimal.h"

class UObject;

namespace UE::CoreUObject::Private
{
	/** A slot of the object array; the serial number changes whenever the slot gets a new object. */
	struct FObjectItem
	{
		UObject* Object = nullptr;
		int32 SerialNumber = 0;
	};

	/**
	 * Every object's slot, its name under its outer, and the objects each outer owns in creation order. Lives for the
	 * whole process (it is never destroyed, so objects that outlive shutdown stay reachable).
	 */
	class FObjectRegistry
	{
	public:
		static FObjectRegistry& Get();

		/** Takes a slot for an object about to be constructed at Object's address. */
		int32 AddObject(UObject* Object);
		void AddName(UObject* Object, const UObject* Outer, FName Name);

		/** Any object with the name directly under Outer, garbage included. */
		UObject* FindFast(const UObject* Outer, FName Name) const;
		const FObjectItem* GetItem(int32 Index) const { return Items.IsValidIndex(Index) ? &Items[Index] : nullptr; }
		int32 Num() const { return Items.Num(); }
		/** The objects whose outer is Outer, in creation order; null when there are none. */
		const TArray<UObject*>* GetChildren(const UObject* Outer) const { return Children.Find(Outer); }

		/** The first "Base_N" not taken under Outer, counting on from the last one handed out for that base. */
		FName MakeUniqueName(const UObject* Outer, const FString& BaseName);

		/** Empties the slots of objects that are gone and rebuilds the names and outers of those that stay. */
		void RemoveObjects(const TArray<int32>& RemovedSlots);

	private:
		struct FKey
		{
			const UObject* Outer;
			FName Name;

			bool operator==(const FKey& Other) const { return Outer == Other.Outer && Name == Other.Name; }
			friend uint32 GetTypeHash(const FKey& Key) { return HashCombineFast(GetTypeHash(Key.Outer), GetTypeHash(Key.Name)); }
		};

		TArray<FObjectItem> Items;
		TArray<int32> FreeSlots;
		TMap<FKey, UObject*> Names;
		TMap<const UObject*, TArray<UObject*>> Children;
		TMap<FKey, int32> NextUniqueNumbers;
		int32 NextSerialNumber = 1;
	};
}
