#pragma once

#include "CoreMinimal.h"
#include "Math/IntPoint.h"

#include <algorithm>
#include <vector>

/**
 * The yardstick for the containers: a std::vector<bool> of taken cells, walked column by column and row by row from
 * the first cell for every item, as the containers walk theirs.
 */
class FReferenceGrid
{
public:
	/** MaxRows 0: rows without end. */
	FReferenceGrid(int32 InColumns, int32 InMaxRows)
		: Columns(InColumns)
		, MaxRows(InMaxRows)
	{
	}

	/** Takes the cells of Shape at the first origin where all are free; false when the walk ends first. */
	bool Add(const std::vector<FIntPoint>& Shape, FIntPoint& OutOrigin)
	{
		FIntPoint Origin(0, 0);
		do
		{
			if (!IsTaken(Origin) && Fits(Shape, Origin))
			{
				for (const FIntPoint& Offset : Shape)
				{
					Take(Origin + Offset);
				}
				OutOrigin = Origin;
				return true;
			}
		} while (Step(Origin));
		return false;
	}

private:
	bool IsTaken(const FIntPoint& Cell) const
	{
		// Only an origin is held to the columns, so a footprint may reach past them; those few cells are kept aside.
		if (Cell.X >= Columns)
		{
			return std::find(Overhang.begin(), Overhang.end(), Cell) != Overhang.end();
		}
		const size_t Index = size_t(Cell.Y) * size_t(Columns) + size_t(Cell.X);
		return Index < Taken.size() && Taken[Index];
	}

	bool Fits(const std::vector<FIntPoint>& Shape, const FIntPoint& Origin) const
	{
		for (const FIntPoint& Offset : Shape)
		{
			if (IsTaken(Origin + Offset))
			{
				return false;
			}
		}
		return true;
	}

	void Take(const FIntPoint& Cell)
	{
		if (Cell.X >= Columns)
		{
			Overhang.push_back(Cell);
			return;
		}
		const size_t Index = size_t(Cell.Y) * size_t(Columns) + size_t(Cell.X);
		if (Index >= Taken.size())
		{
			Taken.resize(Index + 1 + size_t(Columns), false);
		}
		Taken[Index] = true;
	}

	bool Step(FIntPoint& Cell) const
	{
		if (++Cell.X < Columns)
		{
			return true;
		}
		if (MaxRows != 0 && Cell.Y + 1 >= MaxRows)
		{
			return false;
		}
		Cell.X = 0;
		++Cell.Y;
		return true;
	}

	int32 Columns;
	int32 MaxRows;
	std::vector<bool> Taken;
	std::vector<FIntPoint> Overhang;
};
