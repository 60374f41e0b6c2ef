#pragma once

#include "CoreMinimal.h"
#include "AnimNotifyState_Attack.h"
#include "AnimNotifyState_WeaponAttack.generated.h"

/** Has the weapon in slot SlotTag run its attack AttackTag while the notify state lasts. */
UCLASS(meta = (DisplayName = "Weapon Attack"))
class COMBATSYSTEM_API UAnimNotifyState_WeaponAttack : public UAnimNotifyState_Attack
{
	GENERATED_BODY()

public:
	FGameplayTag GetSlotTag() const { return SlotTag; }

	//~ Begin UAnimNotifyState Interface
	virtual void NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration, const FAnimNotifyEventReference& EventReference) override;
	virtual void NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;
	//~ End UAnimNotifyState Interface

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Attack")
	FGameplayTag SlotTag;
};
