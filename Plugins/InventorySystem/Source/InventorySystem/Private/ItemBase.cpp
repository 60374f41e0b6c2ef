/*
 * Finds an item's world through its outer and takes its texts and icon from ItemData, with empty
 * text or null when that is not valid. Init and IsDroppable hand over to their Receive
 * counterparts.
 */
#include "ItemBase.h"

#include "ItemData.h"
#include "OuterWorld.h"

UWorld* UItemBase::GetWorld() const
{
	return UE::InventorySystem::Private::GetWorldThroughOuter(*this);
}

void UItemBase::Init()
{
	ReceiveInit();
}

bool UItemBase::IsDroppable()
{
	return ReceiveIsDroppable();
}

bool UItemBase::CanMergeWithItem(UItemBase* /*OtherItem*/)
{
	// The argument is not read, so even null is accepted.
	return true;
}

FText UItemBase::GetDisplayName_Implementation()
{
	return IsValid(ItemData) ? ItemData->DisplayName : FText::GetEmpty();
}

FText UItemBase::GetDescription_Implementation()
{
	return IsValid(ItemData) ? ItemData->Description : FText::GetEmpty();
}

UTexture2D* UItemBase::GetIcon_Implementation()
{
	return IsValid(ItemData) ? ItemData->Icon.Get() : nullptr;
}

bool UItemBase::DoesItemClassImplementInterface(TSubclassOf<UItemBase> ItemClass, TSubclassOf<UInterface> Interface)
{
	// An unset class on either side counts as not implementing the interface.
	return ItemClass && Interface && Interface->HasAnyClassFlags(CLASS_Interface) && ItemClass->ImplementsInterface(Interface);
}
