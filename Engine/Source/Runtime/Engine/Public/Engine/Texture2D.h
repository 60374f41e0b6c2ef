#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Texture2D.generated.h"

/** A two-dimensional texture asset; headless, so it holds no pixels. */
UCLASS()
class ENGINE_API UTexture2D : public UObject
{
	GENERATED_BODY()
};
