#include "CombatComponent.h"

#include "AnimNotifyState_WeaponAttack.h"
#include "Weapon.h"

AWeapon* UCombatComponent::GetWeaponFromSlot(FGameplayTag WeaponSlotTag) const
{
	const FWeaponSlot* Slot = WeaponSlots.Find(WeaponSlotTag);
	return Slot ? Slot->Weapon : nullptr;
}

void UCombatComponent::SpawnDefaultWeapons()
{
	// SpawnWeapon is content and may add or remove slots: walk a copy of the keys and find each slot again after it.
	TArray<FGameplayTag> SlotTags;
	WeaponSlots.GetKeys(SlotTags);
	for (const FGameplayTag& SlotTag : SlotTags)
	{
		const FWeaponSlot* Slot = WeaponSlots.Find(SlotTag);
		UClass* WeaponClass = Slot ? Slot->DefaultWeapon.Get() : nullptr;
		if (!IsValid(WeaponClass) || !WeaponClass->IsChildOf(AWeapon::StaticClass()))
		{
			continue;
		}
		AWeapon* Spawned = SpawnWeapon(WeaponClass, SlotTag);
		// The slot keeps what the content spawned, or nothing could ever reach the weapon.
		if (FWeaponSlot* SlotAfterSpawn = WeaponSlots.Find(SlotTag); SlotAfterSpawn && IsValid(Spawned))
		{
			SlotAfterSpawn->Weapon = Spawned;
		}
	}
}

AWeapon* UCombatComponent::ChangeWeaponAtSlot(TSubclassOf<AWeapon> NewWeaponClass, FGameplayTag WeaponSlotTag, bool bDetachOldWeapon)
{
	FWeaponSlot* Slot = WeaponSlots.Find(WeaponSlotTag);
	if (!Slot || !IsValid(Slot->Weapon))
	{
		return nullptr;
	}
	if (bDetachOldWeapon)
	{
		Slot->Weapon->Detach();
	}
	else
	{
		Slot->Weapon->Destroy();
	}
	AWeapon* Spawned = SpawnWeapon(NewWeaponClass, WeaponSlotTag);
	// SpawnWeapon is content: the map may have been changed under it, so the slot is looked up again.
	if (FWeaponSlot* SlotAfterSpawn = WeaponSlots.Find(WeaponSlotTag); SlotAfterSpawn && IsValid(Spawned))
	{
		SlotAfterSpawn->Weapon = Spawned;
	}
	return Spawned;
}

void UCombatComponent::DetachAllWeapons()
{
	// Detach is content-overridable and may rewrite the slots, so walk a copy.
	TArray<AWeapon*> Weapons;
	for (const TPair<FGameplayTag, FWeaponSlot>& Entry : WeaponSlots)
	{
		Weapons.Add(Entry.Value.Weapon);
	}
	for (AWeapon* Weapon : Weapons)
	{
		if (IsValid(Weapon))
		{
			Weapon->Detach();
		}
	}
}

void UCombatComponent::OnWeaponAttackStarted(const UAnimNotifyState_WeaponAttack* WeaponAttackNS)
{
	if (!WeaponAttackNS)
	{
		return;
	}
	if (AWeapon* Weapon = GetWeaponFromSlot(WeaponAttackNS->GetSlotTag()); IsValid(Weapon))
	{
		Weapon->OnAttackStartedNotify(WeaponAttackNS->GetAttackTag());
	}
}

void UCombatComponent::OnWeaponAttackEnded(const UAnimNotifyState_WeaponAttack* WeaponAttackNS)
{
	if (!WeaponAttackNS)
	{
		return;
	}
	if (AWeapon* Weapon = GetWeaponFromSlot(WeaponAttackNS->GetSlotTag()); IsValid(Weapon))
	{
		Weapon->OnAttackEndedNotify(WeaponAttackNS->GetAttackTag());
	}
}
