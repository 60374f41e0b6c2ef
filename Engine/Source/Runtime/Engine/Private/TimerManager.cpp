/*
 * Runs delayed and looping callbacks on a clock that advances only in Tick. An Active timer stores
 * its expiry as a time on that clock, while Pending and Paused timers store the delay still to
 * run; each change of status must convert between the two. Tick advances the clock, fires the
 * expired timers earliest first, and then starts the pending ones. Handles come from a rising
 * counter, so an old handle does not find a newer timer.
 */
#include "TimerManager.h"

#include "CoreGlobals.h"

namespace
{
	/** Bounds the catch-up calls of a looping timer in one tick, so a tiny rate cannot stall the frame. */
	constexpr int32 MaxLoopCallsPerTick = 1 << 16;
}

bool FTimerManager::FTimerUnifiedDelegate::IsBound() const
{
	return FuncDelegate.IsBound() || FuncDynDelegate.IsBound() || FuncCallback.IsSet();
}

// Timers set with a plain callback carry no object and so never match here.
bool FTimerManager::FTimerUnifiedDelegate::IsBoundToObject(const void* Object) const
{
	return FuncDelegate.IsBoundToObject(Object) || (FuncDynDelegate.GetUObjectEvenIfGarbage() == Object);
}

void FTimerManager::FTimerUnifiedDelegate::Execute() const
{
	if (FuncDelegate.IsBound())
	{
		FuncDelegate.Execute();
	}
	else if (FuncDynDelegate.IsBound())
	{
		FuncDynDelegate.Execute();
	}
	else if (FuncCallback.IsSet())
	{
		FuncCallback();
	}
}

// A new manager counts as ticked in the frame that creates it, so timers set in that frame start
// at once.
FTimerManager::FTimerManager()
	: LastTickedFrame(GFrameCounter)
{
}

void FTimerManager::Tick(float DeltaTime)
{
	// A callback that calls Tick would otherwise advance the clock and fire timers in the middle
	// of this loop.
	if (bIsTicking)
	{
		return;
	}
	// Negative and NaN steps count as zero, so the clock never runs backwards.
	InternalTime += DeltaTime >= 0.f ? DeltaTime : 0.f;
	bIsTicking = true;
	// Searched afresh after each firing, since a callback may have added, removed or paused
	// timers. Zero means none is left.
	for (uint64 Next = FindNextExpired(); Next != 0; Next = FindNextExpired())
	{
		FireTimer(Next);
	}
	bIsTicking = false;
	LastTickedFrame = GFrameCounter;
	for (TPair<uint64, FTimerData>& Pair : Timers)
	{
		if (Pair.Value.Status == ETimerStatus::Pending)
		{
			// Pending timers start counting from the end of this tick, so they are not charged for
			// time that passed before they were set.
			Pair.Value.ExpireTime += InternalTime;
			Pair.Value.Status = ETimerStatus::Active;
		}
	}
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop, float InFirstDelay)
{
	InternalSetTimer(InOutHandle, FTimerUnifiedDelegate{InDelegate, {}, {}}, InRate, InbLoop, InFirstDelay);
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, const FTimerDynamicDelegate& InDynDelegate, float InRate, bool InbLoop, float InFirstDelay)
{
	InternalSetTimer(InOutHandle, FTimerUnifiedDelegate{{}, InDynDelegate, {}}, InRate, InbLoop, InFirstDelay);
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, TFunction<void()>&& Callback, float InRate, bool InbLoop, float InFirstDelay)
{
	InternalSetTimer(InOutHandle, FTimerUnifiedDelegate{{}, {}, MoveTemp(Callback)}, InRate, InbLoop, InFirstDelay);
}

FTimerHandle FTimerManager::SetTimerForNextTick(const FTimerDelegate& InDelegate)
{
	// Added directly because InternalSetTimer refuses a rate of 0. Outside a tick it starts at
	// once and so is due at the next tick that advances the clock; as Pending it would have to
	// wait for one more.
	return AddTimer(FTimerUnifiedDelegate{InDelegate, {}, {}}, 0.f, false, 0.0, !bIsTicking);
}

