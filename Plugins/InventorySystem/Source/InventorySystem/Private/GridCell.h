#pragma once

#include "CoreMinimal.h"

namespace UE::InventorySystem::Private
{
	/** Whole numbers stay exact in a float up to 2^24; stopping at 2^23 leaves room for the footprints laid on a cell. */
	inline constexpr float MaxGridCoordinate = 8388608.f;

	/** False for a cell that is not finite or lies past MaxGridCoordinate; turns -0 into 0, since the two hash apart. */
	inline bool SanitizeGridCell(FVector2f& Cell)
	{
		if (!(FMath::Abs(Cell.X) <= MaxGridCoordinate) || !(FMath::Abs(Cell.Y) <= MaxGridCoordinate))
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
