#pragma once

#include "CoreMinimal.h"
#include "Engine/AssetManager.h"
#include "ExtendedAssetManager.generated.h"

/** The game's asset manager, made by the engine when its config names this class; it loads as the engine's does. */
UCLASS()
class TALVENOR_API UExtendedAssetManager : public UAssetManager
{
	GENERATED_BODY()

public:
	//~ Begin UAssetManager Interface
	virtual void StartInitialLoading() override;
	//~ End UAssetManager Interface
};
