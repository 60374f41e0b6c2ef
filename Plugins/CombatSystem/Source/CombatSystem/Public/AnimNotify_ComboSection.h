#pragma once

#include "CoreMinimal.h"
#include "Animation/AnimNotifies/AnimNotify.h"
#include "GameplayTagContainer.h"
#include "AnimNotify_ComboSection.generated.h"

/** Where a combo goes on: the montage sections that may follow, each with the tags a queued attack must carry. */
UCLASS(meta = (DisplayName = "Combo Section"))
class COMBATSYSTEM_API UAnimNotify_ComboSection : public UAnimNotify
{
	GENERATED_BODY()

public:
	const TMap<FName, FGameplayTagContainer>& GetNextAttackSections() const { return NextAttackSections; }

	//~ Begin UAnimNotify Interface
	using UAnimNotify::Notify;
	virtual void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation) override;
	//~ End UAnimNotify Interface

protected:
	/** An entry without tags accepts any queued attack. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Combo")
	TMap<FName, FGameplayTagContainer> NextAttackSections;
};
