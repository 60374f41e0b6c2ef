/*
 * By default a slot is usable and ignores use and hover changes.
 */
#include "UMG/TetrisSlot.h"

bool ITetrisSlot::CanUseSlot_Implementation()
{
	return true;
}

void ITetrisSlot::OnSlotUsedChanged_Implementation(bool)
{
}

void ITetrisSlot::OnSlotHoverChanged_Implementation(bool)
{
}
