/*
 * Checks what a montage reports, and on which update, while it blends out after a stop or runs
 * into its own end. Content-built notify classes and per-play delegates push typed events into one
 * shared log, so the order between notifies and end reports is compared as well as their presence.
 * A test authors a montage, plays it, steps time with Update and drains the log after each step.
 * Draining matters: an event left behind would be counted against the next update.
 */
#include "AnimTestFixture.h"

#include "Content/ContentClassBuilder.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
	enum class EMontageStep : uint8
	{
		Notify,
		StateBegin,
		StateEnd,
		BlendingOut,
		Ended,
	};

	/** One thing a montage play reported; Name is the notify's or the montage's. */
	struct FMontageEvent
	{
		// The values index the name table in PrintTo, so both lists must keep the same order and
		// length.
		EMontageStep Step;
		std::string Name;
		// The default lets expected rows leave it out for a play that ended by itself.
		bool bInterrupted = false;

		bool operator==(const FMontageEvent&) const = default;
	};

	// GoogleTest finds this by argument-dependent lookup and uses it to print events in failed
	// comparisons.
	void PrintTo(const FMontageEvent& Event, std::ostream* Os)
	{
		constexpr const char* Steps[] = {"Notify", "StateBegin", "StateEnd", "BlendingOut", "Ended"};
		*Os << Steps[static_cast<int32>(Event.Step)] << " " << Event.Name << (Event.bInterrupted ? " interrupted" : "");
	}

	using FMontageEvents = std::vector<FMontageEvent>;
}

/** Montages whose notifies and end reports land in one typed log. */
class FMontageBlendOutTest : public FAnimInstanceTest
{
protected:
	void SetUp() override
	{
		FAnimInstanceTest::SetUp();
		// The overrides capture this, so every notify made from the two classes writes to this
		// fixture's log, told apart by its object name.
		NotifyClass = FContentClassBuilder(TEXT("/Game/Tests/AN_Logged"), UAnimNotify::StaticClass())
			.Override(TEXT("Received_Notify"), [this](UAnimNotify* Self, USkeletalMeshComponent*, UAnimSequenceBase*, const FAnimNotifyEventReference&)
				{
					Events.push_back({EMontageStep::Notify, Name(Self)});
					return true;
				})
			.Build();
		StateClass = FContentClassBuilder(TEXT("/Game/Tests/ANS_Logged"), UAnimNotifyState::StaticClass())
			.Override(TEXT("Received_NotifyBegin"), [this](UAnimNotifyState* Self, USkeletalMeshComponent*, UAnimSequenceBase*, float, const FAnimNotifyEventReference&)
				{
					Events.push_back({EMontageStep::StateBegin, Name(Self)});
					return true;
				})
			.Override(TEXT("Received_NotifyEnd"), [this](UAnimNotifyState* Self, USkeletalMeshComponent*, UAnimSequenceBase*, const FAnimNotifyEventReference&)
				{
					Events.push_back({EMontageStep::StateEnd, Name(Self)});
					return true;
				})
			.Build();
		// A fatal failure in SetUp keeps the test body from running with a null class.
		ASSERT_NE(NotifyClass, nullptr);
		ASSERT_NE(StateClass, nullptr);
	}

	UAnimMontage* MakeLoggedMontage(const TCHAR* MontageName, float Length)
	{
		return MakeMontage(MontageName, Length, {}, CreatePackage(*(FString(TEXT("/Game/Tests/")) + MontageName + FString::FromInt(++MontageCount))));
	}

	void AddLoggedNotify(UAnimMontage* Montage, const TCHAR* NotifyName, float Time)
	{
		// The reference points into the Notifies array and may dangle once the array grows, so
		// each event is filled in before another is added.
		FAnimNotifyEvent& Event = Montage->Notifies.Emplace_GetRef();
		Event.Notify = NewObject<UAnimNotify>(Montage, NotifyClass, FName(NotifyName));
		Event.SetTime(Time);
	}

	void AddLoggedState(UAnimMontage* Montage, const TCHAR* StateName, float Time, float Duration)
	{
		FAnimNotifyEvent& Event = Montage->Notifies.Emplace_GetRef();
		Event.NotifyStateClass = NewObject<UAnimNotifyState>(Montage, StateClass, FName(StateName));
		Event.SetTime(Time);
		Event.SetDuration(Duration);
	}

	/** Plays the montage with its blend-out and end reported into the log. */
	void Play(UAnimMontage* Montage)
	{
		// The delegates are bound after the play call because they belong to a running play of the
		// montage, not to the asset.
		AnimInstance->Montage_Play(Montage);
		FOnMontageBlendingOutStarted OnBlendingOut = FOnMontageBlendingOutStarted::CreateLambda([this](UAnimMontage* Played, bool bInterrupted)
			{ Events.push_back({EMontageStep::BlendingOut, Name(Played), bInterrupted}); });
		FOnMontageEnded OnEnded = FOnMontageEnded::CreateLambda([this](UAnimMontage* Played, bool bInterrupted)
			{ Events.push_back({EMontageStep::Ended, Name(Played), bInterrupted}); });
		AnimInstance->Montage_SetBlendingOutDelegate(OnBlendingOut, Montage);
		AnimInstance->Montage_SetEndDelegate(OnEnded, Montage);
	}

