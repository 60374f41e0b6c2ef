/*
 * Converts a float position to a whole-number cell, leaving OutCell untouched when a component is
 * fractional, too far out or not a number.
 */
#include "GridCell.h"

#include "InventoryLimits.h"

bool FGridCell::FromVector(const FVector2f& Position, FGridCell& OutCell)
{
	constexpr float Extent = float(UE::InventorySystem::Private::MaxGridCoordinate);
	// Comparisons with NaN are false, so the negated form turns it away as well.
	if (!(FMath::Abs(Position.X) <= Extent) || !(FMath::Abs(Position.Y) <= Extent) || Position.X != FMath::FloorToFloat(Position.X)
		|| Position.Y != FMath::FloorToFloat(Position.Y))
	{
		return false;
	}
	OutCell = FGridCell(int32(Position.X), int32(Position.Y));
	return true;
}
