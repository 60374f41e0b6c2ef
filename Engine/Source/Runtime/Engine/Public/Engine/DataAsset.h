#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DataAsset.generated.h"

/** An asset that only holds data, made by content as a subclass with its values. */
UCLASS(abstract, MinimalAPI)
class ENGINE_API UDataAsset : public UObject
{
	GENERATED_BODY()
};

/** A data asset the asset manager can find by its primary asset id. */
UCLASS(abstract, MinimalAPI)
class ENGINE_API UPrimaryDataAsset : public UDataAsset
{
	GENERATED_BODY()
};
