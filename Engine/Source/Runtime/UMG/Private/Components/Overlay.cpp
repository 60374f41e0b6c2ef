/*
 * Builds an SOverlay from the panel's slots and keeps the two in step as children come and go.
 * Each overlay slot adds itself to the SOverlay and remembers the Slate slot it got, through which
 * later padding and alignment changes are applied. Before a build, and after a release, the slot
 * setters only store their values.
 */
#include "Components/Overlay.h"
#include "Components/OverlaySlot.h"
#include "Widgets/SNullWidget.h"

TSharedRef<SWidget> UOverlay::RebuildWidget()
{
	MyOverlay = SNew(SOverlay);
	// Array order becomes layer order: later children are drawn over earlier ones.
	for (const TObjectPtr<UPanelSlot>& PanelSlot : Slots)
	{
		if (UOverlaySlot* TypedSlot = Cast<UOverlaySlot>(PanelSlot.Get()))
		{
			TypedSlot->Parent = this;
			TypedSlot->BuildSlot(MyOverlay.ToSharedRef());
		}
	}
	return MyOverlay.ToSharedRef();
}

void UOverlay::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	MyOverlay.Reset();
}

UClass* UOverlay::GetSlotClass() const
{
	return UOverlaySlot::StaticClass();
}

void UOverlay::OnSlotAdded(UPanelSlot* InSlot)
{
	if (MyOverlay)
	{
		// The checked cast holds because AddChild creates slots of the class GetSlotClass returns.
		CastChecked<UOverlaySlot>(InSlot)->BuildSlot(MyOverlay.ToSharedRef());
	}
}

void UOverlay::OnSlotRemoved(UPanelSlot* InSlot)
{
	if (!MyOverlay || !InSlot->Content)
	{
		return;
	}
	// The Slate slot is found by its child widget, so this must run before RemoveChildAt clears
	// Content and releases that widget.
	if (const TSharedPtr<SWidget> Widget = InSlot->Content->GetCachedWidget())
	{
		MyOverlay->RemoveSlot(Widget.ToSharedRef());
	}
}

void UOverlaySlot::BuildSlot(TSharedRef<SOverlay> InOverlay)
{
	InOverlay->AddSlot().Expose(Slot)[Content ? Content->TakeWidget() : SNullWidget::NullWidget];
	SynchronizeProperties();
}

void UOverlaySlot::SynchronizeProperties()
{
	if (Slot)
	{
		Slot->SetPadding(Padding);
		Slot->SetHorizontalAlignment(HorizontalAlignment);
		Slot->SetVerticalAlignment(VerticalAlignment);
	}
}

void UOverlaySlot::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	// The SOverlay owns the Slate slot, so the pointer must not be kept past the release.
	Slot = nullptr;
}

void UOverlaySlot::SetPadding(FMargin InPadding)
{
	Padding = InPadding;
	SynchronizeProperties();
}

void UOverlaySlot::SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment)
{
	HorizontalAlignment = InHorizontalAlignment;
	SynchronizeProperties();
}

void UOverlaySlot::SetVerticalAlignment(EVerticalAlignment InVerticalAlignment)
{
	VerticalAlignment = InVerticalAlignment;
	SynchronizeProperties();
}
