#pragma once

#include "CoreMinimal.h"
#include "InventoryLimits.h"

/**
 * A cell of a grid container. The reflected functions take FVector2f positions; each is made a cell once, where it
 * enters, and the cell index, the walks and the tetris footprints work on cells.
 */
struct FGridCell
{
	int32 X = 0;
	int32 Y = 0;

	FGridCell() = default;
	constexpr FGridCell(int32 InX, int32 InY)
		: X(InX)
		, Y(InY)
	{
	}

	/** False for a position that is no cell: a component that is not a whole number, or lies past the grid's extent. */
	static bool FromVector(const FVector2f& Position, FGridCell& OutCell)
	{
		// Within the extent a component converts to int32 exactly when it is a whole number; NaN fails the first test.
		// Walks convert a position on every step, so the tests are plain comparisons without branches between them.
		constexpr float Extent = float(UE::InventorySystem::MaxGridCoordinate);
		if (!(Position.X >= -Extent && Position.X <= Extent && Position.Y >= -Extent && Position.Y <= Extent))
		{
			return false;
		}
		const FGridCell Cell(int32(Position.X), int32(Position.Y));
		if (float(Cell.X) != Position.X || float(Cell.Y) != Position.Y)
		{
			return false;
		}
		OutCell = Cell;
		return true;
	}

	/** The cell map's key for the cell; never -0, which would hash apart from 0. */
	FVector2f ToVector() const { return FVector2f(float(X), float(Y)); }

	FGridCell operator+(const FGridCell& Other) const { return FGridCell(X + Other.X, Y + Other.Y); }
	FGridCell operator-(const FGridCell& Other) const { return FGridCell(X - Other.X, Y - Other.Y); }
	bool operator==(const FGridCell& Other) const = default;

	friend uint32 GetTypeHash(const FGridCell& Cell) { return HashCombineFast(GetTypeHash(Cell.X), GetTypeHash(Cell.Y)); }
};
