/*
 * Pairs a notify event with its source object for read-only access; a default-constructed
 * reference gives null for both.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "AnimNotifyQueue.generated.h"

struct FAnimNotifyEvent;

/** Which notify fired, and from which animation, handed to every notify callback. */
USTRUCT(BlueprintType)
struct ENGINE_API FAnimNotifyEventReference
{
	GENERATED_BODY()

public:
	FAnimNotifyEventReference() = default;
	FAnimNotifyEventReference(const FAnimNotifyEvent* InNotify, const UObject* InNotifySource)
		: Notify(InNotify), NotifySource(InNotifySource)
	{
	}

	const FAnimNotifyEvent* GetNotify() const { return Notify; }
	const UObject* GetSourceObject() const { return NotifySource; }

private:
	/* Neither pointer is a UPROPERTY, so holding a reference does not keep the source object from
	   garbage collection. */
	const FAnimNotifyEvent* Notify = nullptr;
	const UObject* NotifySource = nullptr;
};
