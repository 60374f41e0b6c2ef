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
	for (TPair<FGameplayTag, FWeaponSlot>& Entry : WeaponSlots)
	{
		UClass* WeaponClass = Entry.Value.DefaultWeapon;
		if (!IsValid(WeaponClass) || !WeaponClass->IsChildOf(AWeapon::StaticClass()))
		{
			continue;
		}
		// The slot keeps what the content spawned, or nothing could ever reach the weapon.
		if (AWeapon* Spawned = SpawnWeapon(WeaponClass, Entry.Key); IsValid(Spawned))
		{
			Entry.Value.Weapon = Spawned;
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
