#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "AnimLinkableElement.generated.h"

/** Something placed at a time on an animation's timeline: a section start or a notify. */
USTRUCT()
struct ENGINE_API FAnimLinkableElement
{
	GENERATED_BODY()

public:
	float GetTime() const { return LinkValue; }
	/** A negative or NaN time is placed at the start. */
	void SetTime(float NewTime) { LinkValue = NewTime > 0.f ? NewTime : 0.f; }

protected:
	UPROPERTY()
	float LinkValue = 0.f;
};
