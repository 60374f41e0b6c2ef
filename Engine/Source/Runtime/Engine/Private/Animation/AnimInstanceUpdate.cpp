/*
 * Runs one animation update: montage plays advance, the update hooks run, notifies fire, and
 * queued montage events go out last. UpdateMontages fills NotifyQueue with the notifies each play
 * crossed, and TriggerAnimNotifies compares the queued states with ActiveAnimNotifyStates to
 * decide which begin, tick or end. Plays are matched by instance ID throughout, so a state belongs
 * to one play rather than to a montage. Handlers can call back into montage functions, which is
 * why the queues are moved into locals before being walked.
 */
#include "Animation/AnimInstance.h"

#include "Animation/AnimMontage.h"
#include "Animation/AnimNotifies/AnimNotify.h"
#include "Animation/AnimNotifies/AnimNotifyState.h"
#include "Animation/AnimNotifies/AnimNotify_PlayMontageNotify.h"
#include "Components/SkeletalMeshComponent.h"
#include "Templates/Casts.h"

USkeletalMeshComponent* UAnimInstance::GetOwningComponent() const
{
	return Cast<USkeletalMeshComponent>(GetOuter());
}

void UAnimInstance::InitializeAnimation()
{
	NativeInitializeAnimation();
	BlueprintInitializeAnimation();
}

void UAnimInstance::UpdateAnimation(float DeltaSeconds)
{
	// Negative and NaN steps become 0, so time never runs backwards.
	const float Delta = DeltaSeconds > 0.f ? DeltaSeconds : 0.f;
	UpdateMontages(Delta);
	NativeUpdateAnimation(Delta);
	BlueprintUpdateAnimation(Delta);
	TriggerAnimNotifies(Delta);
	// Comes last so that a stop made by an update hook or a notify is still reported in this
	// update.
	TriggerQueuedMontageEvents();
}

void UAnimInstance::UpdateMontages(float DeltaSeconds)
{
	TArray<const FAnimNotifyEvent*> Crossed;
	for (FAnimMontageInstance& Instance : MontageInstances)
	{
		if (!IsValid(Instance.Montage))
		{
			// An active play still owes its blending-out event, which StopInstance queues. One
			// that is already blending out has had that event and needs just the end.
			if (Instance.IsActive())
			{
				StopInstance(Instance, 0.f, /*bInterrupted*/ true);
			}
			else
			{
				QueueMontageEnded(Instance, Instance.bInterrupted);
			}
			continue;
		}
		// A play blending out plays on, and fires its notifies, until its blend-out has run its time.
		Crossed.Reset();
		const bool bReachedEnd = Instance.Advance(DeltaSeconds, Crossed);
		for (const FAnimNotifyEvent* Event : Crossed)
		{
			// The instance ID travels along so that TriggerAnimNotifies can later tell whether
			// this play still exists.
			NotifyQueue.Add({Event, Instance.Montage, Instance.GetInstanceID()});
		}
		// Tested before bReachedEnd, so a play that hits its end while blending out is not stopped
		// again and keeps its interrupted flag.
		if (Instance.IsStopping())
		{
			if (Instance.UpdateBlendOut(DeltaSeconds))
			{
				QueueMontageEnded(Instance, Instance.bInterrupted);
			}
		}
		else if (bReachedEnd)
		{
			StopInstance(Instance, 0.f, /*bInterrupted*/ false);
		}
	}
	RemoveEndedInstances();
}

