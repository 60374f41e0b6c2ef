/*
 * Tests Slate's core types without creating an application: visibility, geometry, alignment,
 * overlays, hit testing, attributes, slots and draw elements. Where widgets are arranged or
 * painted by hand, SlatePrepass runs first, because arranging relies on the desired sizes it
 * computes. Painting tests pass in their own element list and hit-test grid and inspect them
 * afterwards. Invalidation tests attach a scoped log to one widget and compare the collected
 * reasons in order.
 */
#include "CoreTestPrinters.h"
#include "Debugging/SlateDebugging.h"
#include "Fonts/FontMeasure.h"
#include "Input/HittestGrid.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/LayoutUtils.h"
#include "TestWidgets.h"
#include "Types/PaintArgs.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SOverlay.h"

#include <gtest/gtest.h>

namespace
{
	FSlateRect RectOf(const FArrangedWidget& Arranged)
	{
		return FSlateRect::FromPointAndExtent(Arranged.Geometry.GetAbsolutePosition(), Arranged.Geometry.GetAbsoluteSize());
	}

	/** Collects the invalidations of one widget while alive. */
	struct FInvalidationLog
	{
		// The handler captures this object's address, so the log has to stay where it was built
		// until the destructor removes the handler.
		explicit FInvalidationLog(const SWidget& InWidget) : Widget(&InWidget)
		{
			Handle = FSlateDebugging::WidgetInvalidateEvent.AddLambda([this](const FSlateDebuggingInvalidateArgs& Args) {
				// The event is shared by all widgets, so invalidations of others, such as children
				// or parents, are filtered out here.
				if (Args.WidgetInvalidated == Widget)
				{
					Reasons.Add(Args.InvalidateWidgetReason);
				}
			});
		}
		~FInvalidationLog() { FSlateDebugging::WidgetInvalidateEvent.Remove(Handle); }

		const SWidget* Widget;
		FDelegateHandle Handle;
		TArray<EInvalidateWidgetReason> Reasons;
	};
}

TEST(SlateCoreVisibility, RulesTable)
{
	struct FRow
	{
		EVisibility Visibility;
		// The last two tell whether arranged children filtered by Visible or by All accept a
		// widget of this visibility.
		bool bVisible, bSelfHit, bChildrenHit, bPassesVisible, bPassesAll;
	};
	const FRow Rows[] = {
		{EVisibility::Visible, true, true, true, true, true},
		{EVisibility::Collapsed, false, false, false, false, false},
		{EVisibility::Hidden, false, false, false, false, true},
		{EVisibility::HitTestInvisible, true, false, false, true, true},
		{EVisibility::SelfHitTestInvisible, true, false, true, true, true},
	};
	// Hidden and Collapsed differ only in the last column: a hidden widget is still arranged under
	// the All filter, a collapsed one never. The two hit-test-invisible values differ only in
	// whether children can be hit.
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(testing::Message() << "visibility " << TCHAR_TO_UTF8(*Row.Visibility.ToString()));
		EXPECT_EQ(Row.Visibility.IsVisible(), Row.bVisible);
		EXPECT_EQ(Row.Visibility.IsHitTestVisible(), Row.bSelfHit);
		EXPECT_EQ(Row.Visibility.AreChildrenHitTestVisible(), Row.bChildrenHit);
		EXPECT_EQ(FArrangedChildren(EVisibility::Visible).Accepts(Row.Visibility), Row.bPassesVisible);
		EXPECT_EQ(FArrangedChildren(EVisibility::All).Accepts(Row.Visibility), Row.bPassesAll);
	}
}

