#pragma once

#include "CoreMinimal.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimNotifies/AnimNotify.h"
#include "Animation/AnimNotifies/AnimNotifyState.h"
#include "Animation/AnimInstance.h"
#include "AnimTestRecorders.generated.h"

#include <string>
#include <vector>

/** What the notifies and listeners of a test saw, in order, e.g. "Begin Window 0.5" or "Ended AM_Swing interrupted". */
using FAnimTestLog = std::vector<std::string>;

/** Overrides only the older two-argument Notify, as native notifies written for it do. */
UCLASS()
class UTestRecordingNotify : public UAnimNotify
{
	GENERATED_BODY()

public:
	FAnimTestLog* Log = nullptr;

	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation) override;
	using UAnimNotify::Notify;
};

UCLASS()
class UTestRecordingNotifyState : public UAnimNotifyState
{
	GENERATED_BODY()

public:
	FAnimTestLog* Log = nullptr;
	/** Logs ticks too when set; most tests only follow begin and end. */
	bool bLogTicks = false;

	void NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration, const FAnimNotifyEventReference& EventReference) override;
	void NotifyTick(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float FrameDeltaTime, const FAnimNotifyEventReference& EventReference) override;
	void NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;
};

/** Listens to an anim instance's dynamic delegates. */
UCLASS()
class UTestMontageListener : public UObject
{
	GENERATED_BODY()

public:
	FAnimTestLog* Log = nullptr;

	void Listen(UAnimInstance* AnimInstance);

	UFUNCTION()
	void OnEnded(UAnimMontage* Montage, bool bInterrupted);

	UFUNCTION()
	void OnBlendingOut(UAnimMontage* Montage, bool bInterrupted);

	UFUNCTION()
	void OnMontageNotify(FName NotifyName, const FBranchingPointNotifyPayload& Payload);
};