void UAnimInstance::TriggerAnimNotifies(float DeltaSeconds)
{
	// Taking the queue first leaves NotifyQueue empty for whatever is added while handlers run.
	TArray<FQueuedNotify> Queue = MoveTemp(NotifyQueue);
	NotifyQueue.Reset();

	TArray<FQueuedNotify> NewActiveStates;
	TArray<FQueuedNotify> ToFire;
	for (const FQueuedNotify& Queued : Queue)
	{
		// Plain notifies fire once per queue entry, while a state queued twice in one update, as
		// IsSameState judges it, is kept once.
		if (!Queued.Event->NotifyStateClass)
		{
			ToFire.Add(Queued);
		}
		else if (!NewActiveStates.ContainsByPredicate([&Queued](const FQueuedNotify& Active) { return Active.IsSameState(Queued); }))
		{
			NewActiveStates.Add(Queued);
			ToFire.Add(Queued);
		}
	}

	USkeletalMeshComponent* MeshComp = GetOwningComponent();
	TArray<FQueuedNotify> PreviousStates = MoveTemp(ActiveAnimNotifyStates);
	// Updated before any callback runs. A state stays active just as long as it is queued again in
	// each update; one missing from the queue is ended below.
	ActiveAnimNotifyStates = NewActiveStates;
	for (const FQueuedNotify& Previous : PreviousStates)
	{
		const bool bStillActive = NewActiveStates.ContainsByPredicate([&Previous](const FQueuedNotify& Active) { return Active.IsSameState(Previous); });
		if (!bStillActive)
		{
			// Ends run before begins, so a state being left has cleaned up before the next one
			// starts.
			EndNotifyState(Previous);
		}
	}
	for (const FQueuedNotify& Queued : ToFire)
	{
		// PreviousStates holds states only, so this suppresses a repeated begin for a running
		// state.
		const bool bWasActive = PreviousStates.ContainsByPredicate([&Queued](const FQueuedNotify& Active) { return Active.IsSameState(Queued); });
		if (!bWasActive)
		{
			TriggerSingleAnimNotify(Queued);
		}
	}

	// A play that ended in this update takes the states it still had open with it.
	ActiveAnimNotifyStates.RemoveAll([this](const FQueuedNotify& Active) { return !HasMontageInstance(Active.MontageInstanceID); });
	// Walks the local list, which still holds the states of plays that are gone. A state first
	// reached in its play's last update thus gets begin and end in the same pass, with no tick.
	for (const FQueuedNotify& Active : NewActiveStates)
	{
		if (!HasMontageInstance(Active.MontageInstanceID))
		{
			EndNotifyState(Active);
		}
		else if (UAnimNotifyState* State = Active.Event->NotifyStateClass; IsValid(State))
		{
			State->NotifyTick(MeshComp, Active.Montage, DeltaSeconds, FAnimNotifyEventReference(Active.Event, Active.Montage));
		}
	}
}

void UAnimInstance::EndNotifyState(const FQueuedNotify& Queued)
{
	if (UAnimNotifyState* State = Queued.Event->NotifyStateClass; IsValid(State))
	{
		State->NotifyEnd(GetOwningComponent(), Queued.Montage, FAnimNotifyEventReference(Queued.Event, Queued.Montage));
	}
}

bool UAnimInstance::HasMontageInstance(int32 InstanceID) const
{
	// A play blending out still counts, because it stays in the array until its end is processed.
	return MontageInstances.ContainsByPredicate([InstanceID](const FAnimMontageInstance& Instance) { return Instance.GetInstanceID() == InstanceID; });
}

void UAnimInstance::TriggerSingleAnimNotify(const FQueuedNotify& Queued)
{
	USkeletalMeshComponent* MeshComp = GetOwningComponent();
	const FAnimNotifyEventReference EventReference(Queued.Event, Queued.Montage);
	// Chosen by the class being set, not by its validity, so an event with an invalid state fires
	// nothing instead of falling through to Notify.
	if (UAnimNotifyState* State = Queued.Event->NotifyStateClass)
	{
		if (IsValid(State))
		{
			State->NotifyBegin(MeshComp, Queued.Montage, Queued.Event->GetDuration(), EventReference);
		}
	}
	else if (UAnimNotify_PlayMontageNotify* MontageNotify = Cast<UAnimNotify_PlayMontageNotify>(Queued.Event->Notify))
	{
		FBranchingPointNotifyPayload Payload;
		Payload.SkelMeshComponent = MeshComp;
		Payload.SequenceAsset = Queued.Montage;
		Payload.NotifyEvent = Queued.Event;
		Payload.MontageInstanceID = Queued.MontageInstanceID;
		// This kind is announced through the delegate with its payload, and its own Notify is not
		// called.
		OnPlayMontageNotifyBegin.Broadcast(MontageNotify->NotifyName, Payload);
	}
	else if (UAnimNotify* Notify = Queued.Event->Notify; IsValid(Notify))
	{
		Notify->Notify(MeshComp, Queued.Montage, EventReference);
	}
}

void UAnimInstance::TriggerQueuedMontageEvents()
{
	// Handlers may play or stop montages; what they queue waits for the next update.
	const TArray<FQueuedMontageEvent> BlendingOut = MoveTemp(QueuedBlendingOutEvents);
	const TArray<FQueuedMontageEvent> Ended = MoveTemp(QueuedEndedEvents);
	QueuedBlendingOutEvents.Reset();
	QueuedEndedEvents.Reset();
	// All blending-out events precede all ended ones, so a play stopped without a blend still
	// reports them in that order. Within an event, the play's own delegate runs before the shared
	// one.
	for (const FQueuedMontageEvent& Event : BlendingOut)
	{
		Event.OnBlendingOut.ExecuteIfBound(Event.Montage, Event.bInterrupted);
		OnMontageBlendingOut.Broadcast(Event.Montage, Event.bInterrupted);
	}
	for (const FQueuedMontageEvent& Event : Ended)
	{
		Event.OnEnded.ExecuteIfBound(Event.Montage, Event.bInterrupted);
		OnMontageEnded.Broadcast(Event.Montage, Event.bInterrupted);
	}
}