TEST(SlateCoreGeometry, ChildGeometryComposesScaleOffsetAndRenderTransform)
{
	const FGeometry Root = FGeometry::MakeRoot(FVector2D(400, 300), FSlateLayoutTransform(2.f, FVector2f(10, 20)));
	const FGeometry Child = Root.MakeChild(FVector2D(50, 40), FSlateLayoutTransform(FVector2f(5, 6)));

	// The root's scale applies to the child's offset and size: 10 + 2 * 5 = 20 and 20 + 2 * 6 =
	// 32, with a size of 2 * 50 by 2 * 40. Local (1, 1) therefore lands 2 units further, at (22,
	// 34).
	EXPECT_EQ(Child.GetAbsolutePosition(), FVector2D(20, 32));
	EXPECT_EQ(Child.GetAbsoluteSize(), FVector2D(100, 80));
	EXPECT_EQ(Child.LocalToAbsolute(FVector2D(1, 1)), FVector2D(22, 34));
	EXPECT_TRUE(Child.AbsoluteToLocal(FVector2D(22, 34)).Equals(FVector2D(1, 1)));

	// A half turn around the centre maps the top-left corner onto the bottom-right one.
	const FGeometry Turned = Child.MakeChild(FSlateRenderTransform(FQuat2f(UE_PI)), FVector2D(0.5, 0.5));
	// The corner is at 20 + 100 = 120 and 32 + 80 = 112. The tolerance absorbs the rounding of a
	// float rotation.
	EXPECT_TRUE(Turned.LocalToAbsolute(FVector2D(0, 0)).Equals(FVector2D(120, 112), 1e-3));
	// A half turn maps the box onto itself, so its left edge is still x = 20: 21 is inside and 19
	// outside.
	EXPECT_TRUE(Turned.IsUnderLocation(FVector2D(21, 33)));
	EXPECT_FALSE(Turned.IsUnderLocation(FVector2D(19, 33)));
}

TEST(SlateCoreLayout, AlignChildPlacesByAlignmentInsideThePadding)
{
	// AlignChild is a template, so a stub with the two alignment getters can stand for a real
	// slot.
	struct FSlotStub
	{
		EHorizontalAlignment H;
		EHorizontalAlignment GetHorizontalAlignment() const { return H; }
		// Reuses the horizontal value only to satisfy the interface; these checks run along the
		// horizontal axis.
		EVerticalAlignment GetVerticalAlignment() const { return EVerticalAlignment(int32(H)); }
	};
	struct FRow
	{
		EHorizontalAlignment Alignment;
		float Offset, Size;
	};
	// 100 allotted, padding 10 before and 30 after, child wants 20: room is 60.
	const FRow Rows[] = {{HAlign_Fill, 10, 60}, {HAlign_Left, 10, 20}, {HAlign_Center, 30, 20}, {HAlign_Right, 50, 20}};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(testing::Message() << "alignment " << int32(Row.Alignment));
		// Centre gives 10 + (60 - 20) / 2 = 30 and Right gives 10 + 60 - 20 = 50; Fill takes the
		// whole room of 60 and ignores the wanted 20.
		const AlignmentArrangeResult X = AlignChild<Orient_Horizontal>(100.f, 20.f, FSlotStub{Row.Alignment}, FMargin(10, 0, 30, 0));
		EXPECT_FLOAT_EQ(X.Offset, Row.Offset);
		EXPECT_FLOAT_EQ(X.Size, Row.Size);
	}
	// A child bigger than the room is clamped to it.
	EXPECT_FLOAT_EQ(AlignChild<Orient_Horizontal>(100.f, 90.f, FSlotStub{HAlign_Right}, FMargin(10, 0, 30, 0)).Size, 60.f);
}

