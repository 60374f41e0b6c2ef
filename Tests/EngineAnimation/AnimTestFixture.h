#pragma once

#include "AnimTestRecorders.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimTypes.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

/** An anim instance on its own, updated by hand, with a log of what its notifies and delegates reported. */
class FAnimInstanceTest : public ::testing::Test
{
protected:
	void SetUp() override { StartOver(); }

	/** A new anim instance and listener, for a table case that must not see the last one's leftovers. */
	void StartOver()
	{
		AnimInstance = NewObject<UAnimInstance>();
		Listener = NewObject<UTestMontageListener>();
		Listener->Log = &Log;
		Listener->Listen(AnimInstance);
		Log.clear();
	}

	void TearDown() override { UE::CoreUObject::ShutdownObjectSystem(); }

	/** Blends are off unless a test sets them, so ends arrive on the next update. */
	UAnimMontage* MakeMontage(const TCHAR* Name, float Length, std::initializer_list<std::pair<const TCHAR*, float>> Sections = {}, UObject* Outer = nullptr)
	{
		UAnimMontage* Montage = NewObject<UAnimMontage>(Outer, FName(Name));
		Montage->SetCompositeLength(Length);
		Montage->BlendIn.SetBlendTime(0.f);
		Montage->BlendOut.SetBlendTime(0.f);
		for (const auto& [SectionName, StartTime] : Sections)
		{
			Montage->AddAnimCompositeSection(FName(SectionName), StartTime);
		}
		return Montage;
	}

	UTestRecordingNotify* AddNotify(UAnimMontage* Montage, const TCHAR* Name, float Time)
	{
		UTestRecordingNotify* Notify = NewObject<UTestRecordingNotify>(Montage, FName(Name));
		Notify->Log = &Log;
		FAnimNotifyEvent& Event = Montage->Notifies.Emplace_GetRef();
		Event.Notify = Notify;
		Event.SetTime(Time);
		return Notify;
	}

	UTestRecordingNotifyState* AddState(UAnimMontage* Montage, const TCHAR* Name, float Time, float Duration)
	{
		UTestRecordingNotifyState* State = NewObject<UTestRecordingNotifyState>(Montage, FName(Name));
		State->Log = &Log;
		FAnimNotifyEvent& Event = Montage->Notifies.Emplace_GetRef();
		Event.NotifyStateClass = State;
		Event.SetTime(Time);
		Event.SetDuration(Duration);
		return State;
	}

	void Update(float DeltaSeconds) { AnimInstance->UpdateAnimation(DeltaSeconds); }

	/** The log since the last call. */
	FAnimTestLog TakeLog() { return std::exchange(Log, {}); }

	UAnimInstance* AnimInstance = nullptr;
	UTestMontageListener* Listener = nullptr;
	FAnimTestLog Log;
};
