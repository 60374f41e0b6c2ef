// The demo's items and the hero's backpack and equipment.
#include "DemoInventory.h"

#include "Content/ContentRegistry.h"
#include "Content/PropertyValue.h"
#include "ContainerItemBase.h"
#include "DemoStory.h"
#include "EquipSlotBase.h"
#include "EquipmentComponentBase.h"
#include "EquipmentContainer.h"
#include "GameFramework/Character.h"
#include "GameplayTagContainer.h"
#include "InventoryComponentBase.h"
#include "ItemData.h"
#include "TetrisContainerSlotMetadata.h"
#include "TetrisItemsContainer.h"
#include "UObject/Package.h"

namespace
{
	struct FDemoItem
	{
		// Serves as package name, object name and item ID at once, which is what lets LetterOf
		// find the row from the ID alone.
		const TCHAR* Name;
		const TCHAR* Type;
		// Counted in grid cells. Read as columns by rows, the sword's 1 x 3 takes the full height
		// of the three-row backpack.
		FVector2f Size;
		int32 StackSize;
		TCHAR Letter; // how the backpack printout shows it
	};

	const FDemoItem GItems[] = {
		{TEXT("DA_Sword"), TEXT("Item.Weapon"), FVector2f(1.f, 3.f), 1, TEXT('S')},
		{TEXT("DA_Shield"), TEXT("Item.Shield"), FVector2f(2.f, 2.f), 1, TEXT('H')},
		{TEXT("DA_Potion"), TEXT("Item.Consumable"), FVector2f(1.f, 1.f), 5, TEXT('p')},
	};

	// Null data or an ID outside GItems gives '?', which keeps an unknown item distinct from the
	// '.' of a free cell in the printout.
	TCHAR LetterOf(const UItemData* Data)
	{
		for (const FDemoItem& Item : GItems)
		{
			if (Data && Data->ID == FName(Item.Name))
			{
				return Item.Letter;
			}
		}
		return TEXT('?');
	}

	FString ItemPath(const TCHAR* Name)
	{
		return FString::Printf(TEXT("/Game/Items/%s.%s"), Name, Name);
	}

	UItemData* BuildItem(const FDemoItem& Item)
	{
		UItemData* Data = NewObject<UItemData>(CreatePackage(*(FString(TEXT("/Game/Items/")) + Item.Name)), UItemData::StaticClass(), FName(Item.Name), RF_Public);
		Data->ID = FName(Item.Name);
		// The tag must already be registered with the project, since RequestGameplayTag raises an
		// error for one it does not know.
		Data->Type.AddTag(FGameplayTag::RequestGameplayTag(FName(Item.Type)));
		Data->StackSize = Item.StackSize;
		UTetrisContainerSlotMetadata* Footprint = NewObject<UTetrisContainerSlotMetadata>(Data);
		Footprint->Size = Item.Size;
		Data->MetadataEntries.Add(Footprint);
		return Data;
	}

	// Returns null for a null hero, a hero without an inventory component, or a container that is
	// not a tetris grid, so callers need just one check.
	UTetrisItemsContainer* GetBackpack(ACharacter* Hero)
	{
		UInventoryComponentBase* Inventory = Hero ? Hero->FindComponentByClass<UInventoryComponentBase>() : nullptr;
		return Inventory ? Cast<UTetrisItemsContainer>(Inventory->GetItemsContainer()) : nullptr;
	}

	/** One letter per cell: the letter of the item covering it, '.' for a free cell. */
	void RecordBackpack(UTetrisItemsContainer* Backpack)
	{
		TArray<FString> Rows;
		for (int32 Row = 0; Row < Backpack->MaxRows; ++Row)
		{
			FString& Line = Rows.AddDefaulted_GetRef();
			for (int32 Column = 0; Column < Backpack->MaxCollumns; ++Column)
			{
				FTetrisContainerSlot Slot;
				// X is the column and Y the row. Slot is read only after the lookup has succeeded,
				// and a slot that holds no item counts as free.
				const bool bCovered = Backpack->GetSlotFromPosition(FVector2f(float(Column), float(Row)), Slot) && Slot.ContainerItem;
				Line.AppendChar(bCovered ? LetterOf(Slot.ContainerItem->GetItemData()) : TEXT('.'));
			}
		}
		// Rows are joined from the top with '/': a lone sword covering the first column of the 4 x
		// 3 grid gives "S.../S.../S...".
		DemoStory::Record({EDemoStoryEvent::BackpackLayout, TEXT("backpack"), FString::Join(Rows, TEXT("/"))});
	}

