#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Animation/AnimNotifyQueue.h"
#include "AnimNotify.generated.h"

class UAnimSequenceBase;
class USkeletalMeshComponent;

/**
 * An instant notify, fired once as the playing position crosses its time. Native subclasses override Notify; content
 * overrides Received_Notify.
 */
UCLASS(Abstract, Blueprintable, Const, HideCategories = Object, CollapseCategories)
class ENGINE_API UAnimNotify : public UObject
{
	GENERATED_BODY()

public:
	/** What the anim instance calls: the two-argument form, then Received_Notify. */
	virtual void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference);
	/** The older form, still called first so subclasses that override only it keep working. */
	virtual void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation);

	UFUNCTION(BlueprintImplementableEvent)
	bool Received_Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) const;
};
