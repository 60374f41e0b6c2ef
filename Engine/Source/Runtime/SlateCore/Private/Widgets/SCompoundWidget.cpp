/*
 * Measures, arranges and paints a widget that holds one child in a slot. ComputeDesiredSize and
 * OnArrangeChildren both use ContentScale, so the space asked for matches the way the child is
 * later placed. OnPaint arranges the child again through ArrangeChildren, then paints it one layer
 * up with this widget's tint and foreground colour compounded into the style.
 */
#include "Widgets/SCompoundWidget.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/LayoutUtils.h"
#include "Types/PaintArgs.h"

SLATE_IMPLEMENT_WIDGET(SCompoundWidget)

void SCompoundWidget::PrivateRegisterAttributes(FSlateAttributeInitializer& AttributeInitializer)
{
	SLATE_ADD_MEMBER_ATTRIBUTE_DEFINITION_WITH_NAME(AttributeInitializer, "ColorAndOpacity", ColorAndOpacity, EInvalidateWidgetReason::Paint);
	SLATE_ADD_MEMBER_ATTRIBUTE_DEFINITION_WITH_NAME(AttributeInitializer, "ForegroundColor", ForegroundColor, EInvalidateWidgetReason::Paint);
}

SCompoundWidget::SCompoundWidget()
	: ChildSlot(this)
	, ColorAndOpacity(*this, FLinearColor::White)
	, ForegroundColor(*this, FSlateColor::UseForeground())
{
}

void SCompoundWidget::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	ArrangeSingleChild(AllottedGeometry, ArrangedChildren, ChildSlot, ContentScale);
}

FVector2D SCompoundWidget::ComputeDesiredSize(float) const
{
	const EVisibility ChildVisibility = ChildSlot.GetWidget()->GetVisibility();
	if (ChildVisibility == EVisibility::Collapsed)
	{
		return FVector2D::ZeroVector;
	}
	// Padding is added after scaling, so it is not scaled itself: a 100 by 20 child at scale 0.5
	// with 4 of padding on each side wants 58 by 18.
	return ChildSlot.GetWidget()->GetDesiredSize() * ContentScale + ChildSlot.GetPadding().GetDesiredSize();
}

int32 SCompoundWidget::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
	FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	FArrangedChildren ArrangedChildren(EVisibility::Visible);
	ArrangeChildren(AllottedGeometry, ArrangedChildren);
	// The filter can drop the only child, so this check must come before the list is indexed.
	if (ArrangedChildren.Num() == 0)
	{
		return LayerId;
	}

	const FArrangedWidget& Child = ArrangedChildren[0];
	if (IsChildWidgetCulled(MyCullingRect, Child))
	{
		return LayerId;
	}
	FWidgetStyle CompoundedWidgetStyle = FWidgetStyle(InWidgetStyle).BlendColorAndOpacityTint(ColorAndOpacity.Get());
	// The default, UseForeground, is not a specified colour, so the inherited foreground passes
	// through unchanged.
	if (ForegroundColor.Get().IsColorSpecified())
	{
		CompoundedWidgetStyle.SetForegroundColor(ForegroundColor.Get().GetColor(InWidgetStyle));
	}
	return Child.Widget->Paint(Args, Child.Geometry, MyCullingRect, OutDrawElements, LayerId + 1, CompoundedWidgetStyle, ShouldBeEnabled(bParentEnabled));
}
