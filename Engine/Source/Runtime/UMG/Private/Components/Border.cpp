/*
 * Mirrors a border's properties into an SBorder. UBorder handles the brush and its colour, while
 * its single slot handles padding, alignment and content. Setters store the value first and pass
 * it on only if the Slate widget exists; otherwise the next build applies it.
 */
#include "Components/Border.h"
#include "Components/BorderSlot.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/SNullWidget.h"

TSharedRef<SWidget> UBorder::RebuildWidget()
{
	MyBorder = SNew(SBorder);
	if (UBorderSlot* ContentSlot = Cast<UBorderSlot>(GetContentSlot()))
	{
		ContentSlot->BuildSlot(MyBorder.ToSharedRef());
	}
	return MyBorder.ToSharedRef();
}

void UBorder::SynchronizeProperties()
{
	Super::SynchronizeProperties();
	if (!MyBorder)
	{
		return;
	}
	// Passes the address of the member, not of a temporary, so Background must stay in place while
	// the SBorder uses it.
	MyBorder->SetBorderImage(&Background);
	MyBorder->SetBorderBackgroundColor(FSlateColor(BrushColor));
}

void UBorder::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	MyBorder.Reset();
}

void UBorder::SetBrush(const FSlateBrush& InBrush)
{
	Background = InBrush;
	if (MyBorder)
	{
		MyBorder->SetBorderImage(&Background);
	}
}

void UBorder::SetBrushColor(FLinearColor InBrushColor)
{
	BrushColor = InBrushColor;
	if (MyBorder)
	{
		MyBorder->SetBorderBackgroundColor(FSlateColor(BrushColor));
	}
}

void UBorder::SetPadding(FMargin InPadding)
{
	// Padding lives in the slot, so without content this call has no effect.
	if (UBorderSlot* ContentSlot = Cast<UBorderSlot>(GetContentSlot()))
	{
		ContentSlot->SetPadding(InPadding);
	}
}

UClass* UBorder::GetSlotClass() const
{
	return UBorderSlot::StaticClass();
}

void UBorder::OnSlotAdded(UPanelSlot* InSlot)
{
	// Before the first build there is nothing to fill; RebuildWidget then builds the slot itself.
	if (MyBorder)
	{
		CastChecked<UBorderSlot>(InSlot)->BuildSlot(MyBorder.ToSharedRef());
	}
}

void UBorder::OnSlotRemoved(UPanelSlot*)
{
	if (MyBorder)
	{
		MyBorder->SetContent(SNullWidget::NullWidget);
	}
}

void UBorderSlot::BuildSlot(TSharedRef<SBorder> InBorder)
{
	// Must come before SynchronizeProperties, which reaches the SBorder only through this weak
	// pointer.
	Border = InBorder;
	SynchronizeProperties();
	InBorder->SetContent(Content ? Content->TakeWidget() : SNullWidget::NullWidget);
}

void UBorderSlot::SynchronizeProperties()
{
	if (const TSharedPtr<SBorder> Pinned = Border.Pin())
	{
		Pinned->SetPadding(Padding);
		Pinned->SetHAlign(HorizontalAlignment);
		Pinned->SetVAlign(VerticalAlignment);
	}
}

void UBorderSlot::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	Border.Reset();
}

void UBorderSlot::SetPadding(FMargin InPadding)
{
	Padding = InPadding;
	SynchronizeProperties();
}

void UBorderSlot::SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment)
{
	HorizontalAlignment = InHorizontalAlignment;
	SynchronizeProperties();
}

void UBorderSlot::SetVerticalAlignment(EVerticalAlignment InVerticalAlignment)
{
	VerticalAlignment = InVerticalAlignment;
	SynchronizeProperties();
}
