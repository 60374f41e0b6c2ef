/*
 * Turns the inventory's delegate broadcasts into lines of text that tests compare as a list. The
 * Watch functions bind handlers to a source, each handler formats its arguments and passes the
 * line to Record, and Take hands the lines over and starts afresh. Slot delegates, which carry no
 * parameter, go through a UInventoryNoticeWatcher that adds a source name. Binding must come
 * before the action, as earlier events are not recorded.
 */
#include "InventoryEventLog.h"

#include "ContainerItemBase.h"
#include "EquipSlotBase.h"
#include "EquipmentContainer.h"
#include "GridItemsContainerBase.h"

void UInventoryNoticeWatcher::OnEquiped()
{
	Log->Record(TEXT("Equiped ") + SourceName);
}

void UInventoryNoticeWatcher::OnTakeOff()
{
	Log->Record(TEXT("TakeOff ") + SourceName);
}

void UInventoryNoticeWatcher::OnOpened()
{
	Log->Record(TEXT("Open ") + SourceName);
}

void UInventoryNoticeWatcher::OnClosed()
{
	Log->Record(TEXT("Close ") + SourceName);
}

void UInventoryEventLog::Watch(UContainerItemBase* ContainerItem)
{
	// Watch a stack once only: AddDynamic expects that the same handler is not bound already.
	ContainerItem->OnAmountChanges.AddDynamic(this, &UInventoryEventLog::OnAmountChanges);
	ContainerItem->OnUpdated.AddDynamic(this, &UInventoryEventLog::OnUpdated);
}

void UInventoryEventLog::Watch(UItemsContainerBase* Container)
{
	Container->OnContainerItemAdded.AddDynamic(this, &UInventoryEventLog::OnItemAdded);
	Container->OnContainerItemRemoved.AddDynamic(this, &UInventoryEventLog::OnItemRemoved);
	Container->OnContainerEmpty.AddDynamic(this, &UInventoryEventLog::OnEmpty);
	Container->OnOpen.AddDynamic(this, &UInventoryEventLog::OnOpened);
	Container->OnClose.AddDynamic(this, &UInventoryEventLog::OnClosed);
}

void UInventoryEventLog::WatchGrid(UGridItemsContainerBase* Grid)
{
	Watch(Grid);
	Grid->OnGridContainerItemAdded.AddDynamic(this, &UInventoryEventLog::OnGridAdded);
	Grid->OnGridContainerItemRemoved.AddDynamic(this, &UInventoryEventLog::OnGridRemoved);
}

void UInventoryEventLog::WatchEquipment(UEquipmentContainer* Equipment)
{
	Watch(Equipment);
	Equipment->OnEquipedToSlot.AddDynamic(this, &UInventoryEventLog::OnEquipedToSlot);
	Equipment->OnTakeOffFromSlot.AddDynamic(this, &UInventoryEventLog::OnTakeOffFromSlot);
}

void UInventoryEventLog::WatchSlot(UEquipSlotBase* Slot, const TCHAR* Name)
{
	// OnEquiped has no argument, so each slot gets a watcher of its own; a slot named Hand gives
	// the line "Equiped Hand".
	UInventoryNoticeWatcher* const Watcher = MakeWatcher(Name);
	Slot->OnEquiped.AddDynamic(Watcher, &UInventoryNoticeWatcher::OnEquiped);
	Slot->OnTakeOff.AddDynamic(Watcher, &UInventoryNoticeWatcher::OnTakeOff);
}

UInventoryNoticeWatcher* UInventoryEventLog::MakeWatcher(const TCHAR* Name)
{
	UInventoryNoticeWatcher* const Watcher = NewObject<UInventoryNoticeWatcher>(this);
	// Must be set before a delegate fires, since the handlers use Log unchecked.
	Watcher->Log = this;
	Watcher->SourceName = Name;
	return Watcher;
}

FString UInventoryEventLog::NameOf(const UObject* Object) const
{
	if (!Object)
	{
		return TEXT("null");
	}
	// Labels are matched by object address, so two objects of the same name can still be told
	// apart.
	const FString* const Label = Labels.Find(Object);
	return Label ? *Label : Object->GetName();
}

TArray<FString> UInventoryEventLog::Take()
{
	TArray<FString> Taken = MoveTemp(Lines);
	// The moved-from array is reset explicitly, so a second Take with no event in between gives an
	// empty list.
	Lines.Reset();
	return Taken;
}

void UInventoryEventLog::OnAmountChanges(UContainerItemBase* ContainerItem, int32 NewAmount)
{
	Record(FString::Printf(TEXT("Amount %s %d"), *NameOf(ContainerItem), NewAmount));
}

void UInventoryEventLog::OnUpdated(UContainerItemBase* ContainerItem)
{
	Record(TEXT("Updated ") + NameOf(ContainerItem));
}

void UInventoryEventLog::OnItemAdded(UContainerItemBase* Item)
{
	Record(TEXT("Added ") + NameOf(Item));
}

void UInventoryEventLog::OnItemRemoved(UContainerItemBase* Item)
{
	Record(TEXT("Removed ") + NameOf(Item));
}

void UInventoryEventLog::OnEmpty()
{
	Record(TEXT("Empty"));
}

void UInventoryEventLog::OnOpened()
{
	Record(TEXT("Open"));
}

void UInventoryEventLog::OnClosed()
{
	Record(TEXT("Close"));
}

void UInventoryEventLog::OnGridAdded(FVector2f ItemPos)
{
	// %g drops trailing zeros, so cell (2, 0) reads "GridAdded 2,0" and half a cell would show as
	// 0.5.
	Record(FString::Printf(TEXT("GridAdded %g,%g"), ItemPos.X, ItemPos.Y));
}

void UInventoryEventLog::OnGridRemoved(FVector2f ItemPos)
{
	Record(FString::Printf(TEXT("GridRemoved %g,%g"), ItemPos.X, ItemPos.Y));
}

void UInventoryEventLog::OnEquipedToSlot(FGameplayTag SlotTag)
{
	Record(TEXT("EquipedToSlot ") + SlotTag.ToString());
}

void UInventoryEventLog::OnTakeOffFromSlot(FGameplayTag SlotTag)
{
	Record(TEXT("TakeOffFromSlot ") + SlotTag.ToString());
}
