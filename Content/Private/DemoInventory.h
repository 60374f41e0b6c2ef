#pragma once

#include "CoreMinimal.h"

class ACharacter;
class UEquipmentComponentBase;
class UInventoryComponentBase;
class UItemData;

/** The hero's backpack (a tetris grid) and equipment, as the content's pickups and equip input drive them. */
namespace DemoInventory
{
	/** Component template setup: a 4 x 3 tetris backpack, and a hand slot for weapons. */
	void SetUpBackpack(UInventoryComponentBase* Inventory);
	void SetUpEquipment(UEquipmentComponentBase* Equipment);

	UItemData* LoadItem(const TCHAR* Name);
	/** False when the backpack has no room for it. */
	bool TakeIntoBackpack(ACharacter* Hero, UItemData* Item);
	/** The first stack of the backpack that the equipment takes is equipped, and only then leaves the backpack. */
	void EquipFromBackpack(ACharacter* Hero);
}
