#pragma once

#include "CoreMinimal.h"

class ACharacter;
class UEquipmentComponentBase;
class UInventoryComponentBase;

/** The hero's backpack (a tetris grid) and equipment, as the content's pickups and inventory screen drive them. */
namespace DemoInventory
{
	/** Component template setup: a 4 x 3 tetris backpack, and a hand slot for weapons. */
	void SetUpBackpack(UInventoryComponentBase* Inventory);
	void SetUpEquipment(UEquipmentComponentBase* Equipment);

	/** The hero picks up the items lying where the fight was; the backpack is printed after each. */
	void PickUpLoot(ACharacter* Hero);
	/** The sword goes from the backpack to the hand slot. */
	void EquipSword(ACharacter* Hero);
}
