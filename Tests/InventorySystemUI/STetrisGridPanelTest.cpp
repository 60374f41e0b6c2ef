/*
 * Tests the Slate grid panel directly, without UMG: where items are laid out, which background
 * cells are made, how children are layered, what size the panel asks for, how pointer events
 * travel and who owns a shared cell. Layout cases go through ArrangeItem, which needs no window.
 * Paint and pointer cases put the panel in the fixture's window and tick once before they read
 * layers or send events. Recorders stand in for items, and their shared log or paint data is what
 * the tests compare.
 */
#include "Layout/ArrangedChildren.h"
#include "Slate/STetrisGridPanel.h"
#include "TetrisGridTestFixture.h"
#include "Widgets/SNullWidget.h"

#include <limits>

using FStrings = TArray<FString>;

namespace
{
	constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
	constexpr double Infinity = std::numeric_limits<double>::infinity();

	/** Lays the panel out in an area of the given size at the origin; the item's rectangle, or none when it is not arranged. */
	TOptional<FSlateRect> ArrangeItem(STetrisGridPanel& Panel, FVector2D Area, const TSharedRef<SWidget>& Item)
	{
		// Alignment other than fill uses the child's desired size, which is computed by the
		// prepass, so it has to come before arranging.
		Panel.SlatePrepass();
		FArrangedChildren Arranged(EVisibility::All);
		Panel.ArrangeChildren(FGeometry::MakeRoot(Area, FSlateLayoutTransform()), Arranged);
		for (const FArrangedWidget& Child : Arranged)
		{
			if (Child.Widget == Item)
			{
				return Child.Geometry.GetLayoutBoundingRect();
			}
		}
		// An unset result means the panel left the item out, which differs from arranging it with
		// an empty rectangle.
		return {};
	}

	// Cells made here ask for no space of their own. With the default null log their events go
	// unrecorded, so a test's log holds item lines alone.
	TSharedRef<STetrisGridPanel> MakeBoard(FVector2D GridSize, TSharedPtr<TArray<FString>> CellLog = nullptr)
	{
		return SNew(STetrisGridPanel).GridSize(GridSize).OnGenerateSlotWidget(FOnGenerateSlotWidget::CreateLambda([CellLog]() -> TSharedRef<SWidget> {
			return SNew(SEventRecorder).Name(TEXT("cell")).DesiredSize(FVector2D::ZeroVector).Log(CellLog);
		}));
	}
}

