#include "InventoryTestItems.h"

void UAmountKeeper::Restore(UContainerItemBase* ContainerItem, int32 /*NewAmount*/)
{
	++Restores;
	if (const int32* const Kept = KeptAmounts.Find(ContainerItem))
	{
		ContainerItem->ClampAmount(*Kept);
	}
}
