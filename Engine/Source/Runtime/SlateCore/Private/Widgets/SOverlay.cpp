/*
 * Stacks children on top of each other in one shared area. AddSlot picks an insertion index from
 * the ZOrder, and that index matters because arranging and painting follow the order of Children
 * without sorting it. The desired size is the largest that any uncollapsed child needs, and
 * painting raises the layer from child to child.
 */
#include "Widgets/SOverlay.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/LayoutUtils.h"

SLATE_IMPLEMENT_WIDGET(SOverlay)

void SOverlay::PrivateRegisterAttributes(FSlateAttributeInitializer& AttributeInitializer)
{
	FSlateWidgetSlotAttributeInitializer Initializer = SLATE_ADD_PANELCHILDREN_DEFINITION(AttributeInitializer, Children);
	FOverlaySlot::RegisterAttributes(Initializer);
}

SOverlay::SOverlay()
	: Children(this, TEXT("Slots"))
{
	// SWidget::Paint skips the Tick call for this widget.
	SetCanTick(false);
}

void SOverlay::Construct(const FArguments& InArgs)
{
	// The const_cast lets the slot arguments be moved out of InArgs, so its _Slots must not be
	// used after this.
	Children.AddSlots(MoveTemp(const_cast<TArray<FOverlaySlot::FSlotArguments>&>(InArgs._Slots)));
}

SOverlay::FScopedWidgetSlotArguments SOverlay::AddSlot(int32 ZOrder)
{
	int32 Index = INDEX_NONE;
	if (ZOrder == INDEX_NONE)
	{
		// INDEX_NONE asks for the top: one above the last child, so after ZOrders 0 and 5 the new
		// slot gets 6, and the first slot gets 0.
		ZOrder = Children.Num() > 0 ? Children[Children.Num() - 1].ZOrder + 1 : 0;
	}
	else
	{
		for (int32 ChildIndex = 0; ChildIndex < Children.Num(); ++ChildIndex)
		{
			// The strict comparison puts a new slot after those of equal ZOrder: adding 5 to 0, 5,
			// 10 inserts at index 2. If none is greater, Index stays INDEX_NONE and the slot goes
			// at the end.
			if (Children[ChildIndex].ZOrder > ZOrder)
			{
				Index = ChildIndex;
				break;
			}
		}
	}
	return FScopedWidgetSlotArguments(MakeUnique<FOverlaySlot>(ZOrder), Children, Index);
}

bool SOverlay::RemoveSlot(TSharedRef<SWidget> Widget)
{
	return Children.Remove(Widget) != INDEX_NONE;
}

void SOverlay::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	for (int32 ChildIndex = 0; ChildIndex < Children.Num(); ++ChildIndex)
	{
		const FOverlaySlot& CurChild = Children[ChildIndex];
		ArrangeSingleChild(AllottedGeometry, ArrangedChildren, CurChild);
	}
}

FVector2D SOverlay::ComputeDesiredSize(float) const
{
	FVector2D MaxSize = FVector2D::ZeroVector;
	for (int32 ChildIndex = 0; ChildIndex < Children.Num(); ++ChildIndex)
	{
		const FOverlaySlot& Slot = Children[ChildIndex];
		if (Slot.GetWidget()->GetVisibility() != EVisibility::Collapsed)
		{
			// Each axis is taken separately, so children wanting 100 by 20 and 40 by 60 give 100
			// by 60.
			MaxSize = MaxSize.ComponentMax(Slot.GetWidget()->GetDesiredSize() + Slot.GetPadding().GetDesiredSize());
		}
	}
	return MaxSize;
}

int32 SOverlay::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	FArrangedChildren ArrangedChildren(EVisibility::Visible);
	ArrangeChildren(AllottedGeometry, ArrangedChildren);

	// Each child starts above everything the children before it drew.
	int32 MaxLayerId = LayerId;
	for (const FArrangedWidget& Child : ArrangedChildren)
	{
		if (IsChildWidgetCulled(MyCullingRect, Child))
		{
			continue;
		}
		const int32 ChildLayerId = Child.Widget->Paint(Args, Child.Geometry, MyCullingRect, OutDrawElements, MaxLayerId + 1, InWidgetStyle, ShouldBeEnabled(bParentEnabled));
		MaxLayerId = FMath::Max(MaxLayerId, ChildLayerId);
	}
	return MaxLayerId;
}