// A cell is a square whose side is the smaller of width / columns and height / rows. For 6 x 4 in
// 600 x 300 that is min(100, 75) = 75, so an item at column 2, row 1 with size 2 x 3 spans 150 to
// 300 across and 75 to 300 down.
TEST_F(FTetrisGridTest, ItemsCoverWholeSquareCellsFittedToTheArea)
{
	struct FCase
	{
		const char* Name;
		FVector2D GridSize;
		FVector2D Area;
		int32 Column;
		int32 Row;
		FVector2D Size;
		EHorizontalAlignment HAlign;
		FMargin Padding;
		TOptional<FSlateRect> Expected;
	};
	// In the fractional case the side is min(500 / 2.5, 400 / 2) = 200. In the centred case the
	// item has 150 across, the left padding of 10 leaves 140, and the 20-wide child gets 60 on
	// each side: 10 + 60 = 70 to 90. Grids that are zero, negative or not finite give cells of
	// side 0, so the item is still arranged, but as an empty rectangle at the origin. An empty
	// Expected means the item must not be arranged at all.
	const FCase Cases[] = {
		{"6 x 4 in 600 x 300", {6, 4}, {600, 300}, 2, 1, {2, 3}, HAlign_Fill, FMargin(0), FSlateRect(150, 75, 300, 300)},
		{"fractional grid sizes cells by 2.5", {2.5, 2}, {500, 400}, 1, 1, {1, 1}, HAlign_Fill, FMargin(0), FSlateRect(200, 200, 400, 400)},
		{"centred 20-wide child inside padding", {6, 4}, {600, 300}, 0, 0, {2, 1}, HAlign_Center, FMargin(10, 0, 0, 0), FSlateRect(70, 0, 90, 75)},
		{"beyond the board", {6, 4}, {600, 300}, 10, 0, {1, 1}, HAlign_Fill, FMargin(0), FSlateRect(750, 0, 825, 75)},
		{"negative column held at 0", {6, 4}, {600, 300}, -3, -1, {1, 1}, HAlign_Fill, FMargin(0), FSlateRect(0, 0, 75, 75)},
		{"negative size gives no area", {6, 4}, {600, 300}, 1, 0, {-2, 1}, HAlign_Fill, FMargin(0), FSlateRect(75, 0, 75, 75)},
		{"zero columns lay nothing over the board", {0, 4}, {600, 300}, 1, 1, {1, 1}, HAlign_Fill, FMargin(0), FSlateRect(0, 0, 0, 0)},
		{"negative rows", {6, -4}, {600, 300}, 1, 1, {1, 1}, HAlign_Fill, FMargin(0), FSlateRect(0, 0, 0, 0)},
		{"NaN grid", {NaN, 4}, {600, 300}, 1, 1, {1, 1}, HAlign_Fill, FMargin(0), FSlateRect(0, 0, 0, 0)},
		{"infinite grid", {Infinity, 4}, {600, 300}, 1, 1, {1, 1}, HAlign_Fill, FMargin(0), FSlateRect(0, 0, 0, 0)},
		{"huge column is refused", {6, 4}, {600, 300}, 1 << 30, 0, {1, 1}, HAlign_Fill, FMargin(0), {}},
		{"huge size is refused", {6, 4}, {600, 300}, 0, 0, {1e12, 1}, HAlign_Fill, FMargin(0), {}},
		{"infinite size is refused", {6, 4}, {600, 300}, 0, 0, {1, Infinity}, HAlign_Fill, FMargin(0), {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const TSharedRef<STetrisGridPanel> Panel = SNew(STetrisGridPanel).GridSize(Case.GridSize);
		const TSharedRef<SEventRecorder> Item = MakeRecorder(TEXT("item"));
		Panel->AddSlot(Case.Column, Case.Row, Case.Size, {}, STetrisGridPanel::ItemLayer).HAlign(Case.HAlign).Padding(Case.Padding)[Item];

		const TOptional<FSlateRect> Rect = ArrangeItem(*Panel, Case.Area, Item);
		// Has to be an assertion that stops the test, because the rectangle and its expected value
		// are read below.
		ASSERT_EQ(Rect.IsSet(), Case.Expected.IsSet());
		if (Rect.IsSet())
		{
			EXPECT_EQ(Rect->Left, Case.Expected->Left);
			EXPECT_EQ(Rect->Top, Case.Expected->Top);
			EXPECT_EQ(Rect->Right, Case.Expected->Right);
			EXPECT_EQ(Rect->Bottom, Case.Expected->Bottom);
		}
		// The cell map must agree with the layout. The item at -3, -1 is held at 0, 0 and is found
		// there, while the one with the huge size starts at 0, 0 but is refused, so it must not be
		// found.
		EXPECT_EQ(Panel->FindWidgetAtCell(FVector2D(0, 0)) == Item, Case.Column <= 0 && Case.Row <= 0 && Case.Expected.IsSet());
	}
}

// Partial columns count as whole ones, so 2.5 x 2 gives 3 x 2 = 6 cells. The cap is 256 along an
// axis, not on the total: 1e12 x 2 gives 256 x 2 = 512 cells. Without it an infinite grid size
// would keep construction from ending.
TEST_F(FTetrisGridTest, BackgroundCellsAreMadeRowByRowForWholeCellsUpToTheCap)
{
	struct FCase
	{
		const char* Name;
		FVector2D GridSize;
		int32 Cells;
		FVector2D LastCell;
	};
	const FCase Cases[] = {
		{"6 x 4", {6, 4}, 24, {5, 3}},
		{"2.5 x 2 makes 3 columns", {2.5, 2}, 6, {2, 1}},
		{"zero", {0, 4}, 0, {}},
		{"negative", {-3, 2}, 0, {}},
		{"NaN", {NaN, 2}, 0, {}},
		{"infinite columns stop at the cap", {Infinity, 1}, 256, {255, 0}},
		{"huge columns stop at the cap", {1e12, 2}, 512, {255, 1}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		int32 Generated = 0;
		const TSharedRef<STetrisGridPanel> Panel = SNew(STetrisGridPanel).GridSize(Case.GridSize).OnGenerateSlotWidget(
			FOnGenerateSlotWidget::CreateLambda([&Generated]() -> TSharedRef<SWidget> {
				++Generated;
				return SNew(SEventRecorder);
			}));
		// The count is already complete here, as the cells are generated while SNew constructs the
		// panel. That also lets the lambda capture a local by reference.
		EXPECT_EQ(Generated, Case.Cells);
		ASSERT_EQ(Panel->GetChildren()->Num(), Case.Cells);
		if (Case.Cells > 0)
		{
			const TSharedRef<SWidget> Last = Panel->GetChildren()->GetChildAt(Case.Cells - 1);
			EXPECT_EQ(Last->GetType(), FName(TEXT("STetrisGridSlotBorder")));
			// The generated widget sits inside the border and is made invisible to hit tests, so
			// the pointer lands on the border, which does the routing to items.
			EXPECT_EQ(Last->GetChildren()->GetChildAt(0)->GetVisibility(), EVisibility::HitTestInvisible);
		}
		// Background cells hold no cell of the map.
		EXPECT_FALSE(Panel->FindWidgetAtCell(FVector2D(0, 0)).IsValid());
	}

	// The null widget is everyone's: a cell that got it leaves its visibility alone.
	const TSharedRef<STetrisGridPanel> Blank = SNew(STetrisGridPanel).GridSize(FVector2D(2, 1)).OnGenerateSlotWidget(
		FOnGenerateSlotWidget::CreateLambda([]() { return SNullWidget::NullWidget; }));
	// The null widget is a single shared object, yet it can fill two cells because each cell wraps
	// it in a border of its own.
	EXPECT_EQ(Blank->GetChildren()->Num(), 2);
	EXPECT_EQ(SNullWidget::NullWidget->GetVisibility(), EVisibility::SelfHitTestInvisible);
	const TSharedRef<STetrisGridPanel> Unbound = SNew(STetrisGridPanel);
	EXPECT_EQ(Unbound->GetChildren()->Num(), 0);
	EXPECT_NE(FSlateWidgetClassData::FindWidgetClass(TEXT("STetrisGridPanel")), nullptr);
}

// Children are ordered by layer first and by time of adding second. Early is declared before Floor
// but ends up behind it in the list: Floor, two generated cells, Early, Late, which makes five.
// Early's column of -2 is held at 0, so it is found at cell 0, 0.
TEST_F(FTetrisGridTest, LayersKeepBackgroundCellsUnderItemsInTheOrderAdded)
{
	const TSharedRef<SEventRecorder> Early = MakeRecorder(TEXT("early"));
	const TSharedRef<SEventRecorder> Floor = MakeRecorder(TEXT("floor"));
	const TSharedRef<SEventRecorder> Late = MakeRecorder(TEXT("late"));
	const TSharedRef<STetrisGridPanel> Panel = SNew(STetrisGridPanel)
		.GridSize(FVector2D(2, 1))
		.OnGenerateSlotWidget(FOnGenerateSlotWidget::CreateLambda([]() -> TSharedRef<SWidget> { return SNew(SEventRecorder); }))
		+ STetrisGridPanel::Slot().Column(-2).Row(0)[Early]
		+ STetrisGridPanel::Slot().Layer(STetrisGridPanel::BackgroundLayer)[Floor];
	Panel->AddSlot(1, 0, FVector2D(1, 1), {}, STetrisGridPanel::ItemLayer)[Late];

	FChildren& Children = *Panel->GetChildren();
	ASSERT_EQ(Children.Num(), 5);
	EXPECT_EQ(Children.GetChildAt(0), TSharedRef<SWidget>(Floor));
	EXPECT_EQ(Children.GetChildAt(1)->GetType(), FName(TEXT("STetrisGridSlotBorder")));
	EXPECT_EQ(Children.GetChildAt(3), TSharedRef<SWidget>(Early));
	EXPECT_EQ(Children.GetChildAt(4), TSharedRef<SWidget>(Late));
	// Floor lies in the background layer and does not take cell 0, 0 from Early.
	EXPECT_EQ(Panel->FindWidgetAtCell(FVector2D(0, 0)), TSharedPtr<SWidget>(Early));
	EXPECT_EQ(Panel->FindWidgetAtCell(FVector2D(1, 0)), TSharedPtr<SWidget>(Late));

	// Items are painted on layers above every background cell's box.
	Window->SetContent(Panel);
	// The tick paints the window, which fills both its draw elements and the recorders' layer
	// numbers.
	Tick();
	int32 HighestCellLayer = INDEX_NONE;
	for (const FSlateDrawElement& Element : Window->GetDrawElements().GetDrawElements())
	{
		// Recorders add no draw elements, so they cannot raise this maximum themselves.
		HighestCellLayer = FMath::Max(HighestCellLayer, Element.GetLayer());
	}
	// Guards the comparison below, which would pass for no good reason if nothing had been drawn.
	EXPECT_NE(HighestCellLayer, INDEX_NONE);
	EXPECT_GT(Early->GetLastPaintLayer(), HighestCellLayer);
	// Items share one paint layer, even though their order in the child list differs.
	EXPECT_EQ(Late->GetLastPaintLayer(), Early->GetLastPaintLayer());
	EXPECT_LT(Floor->GetLastPaintLayer(), Early->GetLastPaintLayer());
}

// A child's desired size plus its padding is split evenly over the columns and rows it spans, and
// each line takes the largest share it is offered. The panel's desired size is the sum of those
// lines.
TEST_F(FTetrisGridTest, DesiredSizeTakesEachLineLargestShareOfTheChildrenNotCollapsed)
{
	const TSharedRef<STetrisGridPanel> Panel = SNew(STetrisGridPanel).GridSize(FVector2D(4, 3));
	const TSharedRef<SEventRecorder> Wide = MakeRecorder(TEXT("wide"), FVector2D(40, 10));
	const TSharedRef<SEventRecorder> Hidden = MakeRecorder(TEXT("hidden"), FVector2D(30, 30));
	const TSharedRef<SEventRecorder> Collapsed = MakeRecorder(TEXT("collapsed"), FVector2D(100, 100));
	const TSharedRef<SEventRecorder> Flat = MakeRecorder(TEXT("flat"), FVector2D(50, 50));
	Hidden->SetVisibility(EVisibility::Hidden);
	Collapsed->SetVisibility(EVisibility::Collapsed);
	// Asks for 40 over two columns, so 20 each, and for 10 + 2 = 12 in row 0.
	Panel->AddSlot(0, 0, FVector2D(2, 1), {}, STetrisGridPanel::ItemLayer).Padding(FMargin(0, 0, 0, 2))[Wide];
	// Hidden children still take up room: this one raises column 1 from 20 to 30 and sets row 1 to
	// 30.
	Panel->AddSlot(1, 1, FVector2D(1, 1), {}, STetrisGridPanel::ItemLayer)[Hidden];
	Panel->AddSlot(3, 0, FVector2D(1, 1), {}, STetrisGridPanel::ItemLayer)[Collapsed];
	// Spans no columns, so its width of 50 counts nowhere, while its height sets row 2 to 50.
	Panel->AddSlot(0, 2, FVector2D(0, 1), {}, STetrisGridPanel::ItemLayer)[Flat];

	Panel->SlatePrepass();
	// Columns 20 | 30 | 0 | 0; rows 12 | 30 | 50.
	EXPECT_EQ(Panel->GetDesiredSize(), FVector2D(50, 92));

	Window->SetContent(Panel);
	Tick();
	EXPECT_EQ(Wide->GetPaintCount(), 1);
	// Hidden was counted in the size above but is not painted; Collapsed is neither counted nor
	// painted.
	EXPECT_EQ(Hidden->GetPaintCount(), 0);
	EXPECT_EQ(Collapsed->GetPaintCount(), 0);
}

// Follows the pointer over two items and checks the exact lines each gesture leaves. The steps
// build on each other: the application remembers the cursor position, the pressed buttons and the
// item last entered, so moving or dropping a step changes what later ones log.
TEST_F(FTetrisGridTest, PointerEventsOnACellReachTheItemCoveringIt)
{
	const TSharedRef<STetrisGridPanel> Panel = MakeBoard(FVector2D(6, 4));
	const TSharedRef<SEventRecorder> Sword = MakeRecorder(TEXT("sword"));
	const TSharedRef<SEventRecorder> Ring = MakeRecorder(TEXT("ring"));
	// The items are invisible to hit tests, so the events they log can only have come to them
	// through the cell under the pointer.
	Sword->SetVisibility(EVisibility::HitTestInvisible);
	Ring->SetVisibility(EVisibility::HitTestInvisible);
	Panel->AddSlot(0, 0, FVector2D(1, 3), {}, STetrisGridPanel::ItemLayer)[Sword];
	// Drawn over 2 x 2 cells, but only its two form cells (a fractional one matches none) route to it.
	Panel->AddSlot(2, 0, FVector2D(2, 2), {FVector2D(0, 0), FVector2D(1, 1), FVector2D(0.5, 0)}, STetrisGridPanel::ItemLayer)[Ring];
	Window->SetContent(Panel);
	Tick();
	// 600 x 300 over 6 x 4 gives cells of 75.
	const FVector2D SwordCell(37.5, 112.5);

	// The point lies in column 0 (37.5 / 75) and row 1 (112.5 / 75), the middle of the sword's
	// three rows.
	Move(SwordCell);
	EXPECT_EQ(TakeLog(), (FStrings{TEXT("sword Enter"), TEXT("sword Move")}));

	// No Down line follows the preview, since the press does not reach the item.
	Press(SwordCell);
	EXPECT_EQ(TakeLog(), FStrings{TEXT("sword Preview LeftMouseButton")});
	// A move of 3 is too short to count as a drag and arrives as a plain move. The move of 8 from
	// the press point is far enough, and the item then gets DragDetected in place of Move.
	Move(SwordCell + FVector2D(3, 0));
	EXPECT_EQ(TakeLog(), FStrings{TEXT("sword Move")});
	Move(SwordCell + FVector2D(8, 0));
	EXPECT_EQ(TakeLog(), FStrings{TEXT("sword DragDetected")});
	Release(SwordCell + FVector2D(8, 0));
	EXPECT_EQ(TakeLog(), FStrings{TEXT("sword Up")});
	DoubleClick(SwordCell);
	EXPECT_EQ(TakeLog(), FStrings{TEXT("sword DoubleClick")});
	// Ends the press that the double click began and throws its lines away, so the next step
	// starts with no button held and an empty log.
	Release(SwordCell);
	TakeLog();

	// The right button is answered by the cell: the item sees only the preview, and no drag follows.
	Press(SwordCell, EKeys::RightMouseButton);
	Move(SwordCell + FVector2D(20, 0));
	Release(SwordCell + FVector2D(20, 0), EKeys::RightMouseButton);
	EXPECT_EQ(TakeLog(), (FStrings{TEXT("sword Preview RightMouseButton"), TEXT("sword Move"), TEXT("sword Up")}));

	// The point 255, 105 is in column 3, row 1, which is offset 1, 1 from the ring's corner at 2,
	// 0 and so one of its form cells. The point 255, 30 is in column 3, row 0, at offset 1, 0,
	// which the form does not list.
	const FVector2D RingFormCell(3 * 75 + 30, 75 + 30);
	const FVector2D RingBlankCell(3 * 75 + 30, 30);
	Move(RingBlankCell);
	EXPECT_EQ(TakeLog(), FStrings{TEXT("sword Leave")});
	Press(RingBlankCell);
	Release(RingBlankCell);
	// The ring is drawn here, but a cell outside its form passes it nothing, not even the preview.
	EXPECT_TRUE(TakeLog().IsEmpty());
	Move(RingFormCell);
	Press(RingFormCell);
	EXPECT_EQ(TakeLog(), (FStrings{TEXT("ring Enter"), TEXT("ring Move"), TEXT("ring Preview LeftMouseButton")}));
	Release(RingFormCell);
	// The point 385, 235 is column 5, row 3, which no item covers, so the ring is left without
	// another item being entered.
	Move(FVector2D(5 * 75 + 10, 3 * 75 + 10));
	EXPECT_EQ(TakeLog(), (FStrings{TEXT("ring Up"), TEXT("ring Leave")}));
}

// Cells 0, 1 and 2 are covered by one, two and three items in turn, and the item entered last
// wins. Items below are remembered, so a cell falls back to the next one when its holder moves
// away or is removed.
TEST_F(FTetrisGridTest, ASharedCellGoesToTheLatestEnteredItemStillCoveringIt)
{
	const TSharedRef<STetrisGridPanel> Panel = MakeBoard(FVector2D(6, 2));
	const TSharedRef<SEventRecorder> First = MakeRecorder(TEXT("first"));
	const TSharedRef<SEventRecorder> Second = MakeRecorder(TEXT("second"));
	const TSharedRef<SEventRecorder> Third = MakeRecorder(TEXT("third"));
	STetrisGridPanel::FSlot* FirstSlot = nullptr;
	STetrisGridPanel::FSlot* SecondSlot = nullptr;
	Panel->AddSlot(0, 0, FVector2D(3, 1), {}, STetrisGridPanel::ItemLayer).Expose(FirstSlot)[First];
	Panel->AddSlot(1, 0, FVector2D(2, 1), {}, STetrisGridPanel::ItemLayer).Expose(SecondSlot)[Second];
	Panel->AddSlot(2, 0, FVector2D(1, 1), {}, STetrisGridPanel::ItemLayer)[Third];
	const auto At = [&Panel](double Column) { return Panel->FindWidgetAtCell(FVector2D(Column, 0)); };
	EXPECT_EQ(At(0), TSharedPtr<SWidget>(First));
	EXPECT_EQ(At(1), TSharedPtr<SWidget>(Second));
	EXPECT_EQ(At(2), TSharedPtr<SWidget>(Third));

	// The second moves off: its cell 1 goes back to the first, its cell 2 stays with the third.
	SecondSlot->Column = 4;
	// The column is written straight into the slot, so UpdateSlot has to follow to bring the cell
	// map in line with it.
	Panel->UpdateSlot(*SecondSlot);
	EXPECT_EQ(At(1), TSharedPtr<SWidget>(First));
	EXPECT_EQ(At(2), TSharedPtr<SWidget>(Third));
	EXPECT_EQ(At(4), TSharedPtr<SWidget>(Second));

	// An update enters the slot anew, so it holds its cells over the ones entered before.
	Panel->UpdateSlot(*FirstSlot);
	EXPECT_EQ(At(2), TSharedPtr<SWidget>(First));

	// Cells 0 and 1 become empty because the second item now covers 4 and 5, while cell 2 falls
	// back to the third.
	EXPECT_TRUE(Panel->RemoveSlot(TSharedRef<SWidget>(First)));
	EXPECT_EQ(At(0), nullptr);
	EXPECT_EQ(At(1), nullptr);
	EXPECT_EQ(At(2), TSharedPtr<SWidget>(Third));
	// Removing a widget that is no longer in the panel reports false and changes nothing.
	EXPECT_FALSE(Panel->RemoveSlot(TSharedRef<SWidget>(First)));
	EXPECT_TRUE(Panel->RemoveSlot(*SecondSlot));
	EXPECT_EQ(At(4), nullptr);
	// The 6 x 2 background cells plus the third item; removing items leaves the cells alone.
	EXPECT_EQ(Panel->GetChildren()->Num(), 12 + 1);
}

// In 600 x 300 a 6 x 6 grid has cells of min(100, 50) = 50, and an 8 x 8 grid has cells of min(75,
// 37.5) = 37.5. The item in column 1 therefore starts at 50 and then at 37.5, while the 36
// background cells stay as they were.
TEST_F(FTetrisGridTest, SetGridSizeResizesCellsButKeepsTheBackgroundCellsOfConstruction)
{
	const TSharedRef<STetrisGridPanel> Panel = MakeBoard(FVector2D(6, 6));
	const TSharedRef<SEventRecorder> Item = MakeRecorder(TEXT("item"));
	Panel->AddSlot(1, 1, FVector2D(1, 1), {}, STetrisGridPanel::ItemLayer)[Item];
	EXPECT_EQ(ArrangeItem(*Panel, FVector2D(600, 300), Item)->Left, 50);

	Panel->SetGridSize(FVector2D(8, 8));
	EXPECT_EQ(ArrangeItem(*Panel, FVector2D(600, 300), Item)->Left, 37.5);
	EXPECT_EQ(Panel->GetChildren()->Num(), 36 + 1);
}
