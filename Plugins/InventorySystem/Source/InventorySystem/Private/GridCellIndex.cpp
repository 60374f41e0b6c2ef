#include "GridCellIndex.h"

void FGridCellIndex::Set(const FVector2f& Cell, UContainerItemBase* Item)
{
	UContainerItemBase* Held = nullptr;
	if (Find(Cell, Held))
	{
		Cells[int32(Cell.Y) * Columns + int32(Cell.X)] = Item;
		return;
	}
	const bool bCoverable = Cell.X >= 0.f && Cell.Y >= 0.f && Cell.X < float(MaxSide) && Cell.Y < float(MaxSide)
		&& Cell.X == FMath::FloorToFloat(Cell.X) && Cell.Y == FMath::FloorToFloat(Cell.Y);
	if (Item && bCoverable)
	{
		Grow(int32(Cell.X) + 1, int32(Cell.Y) + 1);
		Cells[int32(Cell.Y) * Columns + int32(Cell.X)] = Item;
	}
}

void FGridCellIndex::Reset(const TMap<FVector2f, UContainerItemBase*>& Map)
{
	Cells.Reset();
	Columns = 0;
	Rows = 0;
	for (const TPair<FVector2f, UContainerItemBase*>& Entry : Map)
	{
		Set(Entry.Key, Entry.Value);
	}
}

void FGridCellIndex::Grow(int32 NeededColumns, int32 NeededRows)
{
	// Doubling keeps the copies rare while a walk fills a grid cell by cell.
	const int32 NewColumns = FMath::Min(MaxSide, FMath::Max(NeededColumns, Columns * 2));
	const int32 NewRows = FMath::Min(MaxSide, FMath::Max(NeededRows, Rows * 2));
	TArray<UContainerItemBase*> NewCells;
	NewCells.SetNumZeroed(NewColumns * NewRows);
	for (int32 Y = 0; Y < Rows; ++Y)
	{
		for (int32 X = 0; X < Columns; ++X)
		{
			NewCells[Y * NewColumns + X] = Cells[Y * Columns + X];
		}
	}
	Cells = MoveTemp(NewCells);
	Columns = NewColumns;
	Rows = NewRows;
}
