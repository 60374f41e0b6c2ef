/*
 * Relays the container's open and close events as the component's own, once InitializeComponent
 * has bound them.
 */
#include "InventoryComponentBase.h"

UInventoryComponentBase::UInventoryComponentBase()
{
	// Without this flag the engine skips InitializeComponent, and neither event would be passed
	// on.
	bWantsInitializeComponent = true;
}

void UInventoryComponentBase::InitializeComponent()
{
	Super::InitializeComponent();
	if (IsValid(ItemsContainer))
	{
		ItemsContainer->OnOpen.AddDynamic(this, &ThisClass::OnContainerOpened);
		ItemsContainer->OnClose.AddDynamic(this, &ThisClass::OnContainerClosed);
	}
}

void UInventoryComponentBase::OnContainerOpened()
{
	OnOpen.Broadcast();
}

void UInventoryComponentBase::OnContainerClosed()
{
	OnClose.Broadcast();
}
