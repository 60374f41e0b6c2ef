/*
 * Starts attack montages and chains further attacks inside the one playing. The first request sets
 * bIsAttack and hands the montage to ReceiveStartMoveset; requests made while that flag is set
 * only queue, through bMakeNextAttack and the tags in NextAttackTags. The next combo section
 * notify compares these tags with its sections and jumps the montage to the first that fits.
 */
#include "CombatComponent.h"

#include "AnimNotify_ComboSection.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Character.h"
#include "Weapon.h"

void UCombatComponent::StartMoveset(UAnimMontage* ComboMontage)
{
	if (!IsActive() || !IsValid(ComboMontage))
	{
		return;
	}
	if (bIsAttack)
	{
		// The queued attack goes on within the montage already playing; this one is not kept.
		bMakeNextAttack = true;
		return;
	}
	NextAttackTags.Reset(0);
	bIsAttack = true;
	ReceiveStartMoveset(ComboMontage);
}

void UCombatComponent::StartMovesetByTag(FGameplayTag MovesetTag)
{
	if (!IsActive())
	{
		return;
	}
	UAnimMontage* const* Moveset = AttackMovesets.Find(MovesetTag);
	if (!Moveset)
	{
		return;
	}
	if (bIsAttack)
	{
		NextAttackTags.AddTag(MovesetTag);
	}
	StartMoveset(*Moveset);
}

void UCombatComponent::StartRandomMoveset()
{
	if (!IsActive() || AttackMovesets.IsEmpty())
	{
		return;
	}
	TArray<FGameplayTag> MovesetTags;
	AttackMovesets.GenerateKeyArray(MovesetTags);
	// RandRange includes both ends: three movesets give an index from 0 to 2.
	const FGameplayTag& Picked = MovesetTags[FMath::RandRange(0, MovesetTags.Num() - 1)];
	StartMoveset(AttackMovesets.FindRef(Picked));
}

void UCombatComponent::StartWeaponCombo(FGameplayTag SlotTag, FGameplayTag ComboTag)
{
	if (!IsActive())
	{
		return;
	}
	if (bIsAttack)
	{
		bMakeNextAttack = true;
		NextAttackTags.AddTag(ComboTag);
		// Both tags are queued, so a section can ask for the combo and the weapon slot together.
		NextAttackTags.AddTag(SlotTag);
		return;
	}
	if (AWeapon* Weapon = GetWeaponFromSlot(SlotTag); IsValid(Weapon))
	{
		Weapon->StartCombo(ComboTag);
	}
}

void UCombatComponent::OnComboSectionEndedNotify(const UAnimNotify_ComboSection* ComboSectionNotify)
{
	if (!IsActive() || !ComboSectionNotify)
	{
		return;
	}
	if (bMakeNextAttack)
	{
		JumpToQueuedSection(*ComboSectionNotify);
	}
	ReceiveOnComboSectionEndedNotify(ComboSectionNotify);
}

void UCombatComponent::JumpToQueuedSection(const UAnimNotify_ComboSection& ComboSectionNotify)
{
	USkeletalMeshComponent* Mesh = Character ? Character->GetMesh() : nullptr;
	UAnimInstance* AnimInstance = Mesh ? Mesh->GetAnimInstance() : nullptr;
	if (!AnimInstance)
	{
		return;
	}
	// The first match wins: with A and B queued, a section asking for A alone is taken before a
	// later one asking for both. Without a match bMakeNextAttack stays set for the next notify.
	for (const TPair<FName, FGameplayTagContainer>& Section : ComboSectionNotify.GetNextAttackSections())
	{
		// Exact tags only: a queued parent does not open a child's section, nor a child its parent's.
		if (Section.Value.IsEmpty() || NextAttackTags.HasAllExact(Section.Value))
		{
			AnimInstance->Montage_JumpToSection(Section.Key, AnimInstance->GetCurrentActiveMontage());
			bMakeNextAttack = false;
			return;
		}
	}
}
