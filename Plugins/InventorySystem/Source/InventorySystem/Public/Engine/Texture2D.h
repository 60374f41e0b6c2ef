#pragma once

// STAND-IN GAP, to be moved: the engine stand-in's Engine module has no UTexture2D yet, and item icons need the type.
// Delete this file once Engine/Source/Runtime/Engine provides "Engine/Texture2D.h".

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Texture2D.generated.h"

/** A two-dimensional texture asset; headless, so it holds no pixels. */
UCLASS()
class INVENTORYSYSTEM_API UTexture2D : public UObject
{
	GENERATED_BODY()
};
