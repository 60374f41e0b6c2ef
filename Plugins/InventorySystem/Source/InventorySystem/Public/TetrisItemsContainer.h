#pragma once

#include "CoreMinimal.h"
#include "GridItemsContainerBase.h"
#include "TetrisContainerSlot.h"
#include "TetrisItemsContainer.generated.h"

class UTetrisContainerSlotMetadata;

/**
 * A grid whose items cover several cells, after their UTetrisContainerSlotMetadata: an item goes only where its whole
 * footprint is free, and only its origin cell is held to the bounds.
 */
UCLASS(EditInlineNew, DefaultToInstanced)
class INVENTORYSYSTEM_API UTetrisItemsContainer : public UGridItemsContainerBase
{
	GENERATED_BODY()

public:
	/**
	 * Whether the footprint fits with its SelectedSlotCell put on TargetSlotCell; appends the footprint cells that are
	 * taken, in x-major order.
	 */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Tetris")
	bool CanPlaceTo(UTetrisContainerSlotMetadata* SlotMetadata, FVector2f SelectedSlotCell, FVector2f TargetSlotCell, TArray<FVector2f>& OutOccupiedCells) const;
	UFUNCTION(BlueprintCallable, Category = "Tetris")
	bool GetSlotFromPosition(FVector2f Position, FTetrisContainerSlot& OutSlot);
	/**
	 * Registers the stack's footprint and record, replacing its previous ones; raises nothing. Bounds are not tested,
	 * but a footprint over another stack's cells is not registered.
	 */
	UFUNCTION(BlueprintCallable, Category = "Tetris")
	void PlaceToCell(UContainerItemBase* ContainerItem, FVector2f SelectedSlotCell, FVector2f TargetSlotCell);
	/** Larger footprints first; stacks without a footprint last. */
	UFUNCTION(BlueprintCallable, Category = "Tetris")
	static void SortItemsBySlotSize(UPARAM(ref) TArray<UContainerItemBase*>& ItemsToSort);

	//~ Begin UItemsContainerBase Interface
	virtual bool RemoveContainerItem(UContainerItemBase* ContainerItem) override;
	/** A held stack takes the other's kind at its own origin, so the other's footprint must fit there. */
	virtual bool CanSwapItems(UContainerItemBase* ContainerItem, UContainerItemBase* OtherItem) override;
	virtual void NotifyContainerItemRemoved(UContainerItemBase* Item) override;
	/** Each held stack of the two takes the footprint of its new kind at its own origin. */
	virtual void NotifyContainerItemsSwapped(UContainerItemBase* ContainerItem, UContainerItemBase* OtherItem) override;
	//~ End UItemsContainerBase Interface
	//~ Begin UGridItemsContainerBase Interface
	virtual bool FindContainerItemPosition(UContainerItemBase* ContainerItem, FVector2f& OutPos) override;
	virtual bool CanAddToPosition(UContainerItemBase* ContainerItem, FVector2f Position) const override;
	virtual void RemovePositionFromMap(FVector2f Position) override;
	virtual void AddPositionToMap(UContainerItemBase* ContainerItem, FVector2f Position) override;
	/** Puts every stack back once, in the order of its first cell, each at the first origin of the walk that fits it. */
	virtual void Refill() override;
	//~ End UGridItemsContainerBase Interface

protected:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tetris")
	TMap<UContainerItemBase*, FTetrisContainerSlot> ItemsSlots;

	//~ Begin UGridItemsContainerBase Interface
	virtual bool CanEverHold(UContainerItemBase* ContainerItem) const override;
	/** Only a footprint that leaves out its origin cell can have that cell taken, and merge there. */
	virtual bool CanMergeOnOccupiedCell(UContainerItemBase* ContainerItem) const override;
	/** Drops the records of stacks the map no longer holds. */
	virtual void RebuildFromItemsMap() override;
	//~ End UGridItemsContainerBase Interface

private:
	/** The stack's metadata when its footprint can be registered at all. */
	UTetrisContainerSlotMetadata* FindPlaceableMetadata(UContainerItemBase* ContainerItem) const;
	/** Whether the stack's footprint could be registered at Origin with the cells IsTaken names taken; collects its cells. */
	template<class FIsTaken>
	bool CanRegisterAt(UContainerItemBase* ContainerItem, const FGridCell& Origin, const FIsTaken& IsTaken, TArray<FGridCell>* OutCells) const;
	void UnregisterCells(UContainerItemBase* ContainerItem, const FTetrisContainerSlot& Slot);
};
