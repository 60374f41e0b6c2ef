/*
 * A leaf widget that paints one brush, with a tint and an optional size override. All three inputs
 * are slate attributes, so a setter accepts either a value or a getter, and a changed value
 * invalidates the widget.
 */
#pragma once

#include "CoreMinimal.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

/** Draws a brush over its whole area; wants the brush's image size. */
class SLATECORE_API SImage : public SLeafWidget
{
	SLATE_DECLARE_WIDGET(SImage, SLeafWidget)

public:
	SLATE_BEGIN_ARGS(SImage)
		: _Image(FCoreStyleDefaultBrush())
		, _ColorAndOpacity(FLinearColor::White)
	{
	}
	SLATE_ATTRIBUTE(const FSlateBrush*, Image)
	SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
	SLATE_ATTRIBUTE(TOptional<FVector2D>, DesiredSizeOverride)
	SLATE_END_ARGS()

	SImage();
	void Construct(const FArguments& InArgs);

	// An unset attribute leaves the current image alone. Changes are detected by pointer, so
	// editing the same brush in place does not invalidate the widget.
	void SetImage(TAttribute<const FSlateBrush*> InImage) { Image.Assign(*this, InImage); }
	const FSlateBrush* GetImage() const { return Image.Get(); }
	void SetColorAndOpacity(const TAttribute<FSlateColor>& InColorAndOpacity) { ColorAndOpacity.Assign(*this, InColorAndOpacity); }
	// To remove an override, pass an attribute set to an empty optional; an unset attribute keeps
	// the old one.
	void SetDesiredSizeOverride(TAttribute<TOptional<FVector2D>> InDesiredSizeOverride) { DesiredSizeOverride.Assign(*this, InDesiredSizeOverride); }

	/** The core style's "WhiteBrush". */
	static const FSlateBrush* FCoreStyleDefaultBrush();

protected:
	//~ Begin SWidget Interface
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	//~ End SWidget Interface

private:
	// A raw pointer that does not keep the brush alive, so the brush must outlive its use here.
	TSlateAttribute<const FSlateBrush*> Image;
	TSlateAttribute<FSlateColor> ColorAndOpacity;
	TSlateAttribute<TOptional<FVector2D>> DesiredSizeOverride;
};
