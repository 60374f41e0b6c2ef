#pragma once

#include "CoreMinimal.h"
#include "ItemBase.h"
#include "InventoryTestItems.generated.h"

/** A native item that takes no units of other stacks, as native subclasses may decide. */
UCLASS()
class UPickyItem : public UItemBase
{
	GENERATED_BODY()

public:
	bool CanMergeWithItem(UItemBase* /*OtherItem*/) override { return false; }
};
