#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/TimerHandle.h"

DECLARE_DELEGATE(FTimerDelegate);

/**
 * Calls delegates after a delay, once or on a loop, as the world's clock advances. A timer set while its manager has
 * not yet ticked in the current frame starts counting when that tick is done, so "in one second" always means one
 * second of world time after the moment it was set; a timer set from a timer callback never fires in the same pass.
 */
class ENGINE_API FTimerManager
{
public:
	FTimerManager();
	FTimerManager(const FTimerManager&) = delete;
	FTimerManager& operator=(const FTimerManager&) = delete;

	/** Advances the clock and fires every timer whose time the clock has passed, earliest first. */
	void Tick(float DeltaTime);

	/**
	 * Clears the timer InOutHandle names, then sets a new one unless InRate is not positive, in which case the handle
	 * is left invalid. The first call comes after InFirstDelay when that is not negative, else after InRate.
	 */
	template<class UserClass, class MethodPtrType>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj, MethodPtrType InTimerMethod, float InRate, bool InbLoop = false, float InFirstDelay = -1.f)
	{
		SetTimer(InOutHandle, FTimerDelegate::CreateUObject(InObj, InTimerMethod), InRate, InbLoop, InFirstDelay);
	}
	void SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop = false, float InFirstDelay = -1.f);
	void SetTimer(FTimerHandle& InOutHandle, const FTimerDynamicDelegate& InDynDelegate, float InRate, bool InbLoop = false, float InFirstDelay = -1.f);
	void SetTimer(FTimerHandle& InOutHandle, TFunction<void()>&& Callback, float InRate, bool InbLoop = false, float InFirstDelay = -1.f);

	/** Fires once, in the next tick of this manager. */
	template<class UserClass, class MethodPtrType>
	FTimerHandle SetTimerForNextTick(UserClass* InObj, MethodPtrType InTimerMethod)
	{
		return SetTimerForNextTick(FTimerDelegate::CreateUObject(InObj, InTimerMethod));
	}
	FTimerHandle SetTimerForNextTick(const FTimerDelegate& InDelegate);
	FTimerHandle SetTimerForNextTick(TFunction<void()>&& Callback);

	/** Removes the timer and invalidates the handle. */
	void ClearTimer(FTimerHandle& InHandle);
	/** Removes every timer whose callback is bound to Object. */
	void ClearAllTimersForObject(const void* Object);

	void PauseTimer(FTimerHandle InHandle);
	void UnPauseTimer(FTimerHandle InHandle);

	/** Exists and is not paused. */
	bool IsTimerActive(FTimerHandle InHandle) const;
	bool IsTimerPaused(FTimerHandle InHandle) const;
	/** Set in the current frame and waiting for this manager's tick to start counting. */
	bool IsTimerPending(FTimerHandle InHandle) const;
	bool TimerExists(FTimerHandle InHandle) const;
	/** Time until the next call; -1 when there is no such timer. */
	float GetTimerRemaining(FTimerHandle InHandle) const;
	/** Time since the timer was set or last fired; -1 when there is no such timer. */
	float GetTimerElapsed(FTimerHandle InHandle) const;

private:
	enum class ETimerStatus : uint8
	{
		Pending,
		Active,
		Paused,
	};

	/** One of the ways a timer's callback can be given. */
	struct FTimerUnifiedDelegate
	{
		FTimerDelegate FuncDelegate;
		FTimerDynamicDelegate FuncDynDelegate;
		TFunction<void()> FuncCallback;

		bool IsBound() const;
		bool IsBoundToObject(const void* Object) const;
		void Execute() const;
	};

	struct FTimerData
	{
		FTimerUnifiedDelegate Delegate;
		/** The clock time of the next call while active; the time left while pending or paused. */
		double ExpireTime = 0.0;
		float Rate = 0.f;
		bool bLoop = false;
		ETimerStatus Status = ETimerStatus::Pending;
	};

	void InternalSetTimer(FTimerHandle& InOutHandle, FTimerUnifiedDelegate&& InDelegate, float InRate, bool InbLoop, float InFirstDelay);
	FTimerHandle AddTimer(FTimerUnifiedDelegate&& InDelegate, float InRate, bool InbLoop, double InDelay, bool bStartNow);
	/** The active timer the clock has passed that was due first; ties go to the one set first. */
	uint64 FindNextExpired() const;
	void FireTimer(uint64 Handle);
	/** Timers set now can start counting from the current clock: this frame's tick is done and none is running. */
	bool HasBeenTickedThisFrame() const;
	const FTimerData* FindTimer(FTimerHandle InHandle) const;

	TMap<uint64, FTimerData> Timers;
	double InternalTime = 0.0;
	uint64 LastAssignedHandle = 0;
	uint64 LastTickedFrame = 0;
	bool bIsTicking = false;
};
