#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Visual.generated.h"

/** The base of widgets and slots: both own Slate resources they can release. */
UCLASS(Abstract)
class UMG_API UVisual : public UObject
{
	GENERATED_BODY()

public:
	/** Drops the Slate widgets this object owns; with bReleaseChildren, those of its children too. */
	virtual void ReleaseSlateResources(bool bReleaseChildren);
};
