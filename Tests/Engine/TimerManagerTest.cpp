/*
 * Checks when timers fire, what clearing, pausing and the death of their object do to them, and
 * where they sit in a world's frame. The table test ticks a manager of its own; the other tests
 * use the world's manager and advance it by ticking the world. A frame lasts 0.25 seconds, and a
 * timer becomes due only when the clock is strictly past its expiry, so one that expires exactly
 * on a frame waits for the next. The frame counts in the tests rest on these two facts.
 */
#include "Content/ContentClassBuilder.h"
#include "EngineTestFixture.h"
#include "EngineTestServices.h"
#include "TimerManager.h"

#include <limits>

namespace
{
	/** A timer set on a fresh world, and how often it has fired after each frame of FEngineTest::FrameTime. */
	struct FTimerCase
	{
		const char* What;
		float Rate;
		bool bLoop;
		// Seconds to the first call. With -1 the rate is used instead, while 0 is a real delay
		// that ends on the next frame.
		float FirstDelay;
		std::vector<int32> CallsAfterFrame;
	};
}

TEST_F(FEngineTest, TimersFireWhenTheirTimeHasElapsed)
{
	// The 1 second one-shot reaches its time exactly on frame 4 and so fires on frame 5. The 0.125
	// second loop is due within frame 1 and gets two calls there, for 0.125 and 0.25.
	const FTimerCase Cases[] = {
		{"a one-shot fires once, on the first frame past its time", 1.f, false, -1.f, {0, 0, 0, 0, 1, 1}},
		{"a loop fires once per rate, each time the clock has passed it", 0.5f, true, -1.f, {0, 0, 1, 1, 2, 2}},
		{"a loop faster than the frame catches up within the frame", 0.125f, true, -1.f, {2, 4, 6, 8}},
		{"a first delay replaces the rate for the first call", 1.f, true, 0.25f, {0, 1, 1, 1, 1, 2}},
		{"a zero first delay fires on the next frame", 1.f, false, 0.f, {1, 1}},
		{"a zero rate sets nothing", 0.f, true, -1.f, {0, 0}},
		{"a negative rate sets nothing", -1.f, false, -1.f, {0, 0}},
		{"a rate that is not a number sets nothing", std::numeric_limits<float>::quiet_NaN(), false, -1.f, {0, 0}},
	};
	for (const FTimerCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		FTimerManager Timers;
		UTimerTarget* Target = NewObject<UTimerTarget>();
		FTimerHandle Handle;
		Timers.SetTimer(Handle, Target, &UTimerTarget::OnTimer, Case.Rate, Case.bLoop, Case.FirstDelay);
		// NaN > 0 is false, so the NaN row expects an invalid handle just like the zero and
		// negative rates.
		EXPECT_EQ(Handle.IsValid(), Case.Rate > 0.f);
		for (const int32 Expected : Case.CallsAfterFrame)
		{
			Timers.Tick(FrameTime);
			EXPECT_EQ(Target->Calls, Expected);
		}
	}
}

TEST_F(FEngineTest, SettingATimerClearsTheOneItsHandleNames)
{
	FTimerManager& Timers = World->GetTimerManager();
	UTimerTarget* Target = NewObject<UTimerTarget>();
	FTimerHandle Handle;
	Timers.SetTimer(Handle, Target, &UTimerTarget::OnTimer, 0.25f, true);
	const FTimerHandle First = Handle;
	Timers.SetTimer(Handle, Target, &UTimerTarget::OnTimer, 1.f);
	EXPECT_NE(Handle, First);
	EXPECT_FALSE(Timers.TimerExists(First));
	// Five frames reach 1.25, past the new expiry at 1.0. Had the 0.25 second loop survived, its
	// calls would raise the count above 1.
	Tick(5);
	EXPECT_EQ(Target->Calls, 1);

	Timers.SetTimer(Handle, Target, &UTimerTarget::OnTimer, 0.f);
	EXPECT_FALSE(Handle.IsValid()) << "a rate that sets nothing still clears the old timer";
}

TEST_F(FEngineTest, AHandleStaysValidAfterItsTimerFiredUntilCleared)
{
	FTimerManager& Timers = World->GetTimerManager();
	UTimerTarget* Target = NewObject<UTimerTarget>();
	FTimerHandle Handle;
	Timers.SetTimer(Handle, Target, &UTimerTarget::OnTimer, 0.25f);
	EXPECT_TRUE(Timers.IsTimerActive(Handle));
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Handle), 0.25f);
	// The first frame ends exactly on the expiry at 0.25, so the call comes on the second.
	Tick(2);
	EXPECT_TRUE(Handle.IsValid());
	EXPECT_FALSE(Timers.TimerExists(Handle));
	EXPECT_EQ(Timers.GetTimerRemaining(Handle), -1.f);
	EXPECT_EQ(Timers.GetTimerElapsed(Handle), -1.f);
	Timers.ClearTimer(Handle);
	EXPECT_FALSE(Handle.IsValid());
}

TEST_F(FEngineTest, TimersOfADeadObjectAreDroppedUncalled)
{
	FTimerManager& Timers = World->GetTimerManager();
	UTimerTarget* Native = NewObject<UTimerTarget>();
	UTimerTarget* Dynamic = NewObject<UTimerTarget>();
	FTimerDynamicDelegate ByName;
	ByName.BindUFunction(Dynamic, TEXT("OnTimer"));
	FTimerHandle NativeHandle;
	FTimerHandle DynamicHandle;
	Timers.SetTimer(NativeHandle, Native, &UTimerTarget::OnTimer, 0.2f, true);
	Timers.SetTimer(DynamicHandle, ByName, 0.2f, true);
	Tick();
	EXPECT_EQ(Native->Calls, 1);
	EXPECT_EQ(Dynamic->Calls, 1);

	Native->MarkAsGarbage();
	Dynamic->MarkAsGarbage();
	// The loops would be due again at 0.4 and this frame ends at 0.5, so counts that stay at 1
	// show that the timers were dropped.
	Tick();
	EXPECT_EQ(Native->Calls, 1);
	EXPECT_EQ(Dynamic->Calls, 1);
	EXPECT_FALSE(Timers.TimerExists(NativeHandle));
	EXPECT_FALSE(Timers.TimerExists(DynamicHandle));
}

