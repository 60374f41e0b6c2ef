/*
 * Holds one child and can replace or limit the size it asks of its parent. The desired size is
 * worked out per axis by two private helpers, while arranging places the child by the padding and
 * alignment kept in the slot. Unlike SBorder, it declares its own child slot and exposes it
 * through GetChildren, because it derives from SPanel.
 */
#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Layout/OptionalSize.h"
#include "Widgets/SPanel.h"

/** One padded, aligned child, with overrides and limits for the desired size. */
class SLATE_API SBox : public SPanel
{
	SLATE_DECLARE_WIDGET(SBox, SPanel)

public:
	// The box itself takes no pointer hits, so input over its empty area reaches what lies behind,
	// while the child can still be hit.
	SLATE_BEGIN_ARGS(SBox) : _HAlign(HAlign_Fill), _VAlign(VAlign_Fill) { _Visibility = EVisibility::SelfHitTestInvisible; }
	SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
	SLATE_ARGUMENT(EVerticalAlignment, VAlign)
	SLATE_ATTRIBUTE(FMargin, Padding)
	SLATE_ATTRIBUTE(FOptionalSize, WidthOverride)
	SLATE_ATTRIBUTE(FOptionalSize, HeightOverride)
	SLATE_ATTRIBUTE(FOptionalSize, MinDesiredWidth)
	SLATE_ATTRIBUTE(FOptionalSize, MinDesiredHeight)
	SLATE_ATTRIBUTE(FOptionalSize, MaxDesiredWidth)
	SLATE_ATTRIBUTE(FOptionalSize, MaxDesiredHeight)
	SLATE_END_ARGS()

	SBox();
	void Construct(const FArguments& InArgs);

	void SetContent(const TSharedRef<SWidget>& InContent) { ChildSlot[InContent]; }
	void SetHAlign(EHorizontalAlignment HAlign) { ChildSlot.SetHorizontalAlignment(HAlign); }
	void SetVAlign(EVerticalAlignment VAlign) { ChildSlot.SetVerticalAlignment(VAlign); }
	void SetPadding(TAttribute<FMargin> InPadding) { ChildSlot.SetPadding(InPadding); }
	// Assigning an unset FOptionalSize removes the override, and the width follows the child and
	// the limits again.
	void SetWidthOverride(TAttribute<FOptionalSize> InWidthOverride) { WidthOverride.Assign(*this, InWidthOverride); }
	void SetHeightOverride(TAttribute<FOptionalSize> InHeightOverride) { HeightOverride.Assign(*this, InHeightOverride); }
	// Only the minimum limits have setters; the maximum limits come in through the construction
	// arguments, where a bound attribute can still vary later.
	void SetMinDesiredWidth(TAttribute<FOptionalSize> InMinDesiredWidth) { MinDesiredWidth.Assign(*this, InMinDesiredWidth); }
	void SetMinDesiredHeight(TAttribute<FOptionalSize> InMinDesiredHeight) { MinDesiredHeight.Assign(*this, InMinDesiredHeight); }

	//~ Begin SWidget Interface
	FChildren* GetChildren() override { return &ChildSlot; }
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	//~ End SWidget Interface

protected:
	//~ Begin SWidget Interface
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	//~ End SWidget Interface

private:
	// Width and height are computed apart, so one axis can be limited while the other follows the
	// child.
	float ComputeDesiredWidth() const;
	float ComputeDesiredHeight() const;

	// Has to be constructed with this box as its owner: the slot uses the owner to set the child's
	// parent and to invalidate the widget when the child changes.
	FSingleWidgetChildrenWithBasicLayoutSlot ChildSlot;
	TSlateAttribute<FOptionalSize> WidthOverride;
	TSlateAttribute<FOptionalSize> HeightOverride;
	TSlateAttribute<FOptionalSize> MinDesiredWidth;
	TSlateAttribute<FOptionalSize> MinDesiredHeight;
	TSlateAttribute<FOptionalSize> MaxDesiredWidth;
	TSlateAttribute<FOptionalSize> MaxDesiredHeight;
};
