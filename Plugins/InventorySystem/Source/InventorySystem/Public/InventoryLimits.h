#pragma once

#include "CoreMinimal.h"

namespace UE::InventorySystem
{
	/** Whole numbers stay exact in a float up to 2^24; stopping at 2^23 leaves room for the footprints laid on a cell. */
	inline constexpr int32 MaxGridCoordinate = 1 << 23;

	/** Cells one free-cell search walks before it gives up, so that a walk that never ends cannot hang an add. */
	inline constexpr int32 MaxSearchSteps = 1 << 20;

	/** Cells one add tries to place its stack at before it gives up, whatever the walk and the placement answer. */
	inline constexpr int32 MaxPlacementAttempts = 1 << 20;

	/** Content can ask for a default stack of any size; one entry never spreads over more stacks than this. */
	inline constexpr int64 MaxStacksPerDefaultItem = 1024;

	/** A tetris footprint is registered cell by cell, so a larger one is refused rather than walked. */
	inline constexpr int32 MaxFootprintExtent = 256;

	/** Columns and rows the tetris grid panel lays out and fills with background cells, as many as a tetris footprint spans. */
	inline constexpr int32 MaxGridPanelExtent = MaxFootprintExtent;

	/** The cell index covers at most this many cells per entry of the cell map (and a few to start with). */
	inline constexpr int32 CellIndexCellsPerEntry = 4;
	inline constexpr int32 CellIndexMinCells = 1024;
}
