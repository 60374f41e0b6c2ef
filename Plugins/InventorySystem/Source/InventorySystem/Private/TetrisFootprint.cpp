#include "TetrisFootprint.h"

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
		, bOutOfRange(!(Metadata.Size.X <= float(MaxExtent)) || !(Metadata.Size.Y <= float(MaxExtent)))
	{
		if (!bOutOfRange)
		{
			Columns = CountCells(Size.X);
			Rows = CountCells(Size.Y);
		}
	}
}
