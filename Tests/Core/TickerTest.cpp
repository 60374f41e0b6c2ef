/*
 * Drives a local FTSTicker by hand with chosen deltas, so delays, removal and lifetime can be
 * checked without a real clock. A delegate returns true to stay registered and false to be
 * dropped, and a handle can remove it from outside or during a Tick. FRecorder supplies such
 * delegates and logs the deltas they receive. Most checks compare call counts after each Tick and
 * ask whether the handle is still valid.
 */
#include "CoreMinimal.h"
#include "Containers/Ticker.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
	// A ticker that records the deltas it was called with.
	struct FRecorder
	{
		TArray<float> Calls;
		bool bKeepTicking = true;

		FTickerDelegate Delegate()
		{
			// The lambda holds a raw pointer to the recorder, so the recorder must stay alive and
			// in place for as long as the ticker may call it.
			return FTickerDelegate::CreateLambda([this](float DeltaTime)
			{
				Calls.Add(DeltaTime);
				return bKeepTicking;
			});
		}
	};
}

TEST(Ticker, ZeroDelayFiresEveryTickWithThatTicksDelta)
{
	FTSTicker Ticker;
	FRecorder Recorder;
	Ticker.AddTicker(Recorder.Delegate());
	Ticker.Tick(0.5f);
	Ticker.Tick(0.25f);
	ASSERT_EQ(Recorder.Calls.Num(), 2);
	EXPECT_EQ(Recorder.Calls[0], 0.5f);
	EXPECT_EQ(Recorder.Calls[1], 0.25f);
}

TEST(Ticker, DelayedTickerFiresOnceItsDelayHasElapsedSinceItLastFired)
{
	FTSTicker Ticker;
	FRecorder Recorder;
	Ticker.AddTicker(Recorder.Delegate(), 0.3f);
	TArray<int32> FiredOnTicks;
	// The delay starts again after each firing, so seven ticks of 0.1 hold two full delays, ending
	// on ticks 3 and 6, and the seventh only begins a third.
	for (int32 TickIndex = 1; TickIndex <= 7; ++TickIndex)
	{
		const int32 Before = Recorder.Calls.Num();
		Ticker.Tick(0.1f);
		if (Recorder.Calls.Num() != Before)
		{
			FiredOnTicks.Add(TickIndex);
		}
	}
	// 0.1f summed three times falls just short of 0.3f in float; it still counts as elapsed.
	EXPECT_EQ(FiredOnTicks, TArray<int32>({3, 6}));

	FRecorder Long;
	// Time passed before registration does not count: 4 seconds leave this one short, and 1 more
	// completes its 5.
	Ticker.AddTicker(Long.Delegate(), 5.f);
	Ticker.Tick(4.f);
	EXPECT_EQ(Long.Calls.Num(), 0);
	Ticker.Tick(1.f);
	EXPECT_EQ(Long.Calls.Num(), 1);
}

TEST(Ticker, OneShotTickerRemovesItselfByReturningFalse)
{
	FTSTicker Ticker;
	FRecorder OneShot;
	OneShot.bKeepTicking = false;
	const FTSTicker::FDelegateHandle Handle = Ticker.AddTicker(OneShot.Delegate());
	Ticker.Tick(0.1f);
	Ticker.Tick(0.1f);
	EXPECT_EQ(OneShot.Calls.Num(), 1);
	EXPECT_FALSE(Handle.IsValid()) << "the ticker dropped it";
	// Removing through a handle whose ticker is already gone must do nothing.
	FTSTicker::RemoveTicker(Handle);
}

TEST(Ticker, TickersAddedDuringTickFirstFireOnTheNextTick)
{
	FTSTicker Ticker;
	FRecorder Added;
	int32 SpawnerCalls = 0;
	Ticker.AddTicker(TEXT("Spawner"), 0.f, [&](float)
	{
		++SpawnerCalls;
		// Enough additions to make the ticker's storage grow while this delegate runs.
		for (int32 Index = 0; Index < 16; ++Index)
		{
			Ticker.AddTicker(Added.Delegate());
		}
		// Dropping the spawner here keeps the second Tick from adding 16 more, so the final count
		// is exactly the first batch.
		return false;
	});
	Ticker.Tick(0.1f);
	EXPECT_EQ(SpawnerCalls, 1);
	EXPECT_EQ(Added.Calls.Num(), 0);
	Ticker.Tick(0.1f);
	EXPECT_EQ(Added.Calls.Num(), 16);
}

