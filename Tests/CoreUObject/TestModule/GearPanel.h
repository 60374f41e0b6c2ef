#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GearPanel.generated.h"

/** Editor-facing class and property flags, both spellings of ExposeOnSpawn, and what subclasses inherit of them. */
UCLASS(CollapseCategories)
class COREUOBJECTTESTMODULE_API UGearPanel : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, ExposeOnSpawn)
	int32 Slots = 0;
	UPROPERTY(EditAnywhere, meta = (ExposeOnSpawn = "true"))
	FString Title;
	UPROPERTY(EditAnywhere)
	int32 Columns = 1;
};

UCLASS()
class COREUOBJECTTESTMODULE_API UGearSidePanel : public UGearPanel
{
	GENERATED_BODY()
};

UCLASS(DontCollapseCategories)
class COREUOBJECTTESTMODULE_API UGearExpandedPanel : public UGearPanel
{
	GENERATED_BODY()
};
