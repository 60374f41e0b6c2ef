#pragma once

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"

class UAnimMontage;
struct FAnimNotifyEvent;

DECLARE_DELEGATE_TwoParams(FOnMontageEnded, class UAnimMontage* /*Montage*/, bool /*bInterrupted*/);
DECLARE_DELEGATE_TwoParams(FOnMontageBlendingOutStarted, class UAnimMontage* /*Montage*/, bool /*bInterrupted*/);

/**
 * One play of a montage by an anim instance: its position and section, and, once stopped, the rest of its blend-out.
 * A stopping instance is no longer active, but plays on through its blend-out and holds at the montage's end.
 */
struct ENGINE_API FAnimMontageInstance
{
	FAnimMontageInstance(UAnimMontage* InMontage, float InPlayRate, float InPosition, int32 InInstanceID);

	UAnimMontage* Montage = nullptr;
	FOnMontageEnded OnMontageEnded;
	FOnMontageBlendingOutStarted OnMontageBlendingOutStarted;
	/** Whether the play was stopped before its end; set when it stops. */
	bool bInterrupted = false;

	int32 GetInstanceID() const { return InstanceID; }
	float GetPosition() const { return Position; }
	FName GetCurrentSection() const;
	bool IsActive() const { return !bStopping; }
	bool IsStopping() const { return bStopping; }

	/** Moves to the start of the named section; false, and no move, for a name the montage has not. */
	bool JumpToSectionName(FName SectionName);

	/** Starts the blend-out; true when it is already over (no blend time). */
	bool Stop(float BlendOutTime);
	/** True once the blend-out that Stop started has run its time. */
	bool UpdateBlendOut(float DeltaSeconds);

	/**
	 * Plays on for DeltaSeconds through the montage's section links, adding every notify the position crosses, in
	 * time order per stretch. True once the montage has reached its end, the end of a section with no next one; from
	 * then on it stays there and crosses nothing.
	 */
	bool Advance(float DeltaSeconds, TArray<const FAnimNotifyEvent*>& OutNotifies);

private:
	void GatherNotifies(float From, float To, bool bIncludeEnd, TArray<const FAnimNotifyEvent*>& OutNotifies) const;

	float PlayRate = 1.f;
	float Position = 0.f;
	int32 CurrentSectionIndex = 0;
	int32 InstanceID = 0;
	bool bStopping = false;
	bool bReachedEnd = false;
	float BlendOutTimeRemaining = 0.f;
};
