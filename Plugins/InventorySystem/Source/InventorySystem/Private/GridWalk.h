#pragma once

#include "CoreMinimal.h"
#include "GridCell.h"
#include "GridContainerDirection.h"

namespace UE::InventorySystem::Private
{
	/**
	 * One step of a walk on a component and the other one it carries into; false at the end of the walk. On whole
	 * numbers a float and an int32 walk alike, so a search may count its cells in integers.
	 */
	template<class T>
	bool AdvanceWalk(T& Component, int32 Limit, T& Other, int32 OtherLimit)
	{
		// Past MaxGridCoordinate a step would stop moving the position, and a walk would never end.
		constexpr T MaxComponent = T(MaxGridCoordinate);
		if (!(FMath::Abs(Component) < MaxComponent))
		{
			return false;
		}
		Component += T(1);
		if (Limit == 0 || Component < T(Limit))
		{
			return true;
		}
		if ((OtherLimit != 0 && Other + T(1) >= T(OtherLimit)) || !(FMath::Abs(Other) < MaxComponent))
		{
			return false;
		}
		Other += T(1);
		Component = T(0);
		return true;
	}

	/** One step in the fill direction, on X and Y of a sanitized cell. */
	template<class T>
	bool StepWalk(T& X, T& Y, EGridContainerDirection Direction, int32 MaxRows, int32 MaxCollumns)
	{
		return Direction == EGridContainerDirection::Horizontal ? AdvanceWalk(Y, MaxRows, X, MaxCollumns) : AdvanceWalk(X, MaxCollumns, Y, MaxRows);
	}
}
