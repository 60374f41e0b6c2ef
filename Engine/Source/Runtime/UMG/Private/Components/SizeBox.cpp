/*
 * Wraps one child in an SBox with optional fixed and minimum sizes. The size limits belong to the
 * panel, while padding and alignment belong to the slot, yet both are written to the same SBox.
 * The setters store their value and then run the whole synchronisation again, which does nothing
 * until a box is built.
 */
#include "Components/SizeBox.h"
#include "Components/SizeBoxSlot.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SNullWidget.h"

static FOptionalSize OptionalIf(bool bOverride, float Value)
{
	// An unset size leaves that dimension to the content, which differs from a size of 0. With a
	// value of 200, the flag on gives a size of 200 and the flag off gives an unset one.
	return bOverride ? FOptionalSize(Value) : FOptionalSize();
}

TSharedRef<SWidget> USizeBox::RebuildWidget()
{
	MySizeBox = SNew(SBox);
	// Without a child the cast gets null and the box stays empty.
	if (USizeBoxSlot* ContentSlot = Cast<USizeBoxSlot>(GetContentSlot()))
	{
		ContentSlot->BuildSlot(MySizeBox.ToSharedRef());
	}
	return MySizeBox.ToSharedRef();
}

void USizeBox::SynchronizeProperties()
{
	Super::SynchronizeProperties();
	if (!MySizeBox)
	{
		return;
	}
	MySizeBox->SetWidthOverride(OptionalIf(bOverride_WidthOverride, WidthOverride));
	MySizeBox->SetHeightOverride(OptionalIf(bOverride_HeightOverride, HeightOverride));
	MySizeBox->SetMinDesiredWidth(OptionalIf(bOverride_MinDesiredWidth, MinDesiredWidth));
	MySizeBox->SetMinDesiredHeight(OptionalIf(bOverride_MinDesiredHeight, MinDesiredHeight));
}

void USizeBox::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	MySizeBox.Reset();
}

void USizeBox::SetWidthOverride(float InWidthOverride)
{
	// Setting a value also switches the override on; otherwise OptionalIf would discard it.
	bOverride_WidthOverride = true;
	WidthOverride = InWidthOverride;
	SynchronizeProperties();
}

void USizeBox::SetHeightOverride(float InHeightOverride)
{
	bOverride_HeightOverride = true;
	HeightOverride = InHeightOverride;
	SynchronizeProperties();
}

void USizeBox::ClearWidthOverride()
{
	// WidthOverride keeps its number, but the cleared flag makes the box receive an unset size.
	bOverride_WidthOverride = false;
	SynchronizeProperties();
}

void USizeBox::ClearHeightOverride()
{
	bOverride_HeightOverride = false;
	SynchronizeProperties();
}

UClass* USizeBox::GetSlotClass() const
{
	return USizeBoxSlot::StaticClass();
}

void USizeBox::OnSlotAdded(UPanelSlot* InSlot)
{
	if (MySizeBox)
	{
		CastChecked<USizeBoxSlot>(InSlot)->BuildSlot(MySizeBox.ToSharedRef());
	}
}

void USizeBox::OnSlotRemoved(UPanelSlot*)
{
	if (MySizeBox)
	{
		// An SBox has a single content place, so there is no need to know which slot was removed.
		MySizeBox->SetContent(SNullWidget::NullWidget);
	}
}

void USizeBoxSlot::BuildSlot(TSharedRef<SBox> InSizeBox)
{
	// Must be stored first, since SynchronizeProperties reaches the box through this pointer.
	SizeBox = InSizeBox;
	SynchronizeProperties();
	InSizeBox->SetContent(Content ? Content->TakeWidget() : SNullWidget::NullWidget);
}

void USizeBoxSlot::SynchronizeProperties()
{
	if (const TSharedPtr<SBox> Pinned = SizeBox.Pin())
	{
		Pinned->SetPadding(Padding);
		Pinned->SetHAlign(HorizontalAlignment);
		Pinned->SetVAlign(VerticalAlignment);
	}
}

void USizeBoxSlot::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	// After removal, changes to this slot no longer touch the old panel's box.
	SizeBox.Reset();
}

void USizeBoxSlot::SetPadding(FMargin InPadding)
{
	Padding = InPadding;
	SynchronizeProperties();
}

void USizeBoxSlot::SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment)
{
	HorizontalAlignment = InHorizontalAlignment;
	SynchronizeProperties();
}

void USizeBoxSlot::SetVerticalAlignment(EVerticalAlignment InVerticalAlignment)
{
	VerticalAlignment = InVerticalAlignment;
	SynchronizeProperties();
}
