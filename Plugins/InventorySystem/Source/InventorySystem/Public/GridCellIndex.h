#pragma once

#include "CoreMinimal.h"
#include "GridCell.h"

class UContainerItemBase;

/**
 * A dense table of the non-negative cells near a grid's first cell, so that a walk over them needs no hash lookup. The
 * grid's cell map stays the record of what is held: cells the table does not cover are found there, the table covers
 * only as many cells as the map's entries pay for, and a grid rebuilds it whenever the map was written from outside.
 */
class INVENTORYSYSTEM_API FGridCellIndex
{
public:
	using FCellMap = TMap<FVector2f, UContainerItemBase*>;

	/** False when the table does not cover the cell; otherwise OutItem is what the cell holds (null when free). */
	bool Find(const FGridCell& Cell, UContainerItemBase*& OutItem) const
	{
		if (uint32(Cell.X) >= uint32(Columns) || uint32(Cell.Y) >= uint32(Rows))
		{
			return false;
		}
		OutItem = Cells.GetData()[Cell.Y * Columns + Cell.X];
		return true;
	}

	/** Follows the map's write of Item at Cell, a cell the map had no entry for when bNewEntry. */
	void OnAdded(const FGridCell& Cell, UContainerItemBase* Item, bool bNewEntry, const FCellMap& Map);
	/** Follows the map's removal of Cell's entry. */
	void OnRemoved(const FGridCell& Cell, const FCellMap& Map);
	/** Starts over from what the map holds. */
	void Reset(const FCellMap& Map);
	/** The map's entries as the writes the table was told of leave them. */
	int32 NumEntries() const { return Entries; }

	SIZE_T GetAllocatedSize() const { return SIZE_T(Cells.Max()) * sizeof(UContainerItemBase*); }

private:
	/** Covers the cell when the map's entries pay for the larger table; the new table is filled from the map. */
	void TryCover(const FGridCell& Cell, const FCellMap& Map);
	void Fill(int32 NewColumns, int32 NewRows, const FCellMap& Map);

	int32 Columns = 0;
	int32 Rows = 0;
	TArray<UContainerItemBase*> Cells;
	int32 Entries = 0;
};
