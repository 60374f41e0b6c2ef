/*
 * Lays out widgets in a 400 x 300 window and compares the results with rectangles and sizes worked
 * out by hand. Each test sets the window's content and ticks, so that layout and painting run, and
 * only then reads desired sizes, cached geometry or recorded draw elements.
 */
#include "Fonts/FontMeasure.h"
#include "Layout/ArrangedChildren.h"
#include "Rendering/SlateRenderer.h"
#include "SlateTestSupport.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SOverlay.h"
#include "Widgets/Text/STextBlock.h"

using FSlateLayoutTest = FSlateFixture;

namespace
{
	// Reads the geometry cached by the last paint, so the widget must have been painted in the
	// window before.
	FSlateRect PaintedRect(const SWidget& Widget)
	{
		const FGeometry& Geometry = Widget.GetCachedGeometry();
		return FSlateRect::FromPointAndExtent(Geometry.GetAbsolutePosition(), Geometry.GetAbsoluteSize());
	}

	// The override fixes the desired size, so no brush is needed to give the image one.
	TSharedRef<SImage> Fixed(FVector2D Size)
	{
		return SNew(SImage).DesiredSizeOverride(TOptional<FVector2D>(Size));
	}
}

TEST_F(FSlateLayoutTest, NestedBoxOverlayAndBorderMatchHandComputedRectangles)
{
	struct FRow
	{
		EHorizontalAlignment H;
		EVerticalAlignment V;
		FSlateRect Expected;
	};
	// Window 400 x 300; box padding 10 (content area 10..390 x 10..290); border padding 5 (15..385 x 15..285); image 40 x 20.
	const FRow Rows[] = {
		{HAlign_Fill, VAlign_Fill, FSlateRect(15, 15, 385, 285)},
		{HAlign_Left, VAlign_Top, FSlateRect(15, 15, 55, 35)},
		{HAlign_Center, VAlign_Center, FSlateRect(180, 140, 220, 160)},
		{HAlign_Right, VAlign_Bottom, FSlateRect(345, 265, 385, 285)},
	};
	// For the centred row the border leaves 370 x 270, so the image starts at 15 + (370 - 40) / 2
	// = 180 and 15 + (270 - 20) / 2 = 140.
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(testing::Message() << "alignment " << int32(Row.H));
		TSharedRef<SImage> Image = Fixed(FVector2D(40, 20));
		TSharedPtr<SBorder> Border;
		TSharedPtr<SBox> Box;
		Window->SetContent(SAssignNew(Box, SBox).Padding(10)[SNew(SOverlay) + SOverlay::Slot()[SAssignNew(Border, SBorder).Padding(5).HAlign(Row.H).VAlign(Row.V)[Image]]]);
		Tick();
		// Both paddings count on both sides, whatever the alignment: 70 x 50.
		EXPECT_EQ(Box->GetDesiredSize(), FVector2D(40 + 10 + 20, 20 + 10 + 20));
		EXPECT_EQ(PaintedRect(*Border), FSlateRect(10, 10, 390, 290));
		EXPECT_EQ(PaintedRect(*Image), Row.Expected);
	}
}

TEST_F(FSlateLayoutTest, BoxOverridesAndLimitsTheDesiredSize)
{
	TSharedPtr<SBox> Box;
	// The aligned slot gives the box its desired size; a filling slot would stretch it to the
	// window.
	Window->SetContent(SNew(SOverlay) + SOverlay::Slot().HAlign(HAlign_Left).VAlign(VAlign_Top)[SAssignNew(Box, SBox).WidthOverride(100).MaxDesiredHeight(15)[Fixed(FVector2D(40, 20))]]);
	Tick();
	// The override replaces the image's width of 40, and the limit cuts its height of 20 to 15.
	EXPECT_EQ(Box->GetDesiredSize(), FVector2D(100, 15));
	EXPECT_EQ(PaintedRect(*Box), FSlateRect(0, 0, 100, 15));
}

TEST_F(FSlateLayoutTest, CollapsedTakesNoSpaceHiddenKeepsItAndNeitherPaints)
{
	TSharedRef<SImage> Hidden = Fixed(FVector2D(50, 60));
	TSharedRef<SImage> Collapsed = Fixed(FVector2D(80, 10));
	TSharedPtr<SOverlay> Overlay;
	Window->SetContent(SNew(SOverlay) + SOverlay::Slot().HAlign(HAlign_Left).VAlign(VAlign_Top)[SAssignNew(Overlay, SOverlay) + SOverlay::Slot()[Hidden] + SOverlay::Slot()[Collapsed]]);
	Hidden->SetVisibility(EVisibility::Hidden);
	Collapsed->SetVisibility(EVisibility::Collapsed);
	Tick();
	// Had the collapsed image counted, the width would be 80.
	EXPECT_EQ(Overlay->GetDesiredSize(), FVector2D(50, 60));
	// Looks for a box of the hidden image's size; the image has its space but must not be drawn.
	EXPECT_TRUE(Window->GetDrawElements().GetDrawElements().ContainsByPredicate(
		[](const FSlateDrawElement& E) { return E.GetElementType() == FSlateDrawElement::EElementType::ET_Box && E.GetPaintGeometry().DrawSize == FVector2f(50, 60); })
		== false);
}

TEST_F(FSlateLayoutTest, TextBlockWantsTheMeasuredSizeAndRecordsItsText)
{
	TSharedPtr<STextBlock> Text;
	Window->SetContent(SNew(SOverlay) + SOverlay::Slot().HAlign(HAlign_Left).VAlign(VAlign_Top)[SAssignNew(Text, STextBlock).Text(FText::FromString(TEXT("Inventory"))).Font(FSlateFontInfo(12.f))]);
	Tick();
	const FVector2D Measured = App().GetRenderer()->GetFontMeasureService()->Measure(FString(TEXT("Inventory")), FSlateFontInfo(12.f));
	EXPECT_EQ(Text->GetDesiredSize(), Measured);
	// The text block is painted last, so its element ends the list.
	const FSlateDrawElement& Last = Window->GetDrawElements().GetDrawElements().Last();
	EXPECT_EQ(Last.GetElementType(), FSlateDrawElement::EElementType::ET_Text);
	EXPECT_EQ(Last.GetText(), FString(TEXT("Inventory")));
	EXPECT_EQ(Last.GetPaintGeometry().DrawSize, FVector2f(Measured));
}
