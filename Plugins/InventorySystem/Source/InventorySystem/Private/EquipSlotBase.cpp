/*
 * Holds at most one stack and tells the stack's item when it is equipped, selected or taken off.
 * Equip checks the kind first, then either merges into the stack already held or takes the new one
 * over, pointing its Container at the equipment before the item hears of it. Both Equip and
 * TakeOff call the item before they broadcast, so listeners run after the item has reacted.
 */
#include "EquipSlotBase.h"

#include "ContainerItemBase.h"
#include "EquipableInterface.h"
#include "EquipmentContainer.h"
#include "ItemBase.h"
#include "ItemData.h"

namespace
{
	/** The stack's item, when its class listens for equipment changes. */
	UItemBase* GetEquipableItem(UContainerItemBase* ContainerItem)
	{
		UItemBase* const Item = IsValid(ContainerItem) ? ContainerItem->GetItem() : nullptr;
		return Item && Item->GetClass()->ImplementsInterface(UEquipableInterface::StaticClass()) ? Item : nullptr;
	}
}

bool UEquipSlotBase::CanEquip(UItemData* ItemData)
{
	if (!IsOfRequiredType(ItemData))
	{
		return false;
	}
	// An occupied slot still accepts its own kind while the held stack has room, which is what
	// lets Equip merge.
	return !IsValid(ContainerItem) || (ContainerItem->GetItemData() == ItemData && ContainerItem->CanAddItem());
}

bool UEquipSlotBase::CanEquipContainerItem(UContainerItemBase* ContainerItemToEquip)
{
	return IsValid(ContainerItemToEquip) && CanEquip(ContainerItemToEquip->GetItemData());
}

bool UEquipSlotBase::Equip(UObject* Instigator, UContainerItemBase* ContainerItemToEquip)
{
	if (!CanEquipContainerItem(ContainerItemToEquip))
	{
		return false;
	}
	// Units left over make the merge return false: with a stack size of 10, 7 held and 5 incoming
	// give 10 in the slot and 2 still in the incoming stack. The item and OnEquiped hear nothing
	// of a merge.
	if (IsValid(ContainerItem))
	{
		return ContainerItem->MergeWithOther(ContainerItemToEquip);
	}
	ContainerItem = ContainerItemToEquip;
	ContainerItemToEquip->Container = EquipmentContainer;
	if (UItemBase* const Item = GetEquipableItem(ContainerItemToEquip))
	{
		IEquipableInterface::Execute_Equip(Item, Instigator);
	}
	OnEquiped.Broadcast();
	return true;
}

bool UEquipSlotBase::HasItem()
{
	return IsValid(ContainerItem);
}

void UEquipSlotBase::Select()
{
	if (UItemBase* const Item = GetEquipableItem(ContainerItem))
	{
		IEquipableInterface::Execute_Select(Item);
	}
}

void UEquipSlotBase::TakeOff()
{
	if (UItemBase* const Item = GetEquipableItem(ContainerItem))
	{
		IEquipableInterface::Execute_TakeOff(Item);
	}
	// Cleared before the broadcast, so a listener that calls HasItem already sees an empty slot.
	ContainerItem = nullptr;
	OnTakeOff.Broadcast();
}

bool UEquipSlotBase::IsOfRequiredType(const UItemData* ItemData) const
{
	// A kind whose items cannot be made could be equipped but never told so.
	return RequiredItemType.IsValid() && IsValid(ItemData) && ItemData->Type.HasTag(RequiredItemType) && ItemData->GetConstructibleItemClass();
}
