#pragma once

#include "CoreMinimal.h"
#include "GridCell.h"

class UContainerItemBase;

/**
 * A dense table of the non-negative cells near a grid's first cell, so that a walk over them needs no hash lookup. The
 * grid's cell map stays the record of what is held: cells the table does not cover are found there, the table covers
 * only as many cells as the map's entries pay for, and a grid checks that the table mirrors the map before trusting it.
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
		OutItem = Cells[Cell.Y * Columns + Cell.X];
		return true;
	}

	/** Follows the map's write of Item at Cell; Replaced is the value the write overwrote, null when the cell was new. */
	void OnAdded(const FGridCell& Cell, UContainerItemBase* Item, UContainerItemBase* const* Replaced, const FCellMap& Map);
	/** Follows the map's removal of Cell's entry, which held Removed. */
	void OnRemoved(const FGridCell& Cell, UContainerItemBase* Removed, const FCellMap& Map);
	/** Starts over from what the map holds. */
	void Reset(const FCellMap& Map);
	/** Whether the map holds what the table was told of, so that nothing wrote it behind the table's back. */
	bool Mirrors(const FCellMap& Map) const { return Map.Num() == Entries && Fingerprint == FingerprintOf(Map); }

	SIZE_T GetAllocatedSize() const { return SIZE_T(Cells.Max()) * sizeof(UContainerItemBase*); }

private:
	static uint64 HashEntry(const FVector2f& Key, const UContainerItemBase* Value);
	static uint64 FingerprintOf(const FCellMap& Map);

	/** Covers the cell when the map's entries pay for the larger table; the new table is filled from the map. */
	void TryCover(const FGridCell& Cell, const FCellMap& Map);
	void Fill(int32 NewColumns, int32 NewRows, const FCellMap& Map);

	int32 Columns = 0;
	int32 Rows = 0;
	TArray<UContainerItemBase*> Cells;
	/** The map's entries and the sum of their hashes, as the writes the table was told of leave them. */
	int32 Entries = 0;
	uint64 Fingerprint = 0;
};
