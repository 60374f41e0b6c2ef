#pragma once

#include "CoreMinimal.h"

namespace UE::InventorySystem::Private
{
	/** Whole numbers stay exact in a float up to 2^24; stopping at 2^23 leaves room for the footprints laid on a cell. */
	inline constexpr float MaxGridCoordinate = 8388608.f;

	/**
	 * False for what is no cell: a component that is not a whole number (not finite, or fractional) or lies past
	 * MaxGridCoordinate. Turns -0 into 0, since the two hash apart.
	 */
	inline bool SanitizeGridCell(FVector2f& Cell)
	{
		if (!(FMath::Abs(Cell.X) <= MaxGridCoordinate) || !(FMath::Abs(Cell.Y) <= MaxGridCoordinate)
			|| Cell.X != FMath::FloorToFloat(Cell.X) || Cell.Y != FMath::FloorToFloat(Cell.Y))
		{
			return false;
		}
		if (Cell.X == 0.f)
		{
			Cell.X = 0.f;
		}
		if (Cell.Y == 0.f)
		{
			Cell.Y = 0.f;
		}
		return true;
	}
}
