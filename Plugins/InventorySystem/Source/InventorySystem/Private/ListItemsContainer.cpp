/*
 * Keeps stacks in a plain array in the order they were added, and sends the base class
 * notifications itself because it overrides the add and remove methods.
 */
#include "ListItemsContainer.h"

#include "ContainerItemBase.h"

bool UListItemsContainer::AddContainerItem(UContainerItemBase* ContainerItem)
{
	if (!IsValid(ContainerItem) || (MaxItems >= 0 && Items.Num() > MaxItems))
	{
		return false;
	}
	Items.Add(ContainerItem);
	ContainerItem->Container = this;
	NotifyContainerItemAdded(ContainerItem);
	return true;
}

bool UListItemsContainer::RemoveContainerItem(UContainerItemBase* ContainerItem)
{
	// Remove takes out all equal entries, yet one notification is sent.
	if (Items.Remove(ContainerItem) == 0)
	{
		return false;
	}
	NotifyContainerItemRemoved(ContainerItem);
	return true;
}

TArray<UContainerItemBase*> UListItemsContainer::GetContainerItems()
{
	return Items;
}
