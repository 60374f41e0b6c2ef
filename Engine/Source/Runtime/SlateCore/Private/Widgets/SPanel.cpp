/*
 * Supplies the default painting for widgets with several children. OnPaint arranges the children
 * with the Visible filter and passes them to PaintArrangedChildren, which paints those that touch
 * the culling rectangle and returns the highest layer reached.
 */
#include "Widgets/SPanel.h"
#include "Layout/ArrangedChildren.h"
#include "Types/PaintArgs.h"

SLATE_IMPLEMENT_WIDGET(SPanel)

void SPanel::PrivateRegisterAttributes(FSlateAttributeInitializer&)
{
}

int32 SPanel::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	FArrangedChildren ArrangedChildren(EVisibility::Visible);
	ArrangeChildren(AllottedGeometry, ArrangedChildren);
	return PaintArrangedChildren(Args, ArrangedChildren, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
}

int32 SPanel::PaintArrangedChildren(const FPaintArgs& Args, const FArrangedChildren& ArrangedChildren, const FSlateRect& MyCullingRect,
	FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	int32 MaxLayerId = LayerId;
	const bool bShouldBeEnabled = ShouldBeEnabled(bParentEnabled);
	for (const FArrangedWidget& Child : ArrangedChildren)
	{
		if (IsChildWidgetCulled(MyCullingRect, Child))
		{
			continue;
		}
		// Each child starts at the same LayerId, not above its predecessor as in SOverlay, so
		// layers alone do not order overlapping children. Starting at 5, children that return 7
		// and 6 make the result 7.
		const int32 ChildMaxLayerId = Child.Widget->Paint(Args, Child.Geometry, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bShouldBeEnabled);
		MaxLayerId = FMath::Max(MaxLayerId, ChildMaxLayerId);
	}
	return MaxLayerId;
}
