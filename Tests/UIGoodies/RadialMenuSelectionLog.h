#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "RadialMenuSelectionLog.generated.h"

/** Keeps every index a radial menu announces through OnSelectionChanged, as a content listener would hear them. */
UCLASS()
class URadialMenuSelectionLog : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnSelectionChanged(int32 SelectedChild) { Selections.Add(SelectedChild); }

	TArray<int32> Selections;
};