TEST(SlateCoreOverlay, DesiredSizeArrangementAndLayersFollowTheSlots)
{
	TSharedPtr<STestLeaf> Big, Small, Gone;
	TSharedRef<SOverlay> Overlay = SNew(SOverlay)
		+ SOverlay::Slot()[SAssignNew(Big, STestLeaf).Size(FVector2D(40, 30))]
		+ SOverlay::Slot().HAlign(HAlign_Right).VAlign(VAlign_Center).Padding(5)[SAssignNew(Small, STestLeaf).Size(FVector2D(10, 10))]
		+ SOverlay::Slot()[SAssignNew(Gone, STestLeaf).Size(FVector2D(500, 500)).Visibility(EVisibility::Collapsed)];
	Overlay->SlatePrepass();
	// The largest slot wins on each axis: Big wants 40 x 30, Small 20 x 20 with its padding, and
	// the collapsed leaf adds nothing despite its 500 x 500.
	EXPECT_EQ(Overlay->GetDesiredSize(), FVector2D(40, 30));

	FArrangedChildren Arranged(EVisibility::Visible);
	Overlay->ArrangeChildren(FGeometry::MakeRoot(FVector2D(100, 50), FSlateLayoutTransform()), Arranged);
	ASSERT_EQ(Arranged.Num(), 2);
	EXPECT_EQ(RectOf(Arranged[0]), FSlateRect(0, 0, 100, 50));
	// Small ends 5 before the right edge, at 95, and starts at 85. Vertically 40 remain inside the
	// padding, so it starts at 5 + (40 - 10) / 2 = 20.
	EXPECT_EQ(RectOf(Arranged[1]), FSlateRect(85, 20, 95, 30));
	EXPECT_EQ(Big->GetParentWidget(), Overlay.ToSharedPtr());

	FSlateWindowElementList Elements;
	FHittestGrid Grid;
	// Painting starts on layer 3 and each arranged slot goes one layer higher, so the leaves draw
	// on 4 and 5 and the highest layer is returned.
	const int32 MaxLayer = Overlay->Paint(FPaintArgs(&Grid, 0.0, 0.016f), FGeometry::MakeRoot(FVector2D(100, 50), FSlateLayoutTransform()),
		FSlateRect(0, 0, 100, 50), Elements, 3, FWidgetStyle(), true);
	ASSERT_EQ(Elements.GetDrawElements().Num(), 2);
	EXPECT_EQ(Elements.GetDrawElements()[0].GetLayer(), 4);
	EXPECT_EQ(Elements.GetDrawElements()[1].GetLayer(), 5);
	EXPECT_EQ(MaxLayer, 5);
	// Painting also ticks the widgets it reaches, which is why the collapsed leaf stays at zero.
	EXPECT_EQ(Big->TickCount, 1);
	EXPECT_EQ(Gone->TickCount, 0);
	EXPECT_EQ(Small->GetCachedGeometry().GetAbsolutePosition(), FVector2D(85, 20));

	// Big covers this point as well, but Small lies above it. The path runs from the outermost
	// widget to the leaf.
	const TArray<FArrangedWidget> Path = Grid.GetBubblePath(FVector2D(90, 25));
	ASSERT_EQ(Path.Num(), 2);
	EXPECT_EQ(Path[0].Widget, Overlay);
	EXPECT_EQ(Path[1].Widget, Small.ToSharedRef());
}

TEST(SlateCoreOverlay, HitTestInvisibleParentHidesItsChildrenFromTheGrid)
{
	TSharedPtr<STestLeaf> Leaf;
	// Only the overlay is made hit-test invisible; the leaf keeps its own visibility, so an empty
	// path must come from the parent.
	TSharedRef<SOverlay> Overlay = SNew(SOverlay).Visibility(EVisibility::HitTestInvisible) + SOverlay::Slot()[SAssignNew(Leaf, STestLeaf)];
	FSlateWindowElementList Elements;
	FHittestGrid Grid;
	Overlay->SlatePrepass();
	Overlay->Paint(FPaintArgs(&Grid, 0.0, 0.f), FGeometry::MakeRoot(FVector2D(10, 10), FSlateLayoutTransform()), FSlateRect(0, 0, 10, 10), Elements, 0,
		FWidgetStyle(), true);
	EXPECT_TRUE(Grid.GetBubblePath(FVector2D(5, 5)).IsEmpty());
}

TEST(SlateCoreSlots, ScopedSlotArgumentsJoinWhenTheyLeaveScopeInZOrder)
{
	TSharedRef<SOverlay> Overlay = SNew(SOverlay);
	TSharedRef<STestLeaf> Top = SNew(STestLeaf);
	TSharedRef<STestLeaf> Bottom = SNew(STestLeaf);
	{
		// The slot joins the overlay when this object is destroyed, so the inner braces matter:
		// inside them the overlay is still empty.
		SOverlay::FScopedWidgetSlotArguments Arguments = Overlay->AddSlot(5);
		Arguments[Top];
		EXPECT_EQ(Overlay->GetNumWidgets(), 0);
	}
	// Here the temporary ends with the statement, so the slot is added at once. Z order 1 sorts
	// before 5, which puts Bottom at index 0 although it came later.
	Overlay->AddSlot(1)[Bottom];
	ASSERT_EQ(Overlay->GetNumWidgets(), 2);
	EXPECT_EQ(Overlay->GetChildren()->GetChildAt(0), Bottom);
	EXPECT_TRUE(Overlay->RemoveSlot(Bottom));
	// A second removal finds no slot and reports false; the first one also cleared the widget's
	// parent.
	EXPECT_FALSE(Overlay->RemoveSlot(Bottom));
	EXPECT_FALSE(Bottom->GetParentWidget().IsValid());
}

