/*
 * Finds the tetris slot metadata of an item's data, or null for invalid data or none.
 */
#include "TetrisContainerSlotMetadata.h"

#include "ItemData.h"
#include "Templates/Casts.h"

UTetrisContainerSlotMetadata* UTetrisContainerSlotMetadata::FindMetadata(UItemData* ItemData)
{
	return IsValid(ItemData) ? Cast<UTetrisContainerSlotMetadata>(ItemData->FindMetadata(StaticClass())) : nullptr;
}
