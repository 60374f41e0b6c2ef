#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AssetManager.generated.h"

/** The engine's one asset manager, of the class the engine's config names; the engine starts its initial loading. */
UCLASS()
class ENGINE_API UAssetManager : public UObject
{
	GENERATED_BODY()

public:
	/** Scans the primary asset types the project configures; the headless project configures none, so the scan completes at once. */
	virtual void StartInitialLoading();

	bool HasInitialScanCompleted() const { return bHasCompletedInitialScan; }

private:
	bool bHasCompletedInitialScan = false;
};
