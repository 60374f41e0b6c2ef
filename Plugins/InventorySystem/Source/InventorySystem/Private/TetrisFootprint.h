#pragma once

#include "CoreMinimal.h"
#include "GridCell.h"
#include "TetrisContainerSlotMetadata.h"

namespace UE::InventorySystem::Private
{
	/** The cells a tetris item registers, as offsets from its origin and in registration order. */
	class FTetrisFootprint
	{
	public:
		explicit FTetrisFootprint(const UTetrisContainerSlotMetadata& Metadata);

		/** A size past the footprint limit, or one that is not a number: such a footprint registers nothing and fits nowhere. */
		bool IsOutOfRange() const { return bOutOfRange; }
		bool HasCells() const
		{
			return !ForEachCell([](const FGridCell&) { return false; });
		}

		/** Visit returns false to stop; the result is false when a visit stopped. */
		template<class FVisitor>
		bool ForEachCell(FVisitor&& Visit) const
		{
			if (bOutOfRange)
			{
				return true;
			}
			if (Form.IsEmpty())
			{
				for (int32 X = 0; X < Columns; ++X)
				{
					for (int32 Y = 0; Y < Rows; ++Y)
					{
						if (!Visit(FGridCell(X, Y)))
						{
							return false;
						}
					}
				}
				return true;
			}
			for (const FVector2f& Position : Form)
			{
				// The form counts up to its first cell outside the size; cells that are no grid cell, or lie left of or
				// above the origin, are ignored.
				if (Position.X >= Size.X || Position.Y >= Size.Y)
				{
					break;
				}
				FGridCell Offset;
				if (FGridCell::FromVector(Position, Offset) && Offset.X >= 0 && Offset.Y >= 0 && !Visit(Offset))
				{
					return false;
				}
			}
			return true;
		}

	private:
		const FVector2f Size;
		const TSet<FVector2f>& Form;
		int32 Columns = 0;
		int32 Rows = 0;
		bool bOutOfRange = false;
	};
}
