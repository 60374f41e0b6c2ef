#pragma once

#include "CoreMinimal.h"
#include "Widgets/SWidget.h"

/** A widget with any number of children, arranged by OnArrangeChildren and painted in order, each above the ones before. */
class SLATECORE_API SPanel : public SWidget
{
	SLATE_DECLARE_WIDGET(SPanel, SWidget)

public:
	void Construct() {}

protected:
	//~ Begin SWidget Interface
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
	//~ End SWidget Interface

	/** Paints the arranged children from the same layer; returns the highest layer they used. */
	int32 PaintArrangedChildren(const FPaintArgs& Args, const FArrangedChildren& ArrangedChildren, const FSlateRect& MyCullingRect,
		FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const;
};
