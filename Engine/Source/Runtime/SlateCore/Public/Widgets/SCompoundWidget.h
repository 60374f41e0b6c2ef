#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "Styling/SlateColor.h"
#include "Widgets/SWidget.h"

/** A widget with one child in ChildSlot (padding and alignment), tinted by its colour and opacity. */
class SLATECORE_API SCompoundWidget : public SWidget
{
	SLATE_DECLARE_WIDGET(SCompoundWidget, SWidget)

public:
	//~ Begin SWidget Interface
	FChildren* GetChildren() override { return &ChildSlot; }
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	//~ End SWidget Interface

	const FLinearColor& GetColorAndOpacity() const { return ColorAndOpacity.Get(); }
	void SetColorAndOpacity(const TAttribute<FLinearColor>& InColorAndOpacity) { ColorAndOpacity.Assign(*this, InColorAndOpacity); }
	void SetForegroundColor(const TAttribute<FSlateColor>& InForegroundColor) { ForegroundColor.Assign(*this, InForegroundColor); }
	const FSlateColor& GetForegroundColor() const { return ForegroundColor.Get(); }

protected:
	SCompoundWidget();

	//~ Begin SWidget Interface
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	//~ End SWidget Interface

	FCompoundWidgetOneChildSlot ChildSlot;
	TSlateAttribute<FLinearColor> ColorAndOpacity;
	TSlateAttribute<FSlateColor> ForegroundColor;
	FVector2D ContentScale = FVector2D(1.0, 1.0);
};
