/*
 * Provides a leaf widget whose size, painting and ticks are simple enough for tests to check with
 * exact numbers.
 */
#pragma once

#include "Rendering/DrawElements.h"
#include "Styling/CoreStyle.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

/** A leaf of a fixed desired size that draws one white box and counts its ticks. */
class STestLeaf : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(STestLeaf) : _Size(FVector2D(10.0, 10.0)) {}
	SLATE_ARGUMENT(FVector2D, Size)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs) { Size = InArgs._Size; }
	void Tick(const FGeometry&, const double, const float) override { ++TickCount; }

	FVector2D Size;
	int32 TickCount = 0;

protected:
	int32 OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&, FSlateWindowElementList& OutDrawElements, int32 LayerId,
		const FWidgetStyle&, bool) const override
	{
		FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), FCoreStyle::Get().GetBrush(TEXT("WhiteBrush")));
		/* Returning the given layer unchanged tells the parent that the leaf used nothing above
		   it. */
		return LayerId;
	}
	/* Ignores the scale passed in, so the desired size is exactly the Size argument. */
	FVector2D ComputeDesiredSize(float) const override { return Size; }
};
