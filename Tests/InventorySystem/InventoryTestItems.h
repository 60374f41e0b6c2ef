#pragma once

#include "CoreMinimal.h"
#include "ContainerItemBase.h"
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

/** Content that puts a stack's amount back whenever it changes, as a misbehaving listener might. */
UCLASS()
class UAmountKeeper : public UObject
{
	GENERATED_BODY()

public:
	TMap<UContainerItemBase*, int32> KeptAmounts;
	int32 Restores = 0;

	UFUNCTION()
	void Restore(UContainerItemBase* ContainerItem, int32 NewAmount);
};
