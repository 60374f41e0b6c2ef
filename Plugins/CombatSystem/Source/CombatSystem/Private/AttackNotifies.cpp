/*
 * Relays animation notifies to the combat component on the actor that owns the animated mesh. The
 * notify object hands over itself, and the component reads from it the tags that select the
 * attack, the weapon or the next combo section. Without a mesh, owner or component the notify is
 * dropped.
 */
#include "AnimNotifyState_Attack.h"
#include "AnimNotifyState_WeaponAttack.h"
#include "AnimNotify_ComboSection.h"

#include "CombatComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Actor.h"

namespace
{
	// Searched anew at each notify, since the notify object belongs to the animation and serves
	// every mesh that plays it.
	UCombatComponent* FindCombatComponent(const USkeletalMeshComponent* MeshComp)
	{
		const AActor* Owner = MeshComp ? MeshComp->GetOwner() : nullptr;
		UCombatComponent* CombatComponent = Owner ? Owner->GetComponentByClass<UCombatComponent>() : nullptr;
		return IsValid(CombatComponent) ? CombatComponent : nullptr;
	}
}

void UAnimNotifyState_Attack::NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase*, float, const FAnimNotifyEventReference&)
{
	if (UCombatComponent* CombatComponent = FindCombatComponent(MeshComp))
	{
		CombatComponent->OnAttackStarted(this);
	}
}

// The end reaches the attack even if the component was deactivated after the start, so a running
// attack can still finish.
void UAnimNotifyState_Attack::NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase*, const FAnimNotifyEventReference&)
{
	if (UCombatComponent* CombatComponent = FindCombatComponent(MeshComp))
	{
		CombatComponent->OnAttackEnded(this);
	}
}

void UAnimNotifyState_WeaponAttack::NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase*, float, const FAnimNotifyEventReference&)
{
	if (UCombatComponent* CombatComponent = FindCombatComponent(MeshComp))
	{
		CombatComponent->OnWeaponAttackStarted(this);
	}
}

void UAnimNotifyState_WeaponAttack::NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase*, const FAnimNotifyEventReference&)
{
	if (UCombatComponent* CombatComponent = FindCombatComponent(MeshComp))
	{
		CombatComponent->OnWeaponAttackEnded(this);
	}
}

void UAnimNotify_ComboSection::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase*)
{
	if (UCombatComponent* CombatComponent = FindCombatComponent(MeshComp))
	{
		CombatComponent->OnComboSectionEndedNotify(this);
	}
}
