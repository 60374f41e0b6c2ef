/*
 * Turns notify calls and montage delegates into lines of text in a log owned by the test. The
 * recorders hold only a raw pointer to it, so the log must outlive any call that may still reach
 * them. Lines have a fixed form, event, name, then details, because tests compare whole strings.
 */
#include "AnimTestRecorders.h"

#include "Animation/AnimTypes.h"

#include <cstdio>

namespace
{
	// The converted text lives only until the end of the full expression, so it is copied into a
	// string at once.
	std::string Utf8(const FString& Text) { return std::string(TCHAR_TO_UTF8(*Text)); }

	std::string Seconds(float Value)
	{
		char Buffer[32];
		// Drops trailing zeros and rounds to six significant digits: 0.5 gives "0.5" and a float
		// 0.1 gives "0.1".
		std::snprintf(Buffer, sizeof(Buffer), "%g", Value);
		return Buffer;
	}

	void Write(FAnimTestLog* Log, std::string Entry)
	{
		// A recorder without a log stays silent.
		if (Log)
		{
			Log->push_back(std::move(Entry));
		}
	}
}

void UTestRecordingNotify::Notify(USkeletalMeshComponent*, UAnimSequenceBase* Animation)
{
	Write(Log, "Notify " + Utf8(GetName()) + " on " + (Animation ? Utf8(Animation->GetName()) : "null"));
}

void UTestRecordingNotifyState::NotifyBegin(USkeletalMeshComponent*, UAnimSequenceBase*, float TotalDuration, const FAnimNotifyEventReference& EventReference)
{
	// The reference must lead back to the event that holds this very state; otherwise the line
	// gets a suffix that no expected log contains.
	const bool bReferencesItself = EventReference.GetNotify() && EventReference.GetNotify()->NotifyStateClass == this;
	Write(Log, "Begin " + Utf8(GetName()) + " " + Seconds(TotalDuration) + (bReferencesItself ? "" : " bad reference"));
}

void UTestRecordingNotifyState::NotifyTick(USkeletalMeshComponent*, UAnimSequenceBase*, float FrameDeltaTime, const FAnimNotifyEventReference&)
{
	if (bLogTicks)
	{
		Write(Log, "Tick " + Utf8(GetName()) + " " + Seconds(FrameDeltaTime));
	}
}

void UTestRecordingNotifyState::NotifyEnd(USkeletalMeshComponent*, UAnimSequenceBase*, const FAnimNotifyEventReference&)
{
	Write(Log, "End " + Utf8(GetName()));
}

// The instance must not be null. Each call adds bindings, so listen once per instance.
void UTestMontageListener::Listen(UAnimInstance* AnimInstance)
{
	AnimInstance->OnMontageEnded.AddDynamic(this, &UTestMontageListener::OnEnded);
	AnimInstance->OnMontageBlendingOut.AddDynamic(this, &UTestMontageListener::OnBlendingOut);
	AnimInstance->OnPlayMontageNotifyBegin.AddDynamic(this, &UTestMontageListener::OnMontageNotify);
}

void UTestMontageListener::OnEnded(UAnimMontage* Montage, bool bInterrupted)
{
	Write(Log, "Ended " + (Montage ? Utf8(Montage->GetName()) : "null") + (bInterrupted ? " interrupted" : ""));
}

void UTestMontageListener::OnBlendingOut(UAnimMontage* Montage, bool bInterrupted)
{
	Write(Log, "BlendingOut " + (Montage ? Utf8(Montage->GetName()) : "null") + (bInterrupted ? " interrupted" : ""));
}

void UTestMontageListener::OnMontageNotify(FName NotifyName, const FBranchingPointNotifyPayload& Payload)
{
	Write(Log, "MontageNotify " + Utf8(NotifyName.ToString()) + " on " + (Payload.SequenceAsset ? Utf8(Payload.SequenceAsset->GetName()) : "null"));
}
