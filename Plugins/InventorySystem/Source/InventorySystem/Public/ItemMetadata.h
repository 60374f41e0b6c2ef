#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ItemMetadata.generated.h"

/** Extra data an item definition carries inline; containers look theirs up by class. */
UCLASS(Abstract, EditInlineNew, DefaultToInstanced)
class INVENTORYSYSTEM_API UItemMetadata : public UObject
{
	GENERATED_BODY()
};
