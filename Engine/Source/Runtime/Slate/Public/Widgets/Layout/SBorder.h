/*
 * Paints a brush behind a single child and leaves room for padding around that child. The brush
 * and its tint are tracked attributes of the widget, while padding, alignment and the child itself
 * live in the slot inherited from SCompoundWidget. The setters write to these same two places, so
 * a border can be changed at run time without being built again.
 */
#pragma once

#include "CoreMinimal.h"
#include "Styling/SlateBrush.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

/** Draws a brush (the core style's "Border" by default) behind one padded, aligned child. */
class SLATE_API SBorder : public SCompoundWidget
{
	SLATE_DECLARE_WIDGET(SBorder, SCompoundWidget)

public:
	// The default padding adds 2 units on each side, so a child wanting 100 by 20 gives a border
	// wanting 104 by 24.
	SLATE_BEGIN_ARGS(SBorder)
		: _HAlign(HAlign_Fill)
		, _VAlign(VAlign_Fill)
		, _Padding(FMargin(2.f))
		, _BorderImage(DefaultBorderBrush())
		, _BorderBackgroundColor(FLinearColor::White)
	{
	}
	SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
	SLATE_ARGUMENT(EVerticalAlignment, VAlign)
	SLATE_ATTRIBUTE(FMargin, Padding)
	SLATE_EVENT(FPointerEventHandler, OnMouseButtonDown)
	SLATE_EVENT(FPointerEventHandler, OnMouseButtonUp)
	SLATE_EVENT(FPointerEventHandler, OnMouseMove)
	SLATE_EVENT(FPointerEventHandler, OnMouseDoubleClick)
	SLATE_ATTRIBUTE(const FSlateBrush*, BorderImage)
	SLATE_ATTRIBUTE(FSlateColor, BorderBackgroundColor)
	SLATE_ATTRIBUTE(FSlateColor, ForegroundColor)
	SLATE_ATTRIBUTE(FLinearColor, ColorAndOpacity)
	SLATE_END_ARGS()

	SBorder();
	void Construct(const FArguments& InArgs);

	// Replaces the current child; the padding and alignment already set on the slot stay in force
	// for the new one.
	void SetContent(TSharedRef<SWidget> InContent) { ChildSlot[InContent]; }
	// The owner is passed along with the value so that a change can invalidate this widget.
	void SetBorderImage(TAttribute<const FSlateBrush*> InBorderImage) { BorderImage.Assign(*this, InBorderImage); }
	void SetBorderBackgroundColor(TAttribute<FSlateColor> InColorAndOpacity) { BorderBackgroundColor.Assign(*this, InColorAndOpacity); }
	void SetPadding(TAttribute<FMargin> InPadding) { ChildSlot.SetPadding(InPadding); }
	void SetHAlign(EHorizontalAlignment HAlign) { ChildSlot.SetHorizontalAlignment(HAlign); }
	void SetVAlign(EVerticalAlignment VAlign) { ChildSlot.SetVerticalAlignment(VAlign); }

	// Static because the argument defaults call it before a border exists.
	static const FSlateBrush* DefaultBorderBrush();

protected:
	//~ Begin SWidget Interface
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
	//~ End SWidget Interface

private:
	TSlateAttribute<const FSlateBrush*> BorderImage;
	TSlateAttribute<FSlateColor> BorderBackgroundColor;
};
