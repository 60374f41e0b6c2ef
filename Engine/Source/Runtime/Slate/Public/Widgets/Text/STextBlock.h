/*
 * Shows text that the user cannot edit. Text, font and colour are tracked attributes, each either
 * fixed or bound; text and font decide the desired size, and the colour matters for painting
 * alone.
 */
#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Styling/SlateColor.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

/** A line (or lines) of text; wants the size the font measures for it. */
class SLATE_API STextBlock : public SLeafWidget
{
	SLATE_DECLARE_WIDGET(STextBlock, SLeafWidget)

public:
	// UseForeground leaves the colour unspecified, so FSlateColor::GetColor takes the foreground
	// colour from the widget style handed down while painting.
	SLATE_BEGIN_ARGS(STextBlock) : _Text(FText::GetEmpty()), _Font(FSlateFontInfo(10.f)), _ColorAndOpacity(FSlateColor::UseForeground()) {}
	SLATE_ATTRIBUTE(FText, Text)
	SLATE_ATTRIBUTE(FSlateFontInfo, Font)
	SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
	SLATE_END_ARGS()

	STextBlock();
	void Construct(const FArguments& InArgs);

	// The reference points into the attribute, so copy the text if it has to outlast this widget
	// or a later SetText.
	const FText& GetText() const { return BoundText.Get(); }
	void SetText(TAttribute<FText> InText) { BoundText.Assign(*this, InText); }
	void SetFont(TAttribute<FSlateFontInfo> InFont) { Font.Assign(*this, InFont); }
	void SetColorAndOpacity(TAttribute<FSlateColor> InColorAndOpacity) { ColorAndOpacity.Assign(*this, InColorAndOpacity); }

protected:
	//~ Begin SWidget Interface
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	//~ End SWidget Interface

private:
	TSlateAttribute<FText> BoundText;
	TSlateAttribute<FSlateFontInfo> Font;
	TSlateAttribute<FSlateColor> ColorAndOpacity;
};
