// The demo's items and the hero's backpack and equipment.
#include "DemoInventory.h"

#include "Content/ContentRegistry.h"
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
#include "UObject/UnrealType.h"

namespace
{
	struct FDemoItem
	{
		const TCHAR* Name;
		const TCHAR* Type;
		FVector2f Size;
		int32 StackSize;
		TCHAR Letter; // how the backpack printout shows it
	};

	const FDemoItem GItems[] = {
		{TEXT("DA_Sword"), TEXT("Item.Weapon"), FVector2f(1.f, 3.f), 1, TEXT('S')},
		{TEXT("DA_Shield"), TEXT("Item.Shield"), FVector2f(2.f, 2.f), 1, TEXT('H')},
		{TEXT("DA_Potion"), TEXT("Item.Consumable"), FVector2f(1.f, 1.f), 5, TEXT('p')},
	};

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

	UItemData* LoadItem(const TCHAR* Name)
	{
		return LoadObject<UItemData>(nullptr, *ItemPath(Name));
	}

	UItemData* BuildItem(const FDemoItem& Item)
	{
		UItemData* Data = NewObject<UItemData>(CreatePackage(*(FString(TEXT("/Game/Items/")) + Item.Name)), UItemData::StaticClass(), FName(Item.Name), RF_Public);
		Data->ID = FName(Item.Name);
		Data->Type.AddTag(FGameplayTag::RequestGameplayTag(FName(Item.Type)));
		Data->StackSize = Item.StackSize;
		UTetrisContainerSlotMetadata* Footprint = NewObject<UTetrisContainerSlotMetadata>(Data);
		Footprint->Size = Item.Size;
		Data->MetadataEntries.Add(Footprint);
		return Data;
	}

	UTetrisItemsContainer* GetBackpack(ACharacter* Hero)
	{
		UInventoryComponentBase* Inventory = Hero ? Hero->FindComponentByClass<UInventoryComponentBase>() : nullptr;
		return Inventory ? Cast<UTetrisItemsContainer>(Inventory->GetItemsContainer()) : nullptr;
	}

	/** One letter per cell: the first letter of the item covering it, '.' for a free cell. */
	void LogBackpack(UTetrisItemsContainer* Backpack)
	{
		for (int32 Row = 0; Row < Backpack->MaxRows; ++Row)
		{
			FString Line = TEXT("backpack: |");
			for (int32 Column = 0; Column < Backpack->MaxCollumns; ++Column)
			{
				FTetrisContainerSlot Slot;
				const bool bCovered = Backpack->GetSlotFromPosition(FVector2f(float(Column), float(Row)), Slot) && Slot.ContainerItem;
				Line.AppendChar(bCovered ? LetterOf(Slot.ContainerItem->GetItemData()) : TEXT('.'));
			}
			DemoStory::Log(Line + TEXT("|"));
		}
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

	const FDemoItemAssets GDemoItemAssets;
}

namespace DemoInventory
{
	void SetUpBackpack(UInventoryComponentBase* Inventory)
	{
		UTetrisItemsContainer* Grid = NewObject<UTetrisItemsContainer>(Inventory, FName(TEXT("BackpackGrid")));
		Grid->MaxCollumns = 4;
		Grid->MaxRows = 3;
		*FindFProperty<FProperty>(Inventory->GetClass(), FName(TEXT("ItemsContainer")))->ContainerPtrToValuePtr<UObject*>(Inventory) = Grid;
	}

	void SetUpEquipment(UEquipmentComponentBase* Equipment)
	{
		UEquipmentContainer* Container = NewObject<UEquipmentContainer>(Equipment, FName(TEXT("HeroEquipment")));
		UEquipSlotBase* Hand = NewObject<UEquipSlotBase>(Container, FName(TEXT("MainHand")));
		Hand->SlotTag = FGameplayTag::RequestGameplayTag(TEXT("Equipment.MainHand"));
		Hand->RequiredItemType = FGameplayTag::RequestGameplayTag(TEXT("Item.Weapon"));
		Container->InstancedSlots.Add(Hand);
		*FindFProperty<FProperty>(Equipment->GetClass(), FName(TEXT("EquipmentContainer")))->ContainerPtrToValuePtr<UObject*>(Equipment) = Container;
	}

	void PickUpLoot(ACharacter* Hero)
	{
		UTetrisItemsContainer* Backpack = GetBackpack(Hero);
		if (!Backpack)
		{
			return;
		}
		const TCHAR* Loot[] = {TEXT("DA_Sword"), TEXT("DA_Shield"), TEXT("DA_Potion"), TEXT("DA_Potion"), TEXT("DA_Potion")};
		for (const TCHAR* Name : Loot)
		{
			const bool bAdded = Backpack->AddItemData(LoadItem(Name));
			DemoStory::Log(FString::Printf(TEXT("hero: picks up %s%s"), Name, bAdded ? TEXT("") : TEXT(" (no room)")));
		}
		LogBackpack(Backpack);
	}

	void EquipSword(ACharacter* Hero)
	{
		UTetrisItemsContainer* Backpack = GetBackpack(Hero);
		UEquipmentComponentBase* Equipment = Hero ? Hero->FindComponentByClass<UEquipmentComponentBase>() : nullptr;
		UContainerItemBase* Sword = Backpack ? Backpack->FindContainerItem(LoadItem(TEXT("DA_Sword"))) : nullptr;
		if (!Equipment || !Sword)
		{
			return;
		}
		Backpack->RemoveContainerItem(Sword);
		const bool bEquipped = Equipment->GetEquipmentContainer()->AddContainerItem(Sword);
		DemoStory::Log(bEquipped ? TEXT("hero: equips DA_Sword from the backpack into Equipment.MainHand") : TEXT("hero: cannot equip DA_Sword"));
		LogBackpack(Backpack);
	}
}