FTimerHandle FTimerManager::SetTimerForNextTick(TFunction<void()>&& Callback)
{
	return AddTimer(FTimerUnifiedDelegate{{}, {}, MoveTemp(Callback)}, 0.f, false, 0.0, !bIsTicking);
}

void FTimerManager::ClearTimer(FTimerHandle& InHandle)
{
	Timers.Remove(InHandle.Handle);
	InHandle.Invalidate();
}

void FTimerManager::ClearAllTimersForObject(const void* Object)
{
	// A delegate without an object reports null as its object, so a null argument would match
	// unrelated timers and remove them.
	if (!Object)
	{
		return;
	}
	// Collected first, because the map must not change while it is being iterated. Handles held by
	// callers are not reset, but they no longer find a timer.
	TArray<uint64> Doomed;
	for (const TPair<uint64, FTimerData>& Pair : Timers)
	{
		if (Pair.Value.Delegate.IsBoundToObject(Object))
		{
			Doomed.Add(Pair.Key);
		}
	}
	for (const uint64 Handle : Doomed)
	{
		Timers.Remove(Handle);
	}
}

void FTimerManager::PauseTimer(FTimerHandle InHandle)
{
	FTimerData* Timer = Timers.Find(InHandle.Handle);
	if (Timer && Timer->Status != ETimerStatus::Paused)
	{
		if (Timer->Status == ETimerStatus::Active)
		{
			// Keeps the remaining delay: an expiry of 12.5 at time 10 becomes 2.5, and resuming at
			// time 40 makes it 42.5. A pending timer already holds its delay.
			Timer->ExpireTime -= InternalTime;
		}
		Timer->Status = ETimerStatus::Paused;
	}
}

void FTimerManager::UnPauseTimer(FTimerHandle InHandle)
{
	FTimerData* Timer = Timers.Find(InHandle.Handle);
	if (Timer && Timer->Status == ETimerStatus::Paused)
	{
		// If this frame's tick is still to come or running, the timer waits as Pending and starts
		// when that tick ends.
		if (HasBeenTickedThisFrame())
		{
			Timer->ExpireTime += InternalTime;
			Timer->Status = ETimerStatus::Active;
		}
		else
		{
			Timer->Status = ETimerStatus::Pending;
		}
	}
}

