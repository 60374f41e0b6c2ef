/*
 * Spreads stacks over equip slots keyed by tag. Every lookup walks Slots, which RegisterSlots
 * fills from InstancedSlots, so registration has to come before the first equip. Adding searches
 * for a slot that accepts the stack and lets that slot do the equipping; removing finds the slot
 * by the stack it holds. The container then broadcasts the slot's tag on top of the slot's own
 * event.
 */
#include "EquipmentContainer.h"

#include "ContainerItemBase.h"
#include "EquipSlotBase.h"

UEquipSlotBase* UEquipmentContainer::FindFreeEquipSlot(UContainerItemBase* ContainerItem)
{
	if (!IsValid(ContainerItem))
	{
		return nullptr;
	}
	// A slot that holds the same kind with room counts as free too; the first match in map order
	// wins.
	for (const TPair<FGameplayTag, UEquipSlotBase*>& Entry : Slots)
	{
		if (IsValid(Entry.Value) && Entry.Value->CanEquip(ContainerItem->GetItemData()))
		{
			return Entry.Value;
		}
	}
	return nullptr;
}

UEquipSlotBase* UEquipmentContainer::GetEquipSlot(UContainerItemBase* ContainerItem)
{
	if (!IsValid(ContainerItem))
	{
		return nullptr;
	}
	for (const TPair<FGameplayTag, UEquipSlotBase*>& Entry : Slots)
	{
		if (IsValid(Entry.Value) && Entry.Value->ContainerItem == ContainerItem)
		{
			return Entry.Value;
		}
	}
	return nullptr;
}

bool UEquipmentContainer::MoveToSlot(UEquipSlotBase* ContainerItemSlot, UEquipSlotBase* NewSlot)
{
	UContainerItemBase* const Moved = IsValid(ContainerItemSlot) ? ContainerItemSlot->ContainerItem.Get() : nullptr;
	if (!IsValid(Moved) || !IsValid(NewSlot) || NewSlot == ContainerItemSlot)
	{
		return false;
	}
	// An occupied slot keeps its stack object and only the contents are merged or swapped, so
	// neither slot runs TakeOff or Equip. The result is true only when Moved ends up with no
	// units, as when 3 units join 5 under a stack size of 10.
	if (UContainerItemBase* const Held = NewSlot->ContainerItem; IsValid(Held))
	{
		Held->MergeOrSwap(Moved);
		return Moved->GetAmount() == 0;
	}
	// Tested before the take-off, so a stack the new slot refuses is never left in no slot.
	if (!NewSlot->CanEquip(Moved->GetItemData()))
	{
		return false;
	}
	// The old slot lets go first, so the item hears TakeOff before Equip and the stack is never in
	// two slots at once.
	ContainerItemSlot->TakeOff();
	NewSlot->Equip(Owner, Moved);
	return true;
}

void UEquipmentContainer::RegisterSlots()
{
	for (UEquipSlotBase* Slot : InstancedSlots)
	{
		if (IsValid(Slot))
		{
			Slot->EquipmentContainer = this;
			// A later slot with the same SlotTag replaces the earlier one in the map, so tags must
			// be unique for each slot to be found.
			Slots.Add(Slot->SlotTag, Slot);
		}
	}
}

bool UEquipmentContainer::AddContainerItem(UContainerItemBase* ContainerItem)
{
	if (!IsValid(ContainerItem) || GetEquipSlot(ContainerItem))
	{
		return false;
	}
	// A partial merge fills its slot, so the next search passes it on; no slot is asked twice.
	for (int32 Attempt = 0; Attempt < Slots.Num(); ++Attempt)
	{
		UEquipSlotBase* const Slot = FindFreeEquipSlot(ContainerItem);
		if (!Slot)
		{
			return false;
		}
		if (Slot->Equip(Owner, ContainerItem))
		{
			OnEquipedToSlot.Broadcast(Slot->SlotTag);
			return true;
		}
	}
	return false;
}

bool UEquipmentContainer::RemoveContainerItem(UContainerItemBase* ContainerItem)
{
	UEquipSlotBase* const Slot = GetEquipSlot(ContainerItem);
	if (!Slot)
	{
		return false;
	}
	// The slot is looked up before this call, since GetEquipSlot no longer finds it once the stack
	// is gone.
	Slot->TakeOff();
	OnTakeOffFromSlot.Broadcast(Slot->SlotTag);
	return true;
}

TArray<UContainerItemBase*> UEquipmentContainer::GetContainerItems()
{
	TArray<UContainerItemBase*> Result;
	for (const TPair<FGameplayTag, UEquipSlotBase*>& Entry : Slots)
	{
		if (IsValid(Entry.Value) && IsValid(Entry.Value->ContainerItem))
		{
			Result.Add(Entry.Value->ContainerItem);
		}
	}
	return Result;
}

bool UEquipmentContainer::CanSwapItems(UContainerItemBase* ContainerItem, UContainerItemBase* OtherItem)
{
	UEquipSlotBase* const Slot = GetEquipSlot(ContainerItem);
	return Slot && IsValid(OtherItem) && Slot->CanEquip(OtherItem->GetItemData());
}
