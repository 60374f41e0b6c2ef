#pragma once

#include "CoreMinimal.h"
#include "TetrisContainerSlotMetadata.h"

namespace UE::InventorySystem::Private
{
	/** The cells a tetris item registers, relative to its origin and in registration order. */
	class FTetrisFootprint
	{
	public:
		/** A footprint is registered cell by cell, so a larger one is refused rather than walked. */
		static constexpr int32 MaxExtent = 256;

		explicit FTetrisFootprint(const UTetrisContainerSlotMetadata& Metadata);

		/** A size past MaxExtent, or one that is not a number: such a footprint registers nothing and fits nowhere. */
		bool IsOutOfRange() const { return bOutOfRange; }
		bool HasCells() const
		{
			return !ForEachCell([](const FVector2f&) { return false; });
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
						if (!Visit(FVector2f(float(X), float(Y))))
						{
							return false;
						}
					}
				}
				return true;
			}
			for (const FVector2f& Cell : Form)
			{
				// The form counts up to its first cell outside the size; cells that are no grid cell are ignored.
				if (Cell.X >= Size.X || Cell.Y >= Size.Y)
				{
					break;
				}
				if (IsWholeCell(Cell) && !Visit(Cell))
				{
					return false;
				}
			}
			return true;
		}

	private:
		static bool IsWholeCell(const FVector2f& Cell)
		{
			return Cell.X >= 0.f && Cell.Y >= 0.f && Cell.X == FMath::FloorToFloat(Cell.X) && Cell.Y == FMath::FloorToFloat(Cell.Y);
		}

		const FVector2f Size;
		const TSet<FVector2f>& Form;
		int32 Columns = 0;
		int32 Rows = 0;
		bool bOutOfRange = false;
	};
}
