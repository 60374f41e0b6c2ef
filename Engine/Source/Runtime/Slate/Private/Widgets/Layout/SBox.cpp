/*
 * A layout box that draws nothing itself and controls the desired size of one child. For each axis
 * an override wins outright; otherwise the child's size plus padding is clamped to the optional
 * minimum and maximum. Arranging and painting then work on that same ChildSlot.
 */
#include "Widgets/Layout/SBox.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/LayoutUtils.h"

SLATE_IMPLEMENT_WIDGET(SBox)

void SBox::PrivateRegisterAttributes(FSlateAttributeInitializer& AttributeInitializer)
{
	// These attributes all feed the desired size, so a change has to trigger a new layout, not
	// just a repaint.
	SLATE_ADD_MEMBER_ATTRIBUTE_DEFINITION_WITH_NAME(AttributeInitializer, "WidthOverride", WidthOverride, EInvalidateWidgetReason::Layout);
	SLATE_ADD_MEMBER_ATTRIBUTE_DEFINITION_WITH_NAME(AttributeInitializer, "HeightOverride", HeightOverride, EInvalidateWidgetReason::Layout);
	SLATE_ADD_MEMBER_ATTRIBUTE_DEFINITION_WITH_NAME(AttributeInitializer, "MinDesiredWidth", MinDesiredWidth, EInvalidateWidgetReason::Layout);
	SLATE_ADD_MEMBER_ATTRIBUTE_DEFINITION_WITH_NAME(AttributeInitializer, "MinDesiredHeight", MinDesiredHeight, EInvalidateWidgetReason::Layout);
	SLATE_ADD_MEMBER_ATTRIBUTE_DEFINITION_WITH_NAME(AttributeInitializer, "MaxDesiredWidth", MaxDesiredWidth, EInvalidateWidgetReason::Layout);
	SLATE_ADD_MEMBER_ATTRIBUTE_DEFINITION_WITH_NAME(AttributeInitializer, "MaxDesiredHeight", MaxDesiredHeight, EInvalidateWidgetReason::Layout);
}

SBox::SBox()
	: ChildSlot(this)
	, WidthOverride(*this)
	, HeightOverride(*this)
	, MinDesiredWidth(*this)
	, MinDesiredHeight(*this)
	, MaxDesiredWidth(*this)
	, MaxDesiredHeight(*this)
{
	// The box has no per-frame work, so it opts out of ticking.
	SetCanTick(false);
}

void SBox::Construct(const FArguments& InArgs)
{
	WidthOverride.Assign(*this, InArgs._WidthOverride);
	HeightOverride.Assign(*this, InArgs._HeightOverride);
	MinDesiredWidth.Assign(*this, InArgs._MinDesiredWidth);
	MinDesiredHeight.Assign(*this, InArgs._MinDesiredHeight);
	MaxDesiredWidth.Assign(*this, InArgs._MaxDesiredWidth);
	MaxDesiredHeight.Assign(*this, InArgs._MaxDesiredHeight);
	ChildSlot.HAlign(InArgs._HAlign).VAlign(InArgs._VAlign)[InArgs._Content.Widget];
	// Padding is applied only when given; otherwise the slot keeps its default.
	if (InArgs._Padding.IsSet())
	{
		ChildSlot.Padding(InArgs._Padding);
	}
}

// The maximum is applied last and so wins over a larger minimum: size 50 with minimum 100 and
// maximum 80 becomes 100, then 80. An unset limit has no effect.
static float ApplyLimits(float Size, const FOptionalSize& Min, const FOptionalSize& Max)
{
	if (Min.IsSet())
	{
		Size = FMath::Max(Size, Min.Get());
	}
	if (Max.IsSet())
	{
		Size = FMath::Min(Size, Max.Get());
	}
	return Size;
}

float SBox::ComputeDesiredWidth() const
{
	// An override skips the limits too: an override of 200 with a maximum of 100 still gives 200.
	if (WidthOverride.Get().IsSet())
	{
		return WidthOverride.Get().Get();
	}
	// A collapsed child adds neither its size nor its padding, yet a minimum still holds the box
	// open. A visible child 40 wide with 8 of padding on each side gives 56, which a minimum of
	// 100 raises to 100.
	const bool bChildVisible = ChildSlot.GetWidget()->GetVisibility() != EVisibility::Collapsed;
	const float ChildWidth = bChildVisible ? float(ChildSlot.GetWidget()->GetDesiredSize().X + ChildSlot.GetPadding().GetDesiredSize().X) : 0.f;
	return ApplyLimits(ChildWidth, MinDesiredWidth.Get(), MaxDesiredWidth.Get());
}

// Follows the same rules as ComputeDesiredWidth, on the vertical axis; keep the two in step.
float SBox::ComputeDesiredHeight() const
{
	if (HeightOverride.Get().IsSet())
	{
		return HeightOverride.Get().Get();
	}
	const bool bChildVisible = ChildSlot.GetWidget()->GetVisibility() != EVisibility::Collapsed;
	const float ChildHeight = bChildVisible ? float(ChildSlot.GetWidget()->GetDesiredSize().Y + ChildSlot.GetPadding().GetDesiredSize().Y) : 0.f;
	return ApplyLimits(ChildHeight, MinDesiredHeight.Get(), MaxDesiredHeight.Get());
}

FVector2D SBox::ComputeDesiredSize(float) const
{
	return FVector2D(ComputeDesiredWidth(), ComputeDesiredHeight());
}

void SBox::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	ArrangeSingleChild(AllottedGeometry, ArrangedChildren, ChildSlot);
}

int32 SBox::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	// The filter leaves out a hidden or collapsed child, so it is not painted.
	FArrangedChildren ArrangedChildren(EVisibility::Visible);
	ArrangeChildren(AllottedGeometry, ArrangedChildren);
	return PaintArrangedChildren(Args, ArrangedChildren, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
}
