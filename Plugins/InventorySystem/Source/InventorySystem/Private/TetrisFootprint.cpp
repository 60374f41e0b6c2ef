#include "TetrisFootprint.h"

#include "InventoryLimits.h"

namespace UE::InventorySystem::Private
{
	namespace
	{
		/** A fractional size covers the next whole cell; 0 or less covers none. */
		int32 CountCells(float Extent)
		{
			return Extent > 0.f ? FMath::CeilToInt(Extent) : 0;
		}
	}

	FTetrisFootprint::FTetrisFootprint(const UTetrisContainerSlotMetadata& Metadata)
		: Size(Metadata.Size)
		, Form(Metadata.Form)
		, bOutOfRange(!(Metadata.Size.X <= float(MaxFootprintExtent)) || !(Metadata.Size.Y <= float(MaxFootprintExtent)))
	{
		if (!bOutOfRange)
		{
			Columns = CountCells(Size.X);
			Rows = CountCells(Size.Y);
		}
	}
}