TEST_F(FEngineTest, ATimerSetFromACallbackStartsNowAndWaitsForTheNextPass)
{
	FTimerManager& Timers = World->GetTimerManager();
	TArray<double> CalledAt;
	FTimerHandle Outer;
	FTimerHandle Inner;
	Timers.SetTimer(Outer, [&]
		{
			CalledAt.Add(World->GetTimeSeconds());
			Timers.SetTimer(Inner, [&] { CalledAt.Add(World->GetTimeSeconds()); }, 0.25f);
		}, 0.5f);
	// One long frame takes the clock to 1.0, past the outer expiry at 0.5. The inner timer counts
	// from 1.0; counted from 0.5 it would expire at 0.75 and already be due.
	World->Tick(LEVELTICK_All, 1.f);
	EXPECT_EQ(CalledAt, TArray<double>({1.0}));
	EXPECT_TRUE(Timers.IsTimerActive(Inner));
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Inner), 0.25f);
	World->Tick(LEVELTICK_All, 1.f);
	EXPECT_EQ(CalledAt, TArray<double>({1.0, 2.0}));
}

TEST_F(FEngineTest, ATimerSetWhileActorsTickCountsFromThatFramesWorldTime)
{
	TArray<double> CalledAt;
	UClass* SetsTimer = FContentClassBuilder(TEXT("/Game/Tests/BP_SetsTimer"), ARecordingActor::StaticClass())
		.Override(TEXT("ReceiveTick"), [&CalledAt](ARecordingActor* Self, float /*DeltaSeconds*/)
			{
				// SpawnValue serves as a tick counter here, so only the first tick sets a timer.
				if (Self->SpawnValue++ == 0)
				{
					FTimerHandle Handle;
					Self->GetWorldTimerManager().SetTimer(Handle, [&CalledAt, Self] { CalledAt.Add(Self->GetWorld()->GetTimeSeconds()); }, 0.5f);
					EXPECT_TRUE(Self->GetWorldTimerManager().IsTimerPending(Handle));
				}
			})
		.Register();
	ASSERT_NE(SetsTimer, nullptr);
	Spawn(TEXT("A"), SetsTimer);
	World->BeginPlay();
	// The timer is set at world time 0.25 and expires at 0.75. The frame ending there is not past
	// it, so the call comes at 1.0; counting from 0 would give 0.75.
	Tick(4);
	EXPECT_EQ(CalledAt, TArray<double>({1.0}));
}

TEST_F(FEngineTest, PausedTimersKeepTheirRemainingTime)
{
	FTimerManager& Timers = World->GetTimerManager();
	UTimerTarget* Target = NewObject<UTimerTarget>();
	FTimerHandle Handle;
	Timers.SetTimer(Handle, Target, &UTimerTarget::OnTimer, 0.5f);
	Tick();
	Timers.PauseTimer(Handle);
	Tick(4);
	EXPECT_TRUE(Timers.IsTimerPaused(Handle));
	EXPECT_FALSE(Timers.IsTimerActive(Handle));
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Handle), 0.25f);
	EXPECT_FLOAT_EQ(Timers.GetTimerElapsed(Handle), 0.25f);
	Timers.UnPauseTimer(Handle);
	// The clock stands at 1.25 on resuming, so the remaining 0.25 ends exactly on the next frame
	// and the call needs one more.
	Tick(2);
	EXPECT_EQ(Target->Calls, 1);
}

TEST_F(FEngineTest, ClearingAnObjectsTimersLeavesOthers)
{
	FTimerManager& Timers = World->GetTimerManager();
	UTimerTarget* Cleared = NewObject<UTimerTarget>();
	UTimerTarget* Kept = NewObject<UTimerTarget>();
	FTimerHandle A;
	FTimerHandle B;
	FTimerHandle C;
	Timers.SetTimer(A, Cleared, &UTimerTarget::OnTimer, 0.2f);
	// A timer set through a delegate must be found by its bound object just like one set with a
	// member function.
	Timers.SetTimer(B, FTimerDelegate::CreateUObject(Cleared, &UTimerTarget::OnTimer), 0.2f);
	Timers.SetTimer(C, Kept, &UTimerTarget::OnTimer, 0.2f);
	Timers.ClearAllTimersForObject(Cleared);
	Tick();
	EXPECT_EQ(Cleared->Calls, 0);
	EXPECT_EQ(Kept->Calls, 1);
}

TEST_F(FEngineTest, NextTickTimersFireOnceInTheNextPassInTheOrderTheyWereSet)
{
	FTimerManager& Timers = World->GetTimerManager();
	TArray<int32> Order;
	Timers.SetTimerForNextTick([&]
		{
			Order.Add(1);
			Timers.SetTimerForNextTick([&] { Order.Add(3); });
		});
	Timers.SetTimerForNextTick([&] { Order.Add(2); });
	EXPECT_TRUE(Order.IsEmpty());
	Tick();
	EXPECT_EQ(Order, TArray<int32>({1, 2}));
	// Two frames rather than one, so a next-tick timer that repeated would show up as a further
	// entry.
	Tick(2);
	EXPECT_EQ(Order, TArray<int32>({1, 2, 3}));
}
