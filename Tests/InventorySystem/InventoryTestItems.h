#pragma once

#include "CoreMinimal.h"
#include "ContainerItemBase.h"
#include "GridItemsContainer.h"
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

/**
 * Content's own grid: it walks every second cell of the first row up to X = 8 and keeps the cells of BlockedCells free.
 * With bStuckWalk its walk claims a step without moving, as a broken override might.
 */
UCLASS()
class USparseGridItemsContainer : public UGridItemsContainer
{
	GENERATED_BODY()

public:
	TSet<FVector2f> BlockedCells;
	bool bStuckWalk = false;

	bool MoveToFillDirection(FVector2f& CurrentPosition) override;
	bool AddContainerItemToPosition(UContainerItemBase* ContainerItem, FVector2f Position) override;
};