	// Hands over the log and leaves it empty, so consecutive calls split the events by update.
	FMontageEvents TakeEvents() { return std::exchange(Events, {}); }

	static std::string Name(const UObject* Object) { return Object ? std::string(TCHAR_TO_UTF8(*Object->GetName())) : "null"; }

	UClass* NotifyClass = nullptr;
	UClass* StateClass = nullptr;
	FMontageEvents Events;
	/** Each case's montage lives in a package of its own, as names are unique per outer. */
	int32 MontageCount = 0;
};

TEST_F(FMontageBlendOutTest, AStoppedMontagePlaysOnThroughItsBlendOutAndEndsItsOpenStatesWhenItEnds)
{
	using enum EMontageStep;
	struct FCase
	{
		const char* What;
		float Length;
		// Adds the case's notifies to a montage made afresh for it.
		std::function<void(UAnimMontage&)> Author;
		/** Updates of 0.25 s before the stop, then the stop's blend-out time. */
		int32 UpdatesBeforeStop;
		float BlendOutTime;
		/** What each 0.25 s update after the stop reports. */
		std::vector<FMontageEvents> AfterStop;
	};
	// In the first case the stop comes at 0.25 and the blend lasts until 0.75. The first update
	// reaches 0.5 and crosses Hit at 0.375; the second crosses Window's start at 0.6. Trail would
	// run to 1.0 and Window to 0.9, so both are still open when the play ends and are closed just
	// before Ended. In the last case the position reaches 1.0 on the first update, yet Ended waits
	// two more until the 0.75 s blend is over.
	const FCase Cases[] = {
		{"notifies and state begins on the way, open states end with the play", 2.f,
			[this](UAnimMontage& Montage)
			{
				AddLoggedState(&Montage, TEXT("Trail"), 0.f, 1.f);
				AddLoggedNotify(&Montage, TEXT("Hit"), 0.375f);
				AddLoggedState(&Montage, TEXT("Window"), 0.6f, 0.3f);
			},
			1, 0.5f,
			{
				{{Notify, "Hit"}, {BlendingOut, "AM_Stopped", true}},
				{{StateBegin, "Window"}, {StateEnd, "Trail"}, {StateEnd, "Window"}, {Ended, "AM_Stopped", true}},
				{},
			}},
		{"a state the blend-out leaves ends on the way", 2.f,
			[this](UAnimMontage& Montage) { AddLoggedState(&Montage, TEXT("Short"), 0.f, 0.4f); },
			1, 0.75f,
			{
				{{BlendingOut, "AM_Stopped", true}},
				{{StateEnd, "Short"}},
				{{Ended, "AM_Stopped", true}},
			}},
		{"a blend-out that reaches the end holds there and fires the end's notify once", 1.f,
			[this](UAnimMontage& Montage) { AddLoggedNotify(&Montage, TEXT("AtEnd"), 1.f); },
			3, 0.75f,
			{
				{{Notify, "AtEnd"}, {BlendingOut, "AM_Stopped", true}},
				{},
				{{Ended, "AM_Stopped", true}},
			}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		StartOver();
		UAnimMontage* Montage = MakeLoggedMontage(TEXT("AM_Stopped"), Case.Length);
		Case.Author(*Montage);
		Play(Montage);
		for (int32 Update = 0; Update < Case.UpdatesBeforeStop; ++Update)
		{
			// The loop counter hides the inherited Update, so the call has to be qualified.
			FAnimInstanceTest::Update(0.25f);
		}
		// Drops what was reported before the stop, such as the begin of a state that starts at 0.
		TakeEvents();

		AnimInstance->Montage_Stop(Case.BlendOutTime, Montage);
		EXPECT_FALSE(AnimInstance->Montage_IsPlaying(Montage)) << "a montage blending out is not playing";
		EXPECT_EQ(TakeEvents(), FMontageEvents{}) << "nothing is reported from inside the stop";
		for (size_t Step = 0; Step < Case.AfterStop.size(); ++Step)
		{
			SCOPED_TRACE(testing::Message() << "update " << Step + 1 << " after the stop");
			FAnimInstanceTest::Update(0.25f);
			EXPECT_EQ(TakeEvents(), Case.AfterStop[Step]);
		}
	}
}

// Tail covers 0.75 to 1.0 and the second update runs from 0.5 to 1.0, so one update must both
// begin and end it, ahead of the montage's own reports. The third update shows that nothing is
// repeated.
TEST_F(FMontageBlendOutTest, APlayThatReachesItsEndEndsTheStatesStillOpenThereOnThatUpdate)
{
	using enum EMontageStep;
	UAnimMontage* Montage = MakeLoggedMontage(TEXT("AM_Tail"), 1.f);
	AddLoggedState(Montage, TEXT("Tail"), 0.75f, 0.25f);
	Play(Montage);
	Update(0.5f);
	EXPECT_EQ(TakeEvents(), FMontageEvents{});
	Update(0.5f);
	EXPECT_EQ(TakeEvents(), (FMontageEvents{{StateBegin, "Tail"}, {StateEnd, "Tail"}, {BlendingOut, "AM_Tail"}, {Ended, "AM_Tail"}}));
	Update(0.5f);
	EXPECT_EQ(TakeEvents(), FMontageEvents{});
}
