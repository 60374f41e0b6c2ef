#pragma once

#include "CoreMinimal.h"
#include "GridCell.h"
#include "GridCellIndex.h"
#include "GridContainerDirection.h"
#include "ItemsContainerBase.h"
#include "GridItemsContainerBase.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGridContainerItemAdded, FVector2f, ItemPos);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGridContainerItemRemoved, FVector2f, ItemPos);

/**
 * Stacks kept in the cells of a grid of whole-numbered FVector2f positions, optionally bounded (0: unbounded), and
 * searched for room in the fill direction's order.
 */
UCLASS(Abstract, EditInlineNew, DefaultToInstanced)
class INVENTORYSYSTEM_API UGridItemsContainerBase : public UItemsContainerBase
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintReadOnly, Instanced, Category = "Grid")
	TMap<FVector2f, UContainerItemBase*> ItemsMap;
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Grid")
	int32 MaxRows = 0;
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Grid")
	int32 MaxCollumns = 0;
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Grid")
	EGridContainerDirection FillDirection = EGridContainerDirection::Vertical;

	UPROPERTY(BlueprintAssignable, Category = "Grid")
	FOnGridContainerItemAdded OnGridContainerItemAdded;
	UPROPERTY(BlueprintAssignable, Category = "Grid")
	FOnGridContainerItemRemoved OnGridContainerItemRemoved;

	/** Puts a stack the grid does not hold yet into that cell, or merges it with the stack there. */
	UFUNCTION(BlueprintCallable, Category = "Grid")
	virtual bool AddContainerItemToPosition(UContainerItemBase* ContainerItem, FVector2f Position);
	UFUNCTION(BlueprintCallable, Category = "Grid")
	virtual void RemoveContainerItemFromPosition(FVector2f Position);
	/** Searches from Position in fill order for a cell that takes the stack; Position ends at the cell reached. */
	UFUNCTION(BlueprintCallable, Category = "Grid")
	virtual bool AddContainerItemFromPosition(UContainerItemBase* ContainerItem, UPARAM(ref) FVector2f& Position);
	/** One step of the walk; false at the end of a bounded grid. */
	UFUNCTION(BlueprintCallable, Category = "Grid")
	virtual bool MoveToFillDirection(UPARAM(ref) FVector2f& CurrentPosition);
	/** Packs every stack into the first cells of the walk, or changes nothing when they would not all fit. */
	UFUNCTION(BlueprintCallable, Category = "Grid")
	virtual void Refill();
	virtual bool AdvancePosition(float& PositionComponent, int32 ComponentLimit, float& OtherComponent, int32 OtherLimit);
	UFUNCTION(BlueprintCallable, Category = "Grid")
	virtual bool FindContainerItemPosition(UContainerItemBase* ContainerItem, FVector2f& OutPos);
	/** The stacks of the two cells exchange their contents; the stack objects keep their cells. */
	UFUNCTION(BlueprintCallable, Category = "Grid")
	virtual void SwapItemsPositions(FVector2f A, FVector2f B);
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Grid")
	virtual bool CanAddToPosition(UContainerItemBase* ContainerItem, FVector2f Position) const;
	virtual bool FindNextFreePosition(UContainerItemBase* ContainerItem, FVector2f& Position);
	/** Removes what the cell registers and announces the cell, also when it held nothing. */
	virtual void RemovePositionFromMap(FVector2f Position);
	virtual bool PlaceAtPosition(UContainerItemBase* ContainerItem, FVector2f Position);
	virtual void AddPositionToMap(UContainerItemBase* ContainerItem, FVector2f Position);

	/** A cell within the bounds, which do not limit negative coordinates. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Grid")
	bool IsPositionValid(FVector2f Position) const;
	/** False also for a plain move: true only when the moved stack emptied into the stack at the target cell. */
	UFUNCTION(BlueprintCallable, Category = "Grid")
	bool MoveItem(UContainerItemBase* ContainerItem, FVector2f NewItemPosition);
	UFUNCTION(BlueprintCallable, Category = "Grid")
	bool MoveItemByPosition(FVector2f ItemPosition, FVector2f NewItemPosition);

	//~ Begin UObject Interface
	/** The map comes in whole from a load, a template or a copy; what is kept beside it is built again from it. */
	void Serialize(FArchive& Ar) override;
	void PostInitProperties() override;
	void PostDuplicate(bool bDuplicateForPIE) override;
	//~ End UObject Interface

	void InitDefaultItems() override;
	bool AddContainerItem(UContainerItemBase* ContainerItem) override;
	bool RemoveContainerItem(UContainerItemBase* ContainerItem) override;
	bool AddContainerItems(TArray<UContainerItemBase*> ContainerItems) override;
	TArray<UContainerItemBase*> GetContainerItems() override;

protected:
	/** Whether the grid could ever place the stack; a stack it refuses here would only make searches walk to the end. */
	virtual bool CanEverHold(UContainerItemBase* ContainerItem) const;
	/**
	 * Whether the stack could ever go to a cell that holds another stack, merging with it. Without, a search passes
	 * occupied cells unread, which changes no outcome.
	 */
	virtual bool CanMergeOnOccupiedCell(UContainerItemBase* ContainerItem) const;
	/** Builds what the grid keeps beside ItemsMap from the map, after the map was written from outside or emptied. */
	virtual void RebuildFromItemsMap();

	/** What the cell holds, or null. All writes of ItemsMap go through SetItemAt, ClearItemAt and ClearAllItems. */
	UContainerItemBase* FindItemAt(const FGridCell& Cell) const
	{
		UContainerItemBase* Item = nullptr;
		return bCellIndexInStep && CellIndex.Find(Cell, Item) ? Item : ItemsMap.FindRef(Cell.ToVector());
	}
	void SetItemAt(const FGridCell& Cell, UContainerItemBase* Item);
	void ClearItemAt(const FGridCell& Cell);
	void ClearAllItems();
	/** Rebuilds from ItemsMap when it holds another number of entries than the grid wrote into it. */
	void SyncWithItemsMap();

	/** Every stack of ItemsMap once, in the order of its first cell. */
	TArray<UContainerItemBase*> GetDistinctContainerItems() const;
	/** Empties the grid and places each stack at its cell, which the walk has shown to take it. */
	void PlaceAllAt(const TArray<UContainerItemBase*>& ContainerItems, const TArray<FVector2f>& Positions);

private:
	bool HoldsContainerItem(UContainerItemBase* ContainerItem);
	bool MoveHeldItem(UContainerItemBase* ContainerItem, const FGridCell& From, FVector2f To);

	FGridCellIndex CellIndex;
	/** Set while an add runs, after the index was checked against the map: its own writes keep the two in step. */
	bool bCellIndexInStep = false;
	/** The stack a move is placing; the one stack the grid holds that AddContainerItemToPosition takes. */
	UContainerItemBase* MovingItem = nullptr;
};