	struct FDemoItemAssets
	{
		FDemoItemAssets()
		{
			for (const FDemoItem& Item : GItems)
			{
				FContentRegistry::Get().RegisterFactory(FSoftObjectPath(ItemPath(Item.Name)), [Item]() -> UObject* { return BuildItem(Item); });
			}
		}
	};

	// Must stay below GItems: its constructor reads that table, and objects in one file are
	// initialised in the order they are written.
	const FDemoItemAssets GDemoItemAssets;
}

namespace DemoInventory
{
	void SetUpBackpack(UInventoryComponentBase* Inventory)
	{
		UTetrisItemsContainer* Grid = NewObject<UTetrisItemsContainer>(Inventory, FName(TEXT("BackpackGrid")));
		// Twelve cells in all: a sword (3) and a shield (4) leave five, provided their shapes fit
		// beside each other.
		Grid->MaxCollumns = 4;
		Grid->MaxRows = 3;
		// The container is set through the property's name, and GetBackpack later casts it back.
		// With any container other than a tetris grid the hero would count as having no backpack.
		PropertyValue<UObject*>(Inventory, TEXT("ItemsContainer")) = Grid;
	}

	void SetUpEquipment(UEquipmentComponentBase* Equipment)
	{
		UEquipmentContainer* Container = NewObject<UEquipmentContainer>(Equipment, FName(TEXT("HeroEquipment")));
		UEquipSlotBase* Hand = NewObject<UEquipSlotBase>(Container, FName(TEXT("MainHand")));
		Hand->SlotTag = FGameplayTag::RequestGameplayTag(TEXT("Equipment.MainHand"));
		// Of the items in GItems only the sword carries this tag; the shield and the potion have
		// other types.
		Hand->RequiredItemType = FGameplayTag::RequestGameplayTag(TEXT("Item.Weapon"));
		Container->InstancedSlots.Add(Hand);
		PropertyValue<UObject*>(Equipment, TEXT("EquipmentContainer")) = Container;
	}

	UItemData* LoadItem(const TCHAR* Name)
	{
		return LoadObject<UItemData>(nullptr, *ItemPath(Name));
	}

	bool TakeIntoBackpack(ACharacter* Hero, UItemData* Item)
	{
		UTetrisItemsContainer* Backpack = GetBackpack(Hero);
		if (!Backpack || !Item)
		{
			return false;
		}
		const bool bAdded = Backpack->AddItemData(Item);
		// A refused item is recorded too, with 0 in place of 1, and the layout follows in both
		// cases. Only a missing backpack or item leaves no record.
		DemoStory::Record({EDemoStoryEvent::PickedUp, Hero->GetClass()->GetName(), Item->GetName(), bAdded ? 1.0 : 0.0});
		RecordBackpack(Backpack);
		return bAdded;
	}

	void EquipFromBackpack(ACharacter* Hero)
	{
		UTetrisItemsContainer* Backpack = GetBackpack(Hero);
		UEquipmentComponentBase* Equipment = Hero ? Hero->FindComponentByClass<UEquipmentComponentBase>() : nullptr;
		UEquipmentContainer* Container = Equipment ? Equipment->GetEquipmentContainer() : nullptr;
		if (!Backpack || !Container)
		{
			return;
		}
		for (UContainerItemBase* Stack : Backpack->GetContainerItems())
		{
			// A stack without a free slot is passed over and the next one tried. If none can be
			// equipped, the loop ends with nothing changed and nothing recorded.
			UEquipSlotBase* Slot = Container->FindFreeEquipSlot(Stack);
			// Equipped first, so a refused equip leaves the stack where it was.
			if (Slot && Container->AddContainerItem(Stack))
			{
				Backpack->RemoveContainerItem(Stack);
				DemoStory::Record({EDemoStoryEvent::Equipped, Slot->SlotTag.ToString(), Stack->GetItemData()->GetName()});
				RecordBackpack(Backpack);
				// Leaves the loop right after the removal, both to equip a single stack per press
				// and because the list being walked has just changed.
				return;
			}
		}
	}
}