bool FTimerManager::IsTimerActive(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimer(InHandle);
	// Pending timers count as active too; only paused and unknown ones do not.
	return Timer && Timer->Status != ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPaused(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimer(InHandle);
	return Timer && Timer->Status == ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPending(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimer(InHandle);
	return Timer && Timer->Status == ETimerStatus::Pending;
}

bool FTimerManager::TimerExists(FTimerHandle InHandle) const
{
	return FindTimer(InHandle) != nullptr;
}

float FTimerManager::GetTimerRemaining(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimer(InHandle);
	if (!Timer)
	{
		return -1.f;
	}
	// Only an active expiry needs the clock taken off; the other states already hold the remaining
	// time.
	return static_cast<float>(Timer->Status == ETimerStatus::Active ? Timer->ExpireTime - InternalTime : Timer->ExpireTime);
}

float FTimerManager::GetTimerElapsed(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimer(InHandle);
	// A timer with a rate of 5 and 2 seconds left has run for 3. An unknown handle gives -1.
	return Timer ? Timer->Rate - GetTimerRemaining(InHandle) : -1.f;
}

void FTimerManager::InternalSetTimer(FTimerHandle& InOutHandle, FTimerUnifiedDelegate&& InDelegate, float InRate, bool InbLoop, float InFirstDelay)
{
	// The old timer goes even if the new rate is refused, so a rate of 0 or less simply clears it
	// and leaves the handle invalid.
	ClearTimer(InOutHandle);
	if (InRate > 0.f && FMath::IsFinite(InRate))
	{
		// A negative first delay means one full rate; 0 is kept and makes the first call due
		// without waiting for the rate.
		const double FirstDelay = InFirstDelay >= 0.f ? InFirstDelay : InRate;
		InOutHandle = AddTimer(MoveTemp(InDelegate), InRate, InbLoop, FirstDelay, HasBeenTickedThisFrame());
	}
}

FTimerHandle FTimerManager::AddTimer(FTimerUnifiedDelegate&& InDelegate, float InRate, bool InbLoop, double InDelay, bool bStartNow)
{
	FTimerData Timer;
	Timer.Delegate = MoveTemp(InDelegate);
	Timer.Rate = InRate;
	Timer.bLoop = InbLoop;
	Timer.ExpireTime = bStartNow ? InternalTime + InDelay : InDelay;
	Timer.Status = bStartNow ? ETimerStatus::Active : ETimerStatus::Pending;
	FTimerHandle Handle;
	Handle.Handle = ++LastAssignedHandle;
	Timers.Add(Handle.Handle, MoveTemp(Timer));
	return Handle;
}

uint64 FTimerManager::FindNextExpired() const
{
	uint64 Best = 0;
	double BestTime = 0.0;
	for (const TPair<uint64, FTimerData>& Pair : Timers)
	{
		const FTimerData& Timer = Pair.Value;
		// Strictly past: a timer due exactly now waits for the next tick.
		if (Timer.Status != ETimerStatus::Active || Timer.ExpireTime >= InternalTime)
		{
			continue;
		}
		// Equal expiry times fire in the order the timers were set, as the lower handle is older.
		if (Best == 0 || Timer.ExpireTime < BestTime || (Timer.ExpireTime == BestTime && Pair.Key < Best))
		{
			Best = Pair.Key;
			BestTime = Timer.ExpireTime;
		}
	}
	return Best;
}

// The callback may set, clear or pause timers, this one included, so the timer is looked up again after every call.
void FTimerManager::FireTimer(uint64 Handle)
{
	// The handle has just come from FindNextExpired, so the lookup succeeds. What is needed is
	// copied, because a callback can change the map and leave this reference dangling.
	const FTimerData& Timer = *Timers.Find(Handle);
	const FTimerUnifiedDelegate Delegate = Timer.Delegate;
	const bool bLoop = Timer.bLoop;
	const float Rate = Timer.Rate;
	// A loop makes up for missed calls: due at 2.0 with a rate of 0.5 and the clock at 3.2, it
	// gets 2 + 1 = 3 calls and is next due at 3.5.
	const int32 CallCount = bLoop ? FMath::Min(FMath::TruncToInt((InternalTime - Timer.ExpireTime) / Rate) + 1, MaxLoopCallsPerTick) : 1;
	for (int32 Call = 0; Call < CallCount; ++Call)
	{
		if (!Delegate.IsBound())
		{
			// Nothing is left to call, for instance after the bound object was destroyed, so the
			// timer is dropped.
			Timers.Remove(Handle);
			return;
		}
		Delegate.Execute();
		const FTimerData* Current = Timers.Find(Handle);
		// Setting the timer again from its own callback gives it a new handle, so the old one is
		// gone and the remaining calls are skipped.
		if (!Current || Current->Status != ETimerStatus::Active)
		{
			return;
		}
	}
	if (bLoop)
	{
		// Advanced from the old expiry and not from the current time, so late ticks do not make
		// the loop drift.
		Timers.Find(Handle)->ExpireTime += static_cast<double>(CallCount) * Rate;
	}
	else
	{
		// Removed only after the call, so a one-shot timer still exists while its callback runs.
		Timers.Remove(Handle);
	}
}

bool FTimerManager::HasBeenTickedThisFrame() const
{
	// False during a tick, so timers set from callbacks become Pending and start when the tick
	// ends.
	return !bIsTicking && LastTickedFrame == GFrameCounter;
}

const FTimerManager::FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle) const
{
	return InHandle.IsValid() ? Timers.Find(InHandle.Handle) : nullptr;
}
