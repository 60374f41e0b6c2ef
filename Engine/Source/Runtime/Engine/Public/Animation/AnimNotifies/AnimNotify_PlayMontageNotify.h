#pragma once

#include "CoreMinimal.h"
#include "Animation/AnimNotifies/AnimNotify.h"
#include "AnimNotify_PlayMontageNotify.generated.h"

/** A named point of a montage, reported through the anim instance's OnPlayMontageNotifyBegin instead of Notify. */
UCLASS(Const, HideCategories = Object, CollapseCategories, meta = (DisplayName = "Montage Notify"))
class ENGINE_API UAnimNotify_PlayMontageNotify : public UAnimNotify
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = "Notify")
	FName NotifyName;
};