TEST(Ticker, RemovingTickersDuringTickIsSafe)
{
	FTSTicker Ticker;
	FRecorder Earlier;
	FRecorder Later;
	FTSTicker::FDelegateHandle EarlierHandle = Ticker.AddTicker(Earlier.Delegate());
	// The handles are declared before the lambda because it captures them by reference. They are
	// filled in as the tickers are added, so all three must be assigned before the first Tick.
	FTSTicker::FDelegateHandle SelfHandle;
	FTSTicker::FDelegateHandle LaterHandle;
	int32 RemoverCalls = 0;
	SelfHandle = Ticker.AddTicker(TEXT("Remover"), 0.f, [&](float)
	{
		++RemoverCalls;
		FTSTicker::RemoveTicker(SelfHandle);
		FTSTicker::RemoveTicker(EarlierHandle);
		FTSTicker::RemoveTicker(LaterHandle);
		// The removal made inside the call wins over this request to keep ticking.
		return true;
	});
	LaterHandle = Ticker.AddTicker(Later.Delegate());

	Ticker.Tick(0.1f);
	Ticker.Tick(0.1f);
	EXPECT_EQ(RemoverCalls, 1) << "removed itself although it asked to keep ticking";
	EXPECT_EQ(Earlier.Calls.Num(), 1) << "fired before the removal";
	EXPECT_EQ(Later.Calls.Num(), 0) << "removed before its turn in the same Tick";
	EXPECT_FALSE(SelfHandle.IsValid());
}

TEST(Ticker, RemoveOutsideTickReleasesTheDelegateAtOnce)
{
	FTSTicker Ticker;
	TSharedPtr<int32> Captured = MakeShared<int32>(1);
	const FTSTicker::FDelegateHandle Handle = Ticker.AddTicker(TEXT("Capture"), 0.f, [Captured](float) { return true; });
	// One reference is the local pointer and the other is the copy inside the delegate. The drop
	// to 1 right after RemoveTicker shows that the delegate is destroyed there, not at the next
	// Tick.
	EXPECT_EQ(Captured.GetSharedReferenceCount(), 2);
	FTSTicker::RemoveTicker(Handle);
	EXPECT_EQ(Captured.GetSharedReferenceCount(), 1);
	FTSTicker::RemoveTicker(Handle);
	// A handle that never referred to a ticker is accepted as well.
	FTSTicker::RemoveTicker(FTSTicker::FDelegateHandle());
	Ticker.Tick(0.1f);
	EXPECT_FALSE(Handle.IsValid());
}

TEST(Ticker, BadDeltasAndNestedTicksAreHarmless)
{
	FTSTicker Ticker;
	FRecorder Delayed;
	Ticker.AddTicker(Delayed.Delegate(), 1.f);
	int32 NestedCalls = 0;
	Ticker.AddTicker(TEXT("Nested"), 0.f, [&](float)
	{
		++NestedCalls;
		// This nested call must return without running delegates; otherwise it would call this
		// lambda again without end, and its 10 seconds would fire the delayed ticker.
		Ticker.Tick(10.f);
		return true;
	});
	Ticker.Tick(-5.f);
	Ticker.Tick(std::numeric_limits<float>::quiet_NaN());
	// Both bad ticks still run the zero-delay delegate once each; they just add no time.
	EXPECT_EQ(NestedCalls, 2);
	EXPECT_EQ(Delayed.Calls.Num(), 0) << "neither negative, NaN nor nested ticks advance time";
	Ticker.Tick(1.f);
	EXPECT_EQ(Delayed.Calls.Num(), 1);
}

TEST(Ticker, DeadTargetIsDropped)
{
	struct FTarget : TSharedFromThis<FTarget>
	{
		int32 Calls = 0;
		bool OnTick(float)
		{
			++Calls;
			return true;
		}
	};
	FTSTicker Ticker;
	TSharedPtr<FTarget> Target = MakeShared<FTarget>();
	// CreateSP keeps only a weak reference, so the Reset below destroys the target. The next Tick
	// finds it dead and drops the ticker instead of calling it.
	const FTSTicker::FDelegateHandle Handle = Ticker.AddTicker(FTickerDelegate::CreateSP(Target.ToSharedRef(), &FTarget::OnTick));
	Ticker.Tick(0.1f);
	EXPECT_EQ(Target->Calls, 1);
	Target.Reset();
	Ticker.Tick(0.1f);
	EXPECT_FALSE(Handle.IsValid());
}
