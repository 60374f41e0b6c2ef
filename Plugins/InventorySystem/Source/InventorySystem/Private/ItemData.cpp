/*
 * Creates items of the class a kind names and looks up the kind's metadata by class. ItemData is
 * set on a new item before Init runs, so Init can already read it.
 */
#include "ItemData.h"

#include "ItemBase.h"
#include "ItemMetadata.h"
#include "UObject/Package.h"

UItemData::UItemData()
	: ItemInstanceClass(UItemBase::StaticClass())
{
}

UItemBase* UItemData::ConstructItemInstance(UObject* Outer, UItemData* ItemData)
{
	UClass* const Class = IsValid(ItemData) ? ItemData->GetConstructibleItemClass() : nullptr;
	if (!Class)
	{
		return nullptr;
	}
	UItemBase* const Item = NewObject<UItemBase>(Outer ? Outer : GetTransientPackage(), Class);
	if (Item)
	{
		Item->ItemData = ItemData;
		Item->Init();
	}
	return Item;
}

UClass* UItemData::GetConstructibleItemClass() const
{
	UClass* const Class = ItemInstanceClass.Get();
	// An abstract class cannot be instantiated. Equip slots use this same test to refuse kinds
	// that have no usable class.
	return Class && Class->IsChildOf(UItemBase::StaticClass()) && !Class->HasAnyClassFlags(CLASS_Abstract) ? Class : nullptr;
}

UItemMetadata* UItemData::FindMetadata(UClass* MetadataClass)
{
	if (!MetadataClass)
	{
		return nullptr;
	}
	if (MetadataCache.IsEmpty())
	{
		for (UItemMetadata* Entry : MetadataEntries)
		{
			if (IsValid(Entry))
			{
				// Keyed by exact class: a later entry of the same class replaces the earlier one,
				// and asking for a parent class does not find a subclass.
				MetadataCache.Add(Entry->GetClass(), Entry);
			}
		}
	}
	UItemMetadata* const* Cached = MetadataCache.Find(MetadataClass);
	if (Cached && IsValid(*Cached) && (*Cached)->IsA(MetadataClass))
	{
		return *Cached;
	}
	// A class without an entry gets a new object on each call; it is not cached, so changes to it
	// do not reach the next caller.
	return NewObject<UItemMetadata>(this, MetadataClass);
}
