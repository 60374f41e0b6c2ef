#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Animation/AnimMontageInstance.h"
#include "AnimInstance.generated.h"

class UAnimMontage;
class UAnimSequenceBase;
class USkeletalMeshComponent;
struct FAnimNotifyEvent;

/** What Montage_Play gives back. */
UENUM()
enum class EMontagePlayReturnType : uint8
{
	/** The montage's length. */
	MontageLength,
	/** How long it plays at the requested rate. */
	Duration,
};

/** Where a montage notify fired, handed to OnPlayMontageNotifyBegin. */
USTRUCT()
struct ENGINE_API FBranchingPointNotifyPayload
{
	GENERATED_BODY()

public:
	USkeletalMeshComponent* SkelMeshComponent = nullptr;
	UAnimSequenceBase* SequenceAsset = nullptr;
	const FAnimNotifyEvent* NotifyEvent = nullptr;
	int32 MontageInstanceID = INDEX_NONE;
	bool bReachedEnd = false;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnMontageEndedMCDelegate, UAnimMontage*, Montage, bool, bInterrupted);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnMontageBlendingOutStartedMCDelegate, UAnimMontage*, Montage, bool, bInterrupted);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FPlayMontageAnimNotifyDelegate, FName, NotifyName, const FBranchingPointNotifyPayload&, BranchingPointPayload);

/**
 * Runs the montages of a skeletal mesh component, its outer, which updates it once per tick. An update moves the
 * montages on, those blending out too, then fires the notifies crossed (ends of notify states left first, then
 * instant notifies and begins in time order, then the ends of states whose play ended in this update, then ticks of
 * every other active state), then reports blend-outs and ends queued since the last update. So a montage stopped
 * between updates, or interrupted by another, is reported on the next update, never from inside the call that
 * stopped it: blending out first, ended once its blend-out has run its time.
 */
UCLASS(Transient, Blueprintable, BlueprintType)
class ENGINE_API UAnimInstance : public UObject
{
	GENERATED_BODY()

public:
	/**
	 * Plays the montage from InTimeToStartMontageAt (clamped to its length), stopping the active montages first
	 * unless told not to; they blend out over the new montage's blend-in and end interrupted. 0 for a null montage,
	 * one without length, or a play rate that is not a positive finite number.
	 */
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	float Montage_Play(UAnimMontage* MontageToPlay, float InPlayRate = 1.f, EMontagePlayReturnType ReturnValueType = EMontagePlayReturnType::MontageLength, float InTimeToStartMontageAt = 0.f, bool bStopAllMontages = true);

	/** Stops the montage's active plays, or every active montage for null; they end interrupted after the blend. */
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	void Montage_Stop(float InBlendOutTime, const UAnimMontage* Montage = nullptr);

	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	void StopAllMontages(float BlendOut);

	/** Moves the montage (the current one for null) to the section's start, firing nothing in between. */
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	void Montage_JumpToSection(FName SectionName, const UAnimMontage* Montage = nullptr);

	/** None when the montage (the current one for null) is not active. */
	UFUNCTION(BlueprintPure, Category = "Animation|Montage")
	FName Montage_GetCurrentSection(const UAnimMontage* Montage = nullptr) const;

	/** Whether the montage is active, not stopped nor blending out; any montage for null. */
	UFUNCTION(BlueprintPure, Category = "Animation|Montage")
	bool Montage_IsPlaying(const UAnimMontage* Montage) const;

	/** 0 when the montage is not active. */
	UFUNCTION(BlueprintPure, Category = "Animation|Montage")
	float Montage_GetPosition(const UAnimMontage* Montage) const;

	/** The first active montage in play order, or null. */
	UFUNCTION(BlueprintPure, Category = "Animation|Montage")
	UAnimMontage* GetCurrentActiveMontage() const;

	/** Called once with the montage when its active play (of the current montage for null) ends. */
	void Montage_SetEndDelegate(FOnMontageEnded& InOnMontageEnded, UAnimMontage* Montage = nullptr);
	/** Called once with the montage when its active play (of the current montage for null) starts blending out. */
	void Montage_SetBlendingOutDelegate(FOnMontageBlendingOutStarted& InOnMontageBlendingOut, UAnimMontage* Montage = nullptr);

	UPROPERTY(BlueprintAssignable)
	FOnMontageEndedMCDelegate OnMontageEnded;

	UPROPERTY(BlueprintAssignable)
	FOnMontageBlendingOutStartedMCDelegate OnMontageBlendingOut;

	/** Raised for every montage notify (UAnimNotify_PlayMontageNotify) crossed, with its name. */
	UPROPERTY(BlueprintAssignable)
	FPlayMontageAnimNotifyDelegate OnPlayMontageNotifyBegin;

	/** The mesh component this instance animates; null when its outer is not one. */
	UFUNCTION(BlueprintPure, Category = "Animation")
	USkeletalMeshComponent* GetOwningComponent() const;

	/** Called by the owning component once the instance is made. */
	void InitializeAnimation();
	/** Called by the owning component every tick; a negative or NaN delta moves nothing but still delivers events. */
	void UpdateAnimation(float DeltaSeconds);

protected:
	virtual void NativeInitializeAnimation() {}
	virtual void NativeUpdateAnimation(float /*DeltaSeconds*/) {}

	UFUNCTION(BlueprintImplementableEvent)
	void BlueprintInitializeAnimation();

	UFUNCTION(BlueprintImplementableEvent)
	void BlueprintUpdateAnimation(float DeltaTimeX);

private:
	/** A notify crossed by one montage play; a notify state is the same state while its play lasts. */
	struct FQueuedNotify
	{
		const FAnimNotifyEvent* Event = nullptr;
		UAnimMontage* Montage = nullptr;
		int32 MontageInstanceID = INDEX_NONE;

		bool IsSameState(const FQueuedNotify& Other) const { return Event == Other.Event && MontageInstanceID == Other.MontageInstanceID; }
	};

	struct FQueuedMontageEvent
	{
		UAnimMontage* Montage = nullptr;
		bool bInterrupted = false;
		FOnMontageEnded OnEnded;
		FOnMontageBlendingOutStarted OnBlendingOut;
	};

	FAnimMontageInstance* GetActiveInstanceForMontage(const UAnimMontage* Montage);
	const FAnimMontageInstance* GetActiveInstanceForMontage(const UAnimMontage* Montage) const;
	void StopInstance(FAnimMontageInstance& Instance, float BlendOutTime, bool bInterrupted);
	void QueueMontageEnded(FAnimMontageInstance& Instance, bool bInterrupted);
	void RemoveEndedInstances();

	void UpdateMontages(float DeltaSeconds);
	void TriggerAnimNotifies(float DeltaSeconds);
	void TriggerSingleAnimNotify(const FQueuedNotify& Queued);
	void EndNotifyState(const FQueuedNotify& Queued);
	/** Whether the play is still playing or blending out. */
	bool HasMontageInstance(int32 InstanceID) const;
	void TriggerQueuedMontageEvents();

	TArray<FAnimMontageInstance> MontageInstances;
	TArray<int32> EndedInstanceIDs;
	int32 NextMontageInstanceID = 0;

	TArray<FQueuedNotify> NotifyQueue;
	TArray<FQueuedNotify> ActiveAnimNotifyStates;

	TArray<FQueuedMontageEvent> QueuedBlendingOutEvents;
	TArray<FQueuedMontageEvent> QueuedEndedEvents;
};
