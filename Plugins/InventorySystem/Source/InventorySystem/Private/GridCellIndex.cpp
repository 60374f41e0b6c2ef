/*
 * Mirrors the non-negative cells of a sparse map in a flat table, row by row, so that lookups
 * there need no hashing. The map stays the authority: a cell outside the table is merely not
 * covered, and the table grows only as far as the number of map entries pays for. OnAdded and
 * OnRemoved expect the map to have been changed already, because they size and refill the table
 * from it.
 */
#include "GridCellIndex.h"

#include "InventoryLimits.h"

namespace
{
	int64 AffordableCells(const FGridCellIndex::FCellMap& Map)
	{
		using namespace UE::InventorySystem;
		return FMath::Max<int64>(CellIndexMinCells, int64(CellIndexCellsPerEntry) * Map.Num());
	}
}

void FGridCellIndex::OnAdded(const FGridCell& Cell, UContainerItemBase* Item, bool bNewEntry, const FCellMap& Map)
{
	if (bNewEntry)
	{
		// Counts map entries, covered by the table or not, so the owner can compare it with the
		// size of the map.
		++Entries;
	}

	UContainerItemBase* Held = nullptr;
	// Find succeeds for a covered cell even when it is empty; only an uncovered one may need a
	// larger table.
	if (Find(Cell, Held))
	{
		Cells[Cell.Y * Columns + Cell.X] = Item;
		return;
	}
	TryCover(Cell, Map);
}

void FGridCellIndex::OnRemoved(const FGridCell& Cell, const FCellMap& Map)
{
	--Entries;

	UContainerItemBase* Held = nullptr;
	if (Find(Cell, Held))
	{
		Cells[Cell.Y * Columns + Cell.X] = nullptr;
	}
	// A table far larger than the entries now pay for is given back.
	if (Cells.Num() > 4 * AffordableCells(Map))
	{
		Reset(Map);
	}
}

void FGridCellIndex::Reset(const FCellMap& Map)
{
	Entries = Map.Num();
	int32 NeededColumns = 0;
	int32 NeededRows = 0;
	for (const TPair<FVector2f, UContainerItemBase*>& Entry : Map)
	{
		FGridCell Cell;
		if (FGridCell::FromVector(Entry.Key, Cell) && Cell.X >= 0 && Cell.Y >= 0)
		{
			NeededColumns = FMath::Max(NeededColumns, Cell.X + 1);
			NeededRows = FMath::Max(NeededRows, Cell.Y + 1);
		}
	}
	// Cells too far out for the entries to pay for stay with the map alone.
	const bool bAffordable = int64(NeededColumns) * NeededRows <= AffordableCells(Map);
	Fill(bAffordable ? NeededColumns : 0, bAffordable ? NeededRows : 0, Map);
}

void FGridCellIndex::TryCover(const FGridCell& Cell, const FCellMap& Map)
{
	if (Cell.X < 0 || Cell.Y < 0)
	{
		return;
	}
	const int32 NeededColumns = FMath::Max(Columns, Cell.X + 1);
	const int32 NeededRows = FMath::Max(Rows, Cell.Y + 1);
	const int64 Affordable = AffordableCells(Map);
	if (int64(NeededColumns) * NeededRows > Affordable)
	{
		return;
	}
	// Doubling keeps the refills rare while a walk fills a grid cell by cell.
	const int32 NewColumns = NeededColumns > Columns && int64(Columns) * 2 * NeededRows <= Affordable ? FMath::Max(NeededColumns, Columns * 2) : NeededColumns;
	// Rows are measured against the columns just chosen, so the two doublings together stay
	// affordable. From 8 columns and 4 rows, cell (0, 4) needs 5 rows and gets 8 if 64 cells are
	// affordable, otherwise 5.
	const int32 NewRows = NeededRows > Rows && int64(NewColumns) * Rows * 2 <= Affordable ? FMath::Max(NeededRows, Rows * 2) : NeededRows;
	Fill(NewColumns, NewRows, Map);
}

void FGridCellIndex::Fill(int32 NewColumns, int32 NewRows, const FCellMap& Map)
{
	// Set before the loop because slot numbers are built from Columns: with 16 columns, cell (3,
	// 2) lies in slot 2 * 16 + 3 = 35.
	Columns = NewColumns;
	Rows = NewRows;
	Cells.Empty(Columns * Rows);
	Cells.SetNumZeroed(Columns * Rows);
	for (const TPair<FVector2f, UContainerItemBase*>& Entry : Map)
	{
		FGridCell Cell;
		UContainerItemBase* Held = nullptr;
		if (FGridCell::FromVector(Entry.Key, Cell) && Find(Cell, Held))
		{
			Cells[Cell.Y * Columns + Cell.X] = Entry.Value;
		}
	}
}
