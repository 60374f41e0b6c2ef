/*
 * Starts, stops and looks up montage plays, which live as entries in MontageInstances. Stopping a
 * play calls no handler directly: StopInstance and QueueMontageEnded copy its delegates into
 * queued events, which TriggerQueuedMontageEvents sends out later in the update. A finished play
 * is first noted by ID in EndedInstanceIDs and leaves the array in RemoveEndedInstances, so every
 * loop that stops plays must be followed by that call. Lookups and delegate setters go through
 * GetActiveInstanceForMontage, where a null montage matches any active play.
 */
#include "Animation/AnimInstance.h"

#include "Animation/AnimMontage.h"

#include <cmath>

float UAnimInstance::Montage_Play(UAnimMontage* MontageToPlay, float InPlayRate, EMontagePlayReturnType ReturnValueType, float InTimeToStartMontageAt, bool bStopAllMontages)
{
	// Written as a negated comparison so that a NaN rate is refused too; an infinite rate would
	// make the returned duration 0, the value that means failure.
	if (!IsValid(MontageToPlay) || !(InPlayRate > 0.f) || !std::isfinite(InPlayRate))
	{
		return 0.f;
	}
	const float Length = MontageToPlay->GetPlayLength();
	if (!(Length > 0.f))
	{
		return 0.f;
	}
	if (bStopAllMontages)
	{
		for (FAnimMontageInstance& Instance : MontageInstances)
		{
			if (Instance.IsActive())
			{
				// Old plays fade out over the new montage's blend-in time, so the two blends
				// overlap. This runs before the new play is added, which would otherwise be
				// stopped as well.
				StopInstance(Instance, MontageToPlay->BlendIn.GetBlendTime(), /*bInterrupted*/ true);
			}
		}
		RemoveEndedInstances();
	}
	// A start past the end is clamped: 5 in a 3 second montage starts at 3. Negative and NaN
	// starts become 0.
	const float StartPosition = InTimeToStartMontageAt > 0.f ? FMath::Min(InTimeToStartMontageAt, Length) : 0.f;
	// The fresh ID tells two plays of the same montage apart in notify states and removal.
	MontageInstances.Emplace(MontageToPlay, InPlayRate, StartPosition, ++NextMontageInstanceID);
	// A 3 second montage at rate 2 returns 3 as MontageLength and 1.5 otherwise; the start
	// position is not subtracted.
	return ReturnValueType == EMontagePlayReturnType::MontageLength ? Length : Length / InPlayRate;
}

void UAnimInstance::Montage_Stop(float InBlendOutTime, const UAnimMontage* Montage)
{
	for (FAnimMontageInstance& Instance : MontageInstances)
	{
		if (Instance.IsActive() && (!Montage || Instance.Montage == Montage))
		{
			StopInstance(Instance, InBlendOutTime, /*bInterrupted*/ true);
		}
	}
	RemoveEndedInstances();
}

void UAnimInstance::StopAllMontages(float BlendOut)
{
	Montage_Stop(BlendOut, nullptr);
}

void UAnimInstance::Montage_JumpToSection(FName SectionName, const UAnimMontage* Montage)
{
	if (FAnimMontageInstance* Instance = GetActiveInstanceForMontage(Montage))
	{
		Instance->JumpToSectionName(SectionName);
	}
}

FName UAnimInstance::Montage_GetCurrentSection(const UAnimMontage* Montage) const
{
	const FAnimMontageInstance* Instance = GetActiveInstanceForMontage(Montage);
	return Instance ? Instance->GetCurrentSection() : NAME_None;
}

bool UAnimInstance::Montage_IsPlaying(const UAnimMontage* Montage) const
{
	return GetActiveInstanceForMontage(Montage) != nullptr;
}

float UAnimInstance::Montage_GetPosition(const UAnimMontage* Montage) const
{
	const FAnimMontageInstance* Instance = GetActiveInstanceForMontage(Montage);
	return Instance ? Instance->GetPosition() : 0.f;
}

UAnimMontage* UAnimInstance::GetCurrentActiveMontage() const
{
	const FAnimMontageInstance* Instance = GetActiveInstanceForMontage(nullptr);
	return Instance ? Instance->Montage : nullptr;
}

void UAnimInstance::Montage_SetEndDelegate(FOnMontageEnded& InOnMontageEnded, UAnimMontage* Montage)
{
	if (FAnimMontageInstance* Instance = GetActiveInstanceForMontage(Montage))
	{
		// Replaces the handler of a play that is already active, so call it after Montage_Play;
		// with no active play it does nothing.
		Instance->OnMontageEnded = InOnMontageEnded;
	}
}

void UAnimInstance::Montage_SetBlendingOutDelegate(FOnMontageBlendingOutStarted& InOnMontageBlendingOut, UAnimMontage* Montage)
{
	if (FAnimMontageInstance* Instance = GetActiveInstanceForMontage(Montage))
	{
		Instance->OnMontageBlendingOutStarted = InOnMontageBlendingOut;
	}
}

FAnimMontageInstance* UAnimInstance::GetActiveInstanceForMontage(const UAnimMontage* Montage)
{
	// New plays are appended, so with several matches the earliest started one is returned.
	return MontageInstances.FindByPredicate([Montage](const FAnimMontageInstance& Instance) { return Instance.IsActive() && (!Montage || Instance.Montage == Montage); });
}

const FAnimMontageInstance* UAnimInstance::GetActiveInstanceForMontage(const UAnimMontage* Montage) const
{
	return const_cast<UAnimInstance*>(this)->GetActiveInstanceForMontage(Montage);
}

void UAnimInstance::StopInstance(FAnimMontageInstance& Instance, float BlendOutTime, bool bInterrupted)
{
	FQueuedMontageEvent& BlendingOut = QueuedBlendingOutEvents.Emplace_GetRef();
	BlendingOut.Montage = Instance.Montage;
	BlendingOut.bInterrupted = bInterrupted;
	BlendingOut.OnBlendingOut = Instance.OnMontageBlendingOutStarted;
	// The queued event now owns the handler; unbinding keeps this play from reporting it a second
	// time.
	Instance.OnMontageBlendingOutStarted.Unbind();
	// Kept on the play because its end may be queued in a later update, which must report the same
	// flag.
	Instance.bInterrupted = bInterrupted;
	// True means the play is over at once. Otherwise UpdateMontages queues the end when the
	// blend-out has run.
	if (Instance.Stop(BlendOutTime))
	{
		QueueMontageEnded(Instance, bInterrupted);
	}
}

void UAnimInstance::QueueMontageEnded(FAnimMontageInstance& Instance, bool bInterrupted)
{
	FQueuedMontageEvent& Ended = QueuedEndedEvents.Emplace_GetRef();
	Ended.Montage = Instance.Montage;
	Ended.bInterrupted = bInterrupted;
	Ended.OnEnded = Instance.OnMontageEnded;
	Instance.OnMontageEnded.Unbind();
	// Only the ID is recorded, since callers are still iterating MontageInstances by reference and
	// removing here would shift the entries under them.
	EndedInstanceIDs.Add(Instance.GetInstanceID());
}

void UAnimInstance::RemoveEndedInstances()
{
	if (EndedInstanceIDs.Num() == 0)
	{
		return;
	}
	MontageInstances.RemoveAll([this](const FAnimMontageInstance& Instance) { return EndedInstanceIDs.Contains(Instance.GetInstanceID()); });
	EndedInstanceIDs.Reset();
}