TEST(SlateCoreAttributes, MemberAttributeInvalidatesWithItsRegisteredReasonOnlyOnChange)
{
	const FSlateWidgetClassData* ImageClass = FSlateWidgetClassData::FindWidgetClass(TEXT("SImage"));
	ASSERT_NE(ImageClass, nullptr);
	EXPECT_TRUE(ImageClass->IsChildOf(SLeafWidget::StaticWidgetClass()));
	ASSERT_NE(ImageClass->GetAttributeDescriptor().FindAttribute(TEXT("Visibility")), nullptr);

	FSlateBrush Brush;
	TSharedRef<SImage> Image = SNew(SImage);
	FInvalidationLog Log(*Image);
	// Four setter calls lead to three reasons: setting the same brush again changes nothing and
	// logs nothing.
	Image->SetImage(&Brush);
	Image->SetImage(&Brush);
	Image->SetColorAndOpacity(FLinearColor::Red);
	Image->SetVisibility(EVisibility::Hidden);
	EXPECT_EQ(Log.Reasons,
		(TArray<EInvalidateWidgetReason>{EInvalidateWidgetReason::Layout, EInvalidateWidgetReason::Paint, EInvalidateWidgetReason::Visibility}));

	// A bound attribute is read at each prepass and invalidates when its value moves.
	Log.Reasons.Reset();
	EVisibility Source = EVisibility::Hidden;
	// The bound function first returns Hidden, the value already set, so the first prepass logs
	// nothing. After Source changes, it takes another prepass to read the new value and
	// invalidate.
	Image->SetVisibility(TAttribute<EVisibility>::CreateLambda([&Source] { return Source; }));
	Image->SlatePrepass();
	EXPECT_TRUE(Log.Reasons.IsEmpty());
	Source = EVisibility::Visible;
	Image->SlatePrepass();
	EXPECT_EQ(Log.Reasons, TArray<EInvalidateWidgetReason>{EInvalidateWidgetReason::Visibility});
	EXPECT_EQ(Image->GetVisibility(), EVisibility::Visible);
}

TEST(SlateCoreDrawElements, BoxesSkipMissingBrushesAndTextMeasuresWithTheRealFont)
{
	FSlateWindowElementList Elements;
	const FPaintGeometry Geometry = FGeometry::MakeRoot(FVector2D(10, 10), FSlateLayoutTransform()).ToPaintGeometry();
	// None of these four calls may record an element: a null brush, the "NoBrush" brush, an empty
	// string and a line with a single point.
	FSlateDrawElement::MakeBox(Elements, 0, Geometry, nullptr);
	FSlateDrawElement::MakeBox(Elements, 0, Geometry, FCoreStyle::Get().GetBrush(TEXT("NoBrush")));
	FSlateDrawElement::MakeText(Elements, 1, Geometry, FString(), FSlateFontInfo(12.f));
	FSlateDrawElement::MakeLines(Elements, 2, Geometry, {FVector2D(0, 0)});
	EXPECT_TRUE(Elements.GetDrawElements().IsEmpty());

	FSlateDrawElement::MakeRotatedBox(Elements, 3, Geometry, FCoreStyle::Get().GetBrush(TEXT("Border")), ESlateDrawEffect::None, 1.5f);
	ASSERT_EQ(Elements.GetDrawElements().Num(), 1);
	// No rotation point was given, so it defaults to the centre of the 10 x 10 box.
	EXPECT_EQ(Elements.GetDrawElements()[0].GetRotationPoint(), FVector2D(5, 5));

	const TSharedRef<FSlateFontMeasure> Measure = FSlateFontMeasure::Create();
	const FVector2D Narrow = Measure->Measure(FString(TEXT("iiii")), FSlateFontInfo(12.f));
	const FVector2D Wide = Measure->Measure(FString(TEXT("WWWW")), FSlateFontInfo(12.f));
	EXPECT_GT(Narrow.X, 0);
	// Equal letter counts with clearly different widths show that real glyph widths are used, not
	// a fixed width per character.
	EXPECT_GT(Wide.X, Narrow.X * 2);
	// Height comes from the font and not from the letters, so a line break gives exactly two line
	// heights below, while an empty string measures zero.
	EXPECT_EQ(Narrow.Y, Wide.Y);
	EXPECT_NEAR(Measure->Measure(FString(TEXT("a\nb")), FSlateFontInfo(12.f)).Y, 2 * Narrow.Y, 1e-6);
	EXPECT_EQ(Measure->Measure(FString(), FSlateFontInfo(12.f)), FVector2D::ZeroVector);
}

