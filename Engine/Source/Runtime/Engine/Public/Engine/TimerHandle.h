/*
 * Wraps a number that only the befriended timer manager can set; other code can copy, compare,
 * hash or clear it.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "TimerHandle.generated.h"

/** Names a timer of a timer manager; a default handle names none. */
USTRUCT(BlueprintType)
struct ENGINE_API FTimerHandle
{
	GENERATED_BODY()

	friend class FTimerManager;

	bool IsValid() const { return Handle != 0; }
	/* Clears this copy only: no timer manager is told, so the timer itself is not stopped. */
	void Invalidate() { Handle = 0; }

	bool operator==(const FTimerHandle& Other) const { return Handle == Other.Handle; }
	bool operator!=(const FTimerHandle& Other) const { return Handle != Other.Handle; }

	friend uint32 GetTypeHash(const FTimerHandle& InHandle) { return GetTypeHash(InHandle.Handle); }

private:
	UPROPERTY(Transient)
	uint64 Handle = 0;
};
