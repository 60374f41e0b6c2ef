#pragma once

#include "CoreMinimal.h"

class UContainerItemBase;

/**
 * The whole, non-negative cells of a grid near its first cell, held in a dense array so that a walk over them needs no
 * hash lookup. The grid's cell map stays the record of what is held; cells the index does not cover are found there.
 */
class INVENTORYSYSTEM_API FGridCellIndex
{
public:
	/** Cells further along a row or column than this are left to the map. */
	static constexpr int32 MaxSide = 1024;

	/** False when the index does not cover the cell; otherwise OutItem is what the cell holds (null when free). */
	bool Find(int32 X, int32 Y, UContainerItemBase*& OutItem) const
	{
		if (uint32(X) >= uint32(Columns) || uint32(Y) >= uint32(Rows))
		{
			return false;
		}
		OutItem = Cells[Y * Columns + X];
		return true;
	}
	bool Find(const FVector2f& Cell, UContainerItemBase*& OutItem) const
	{
		return Cell.X >= 0.f && Cell.X < float(Columns) && Cell.Y >= 0.f && Cell.Y < float(Rows) && float(int32(Cell.X)) == Cell.X
			&& float(int32(Cell.Y)) == Cell.Y && Find(int32(Cell.X), int32(Cell.Y), OutItem);
	}

	/** Null frees the cell. The index grows to cover a cell it can. */
	void Set(const FVector2f& Cell, UContainerItemBase* Item);
	void Reset(const TMap<FVector2f, UContainerItemBase*>& Map);

private:
	void Grow(int32 NeededColumns, int32 NeededRows);

	int32 Columns = 0;
	int32 Rows = 0;
	TArray<UContainerItemBase*> Cells;
};