TEST(SlateCoreSlots, SlotPaddingIsRegisteredAndInvalidatesLayoutOnlyWhenItChanges)
{
	const FSlateAttributeDescriptor::FContainer* Container = SOverlay::StaticWidgetClass().GetAttributeDescriptor().FindContainer(TEXT("Children"));
	ASSERT_NE(Container, nullptr);
	// Padding is the one slot attribute registered; the alignments checked below are not, though
	// changing them also invalidates.
	ASSERT_EQ(Container->SlotAttributes.Num(), 1);
	EXPECT_EQ(Container->SlotAttributes[0].Name, FName(TEXT("Slot.Padding")));

	SOverlay::FOverlaySlot* Slot = nullptr;
	// Expose stores the address of the new slot in Slot. The overlay owns that slot, so the
	// pointer is usable only while the slot stays in it.
	TSharedRef<SOverlay> Overlay = SNew(SOverlay) + SOverlay::Slot().Expose(Slot).Padding(4)[SNew(STestLeaf)];
	ASSERT_NE(Slot, nullptr);
	FInvalidationLog Log(*Overlay);
	// Padding 4 and horizontal Fill are the values the slot already has, so neither call may
	// invalidate.
	Slot->SetPadding(FMargin(4));
	Slot->SetHorizontalAlignment(HAlign_Fill);
	EXPECT_TRUE(Log.Reasons.IsEmpty());
	Slot->SetPadding(FMargin(5));
	Slot->SetVerticalAlignment(VAlign_Bottom);
	// One reason per real change: the new padding and the new vertical alignment each ask for a
	// layout.
	EXPECT_EQ(Log.Reasons, (TArray<EInvalidateWidgetReason>{EInvalidateWidgetReason::Layout, EInvalidateWidgetReason::Layout}));
}

TEST(SlateCoreGeometry, AChildsRenderTransformAppliesAroundItsPivotWithoutMovingItsLayout)
{
	TSharedRef<STestLeaf> Leaf = SNew(STestLeaf).Size(FVector2D(20, 10));
	Leaf->SetRenderTransform(FSlateRenderTransform(2.f));
	Leaf->SetRenderTransformPivot(FVector2D(0.5, 0.5));
	TSharedRef<SOverlay> Overlay = SNew(SOverlay) + SOverlay::Slot().HAlign(HAlign_Left).VAlign(VAlign_Top).Padding(10)[Leaf];
	Overlay->SlatePrepass();

	FArrangedChildren Arranged(EVisibility::Visible);
	Overlay->ArrangeChildren(FGeometry::MakeRoot(FVector2D(100, 100), FSlateLayoutTransform()), Arranged);
	ASSERT_EQ(Arranged.Num(), 1);
	EXPECT_EQ(Arranged[0].Geometry.GetLayoutBoundingRect(), FSlateRect(10, 10, 30, 20));
	// The layout box 10..30 x 10..20 has its centre at (20, 15). Doubling the half sizes 10 and 5
	// around it gives 0..40 x 5..25, while the layout rectangle stays as it was.
	EXPECT_EQ(Arranged[0].Geometry.GetRenderBoundingRect(), FSlateRect(0, 5, 40, 25));
}
