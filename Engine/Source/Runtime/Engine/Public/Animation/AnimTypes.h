#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"
#include "Animation/AnimLinkableElement.h"
#include "AnimTypes.generated.h"

class UAnimNotify;
class UAnimNotifyState;

/**
 * One notify on an animation: an instant UAnimNotify at its time, or a UAnimNotifyState from its time for its duration.
 * A montage built in code fills these in directly:
 *
 *   FAnimNotifyEvent& Event = Montage->Notifies.Emplace_GetRef();
 *   Event.NotifyStateClass = NewObject<UMyNotifyState>(Montage);
 *   Event.SetTime(0.2f);
 *   Event.SetDuration(0.3f);
 */
USTRUCT(BlueprintType)
struct ENGINE_API FAnimNotifyEvent : public FAnimLinkableElement
{
	GENERATED_BODY()

public:
	UPROPERTY()
	FName NotifyName;

	UPROPERTY(Instanced)
	TObjectPtr<UAnimNotify> Notify;

	UPROPERTY(Instanced)
	TObjectPtr<UAnimNotifyState> NotifyStateClass;

	float GetTriggerTime() const { return GetTime(); }
	float GetEndTriggerTime() const { return GetTriggerTime() + GetDuration(); }
	/** Zero for an instant notify. */
	float GetDuration() const { return NotifyStateClass ? Duration : 0.f; }
	/** A negative or NaN duration is none. */
	void SetDuration(float NewDuration) { Duration = NewDuration > 0.f ? NewDuration : 0.f; }

protected:
	UPROPERTY()
	float Duration = 0.f;
};
