/*
 * Holds the common rules of an item container: stacks come in and go out through one pair of
 * methods, and listeners hear of a change after it has succeeded. The Receive methods do the
 * actual storing and listing, while the methods around them turn a successful result into a
 * broadcast. The item and item data variants first wrap their input in a new stack and then follow
 * the same add path. Batch adds stop at the first refusal and keep what was already added.
 */
#include "ItemsContainerBase.h"

#include "ContainerItemBase.h"
#include "OuterWorld.h"

UWorld* UItemsContainerBase::GetWorld() const
{
	return UE::InventorySystem::Private::GetWorldThroughOuter(*this);
}

void UItemsContainerBase::InitDefaultItems()
{
	// A copy: listeners of the adds may edit the defaults.
	const TArray<UContainerItemBase*> Defaults = DefaultContainerItems;
	for (UContainerItemBase* DefaultItem : Defaults)
	{
		AddContainerItem(DefaultItem);
	}
}

bool UItemsContainerBase::AddContainerItem(UContainerItemBase* ContainerItem)
{
	// The hook decides; a refused stack is never announced.
	const bool bAdded = ReceiveAddContainerItem(ContainerItem);
	if (bAdded)
	{
		NotifyContainerItemAdded(ContainerItem);
	}
	return bAdded;
}

bool UItemsContainerBase::RemoveContainerItem(UContainerItemBase* ContainerItem)
{
	const bool bRemoved = ReceiveRemoveContainerItem(ContainerItem);
	if (bRemoved)
	{
		NotifyContainerItemRemoved(ContainerItem);
	}
	return bRemoved;
}

// False does not mean that nothing was added: if the third of five stacks is refused, the first
// two stay and the last two are not tried.
bool UItemsContainerBase::AddContainerItems(TArray<UContainerItemBase*> ContainerItems)
{
	for (UContainerItemBase* ContainerItem : ContainerItems)
	{
		if (!AddContainerItem(ContainerItem))
		{
			return false;
		}
	}
	return true;
}

// The stack already points at this container but is not yet one of its items; it still has to go
// through AddContainerItem.
UContainerItemBase* UItemsContainerBase::CreateContainerItem(UItemBase* Item)
{
	UContainerItemBase* const Stack = NewObject<UContainerItemBase>(this);
	Stack->Container = this;
	Stack->SetItem(Item, 1);
	return Stack;
}

UContainerItemBase* UItemsContainerBase::CreateContainerItemFromData(UItemData* ItemData)
{
	UContainerItemBase* const Stack = NewObject<UContainerItemBase>(this);
	Stack->Container = this;
	Stack->SetItemData(ItemData, 1);
	return Stack;
}

// Compares data by pointer and returns the first match in the order of GetContainerItems.
UContainerItemBase* UItemsContainerBase::FindContainerItem(UItemData* ItemData)
{
	for (UContainerItemBase* ContainerItem : GetContainerItems())
	{
		if (IsValid(ContainerItem) && ContainerItem->GetItemData() == ItemData)
		{
			return ContainerItem;
		}
	}
	return nullptr;
}

TArray<UContainerItemBase*> UItemsContainerBase::GetContainerItems()
{
	return ReceiveGetContainerItems();
}

void UItemsContainerBase::Open()
{
	ReceiveOpen();
	OnOpen.Broadcast();
}

void UItemsContainerBase::Close()
{
	ReceiveClose();
	OnClose.Broadcast();
}

bool UItemsContainerBase::CanSwapItems(UContainerItemBase* /*ContainerItem*/, UContainerItemBase* /*OtherItem*/)
{
	return true;
}

void UItemsContainerBase::NotifyContainerItemAdded(UContainerItemBase* Item)
{
	OnContainerItemAdded.Broadcast(Item);
}

void UItemsContainerBase::NotifyContainerItemRemoved(UContainerItemBase* Item)
{
	OnContainerItemRemoved.Broadcast(Item);
	// Asked after the removal broadcast, so a listener that adds a stack in reply keeps
	// OnContainerEmpty from firing.
	if (GetContainerItems().IsEmpty())
	{
		OnContainerEmpty.Broadcast();
	}
}

void UItemsContainerBase::NotifyContainerItemsSwapped(UContainerItemBase* /*ContainerItem*/, UContainerItemBase* /*OtherItem*/)
{
}

bool UItemsContainerBase::AddItem(UItemBase* Item)
{
	// The stack is created before the container has agreed; a refused one is simply not kept here.
	return AddContainerItem(CreateContainerItem(Item));
}

bool UItemsContainerBase::AddItemData(UItemData* ItemData)
{
	return AddContainerItem(CreateContainerItemFromData(ItemData));
}

bool UItemsContainerBase::AddItems(TArray<UItemBase*> Items)
{
	for (UItemBase* Item : Items)
	{
		if (!AddItem(Item))
		{
			return false;
		}
	}
	return true;
}

bool UItemsContainerBase::AddItemsData(TArray<UItemData*> ItemsData)
{
	for (UItemData* ItemData : ItemsData)
	{
		if (!AddItemData(ItemData))
		{
			return false;
		}
	}
	return true;
}

bool UItemsContainerBase::IsEmpty()
{
	return GetContainerItems().IsEmpty();
}

bool UItemsContainerBase::IsNotEmpty()
{
	return !IsEmpty();
}

bool UItemsContainerBase::MergeItem(UContainerItemBase* ContainerItem, UContainerItemBase* OtherItem)
{
	// The data check comes first, so stacks of different kinds never reach MergeWithOther.
	return IsValid(ContainerItem) && IsValid(OtherItem) && ContainerItem->GetItemData() == OtherItem->GetItemData()
		&& ContainerItem->MergeWithOther(OtherItem);
}
