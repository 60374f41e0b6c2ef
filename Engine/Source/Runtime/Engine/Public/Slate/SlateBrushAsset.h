#pragma once

#include "CoreMinimal.h"
#include "Styling/SlateBrush.h"
#include "UObject/Object.h"
#include "SlateBrushAsset.generated.h"

/** A brush kept as an asset, so widgets can share it. */
UCLASS(BlueprintType)
class ENGINE_API USlateBrushAsset : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Brush)
	FSlateBrush Brush;
};
