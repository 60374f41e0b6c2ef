/*
 * Tests the UMG side of the grid: the panel widget, its slots and the pool its background cells
 * come from. Most tests set up a UMG panel, let TakeWidget build the Slate panel, then change the
 * UMG objects and check what the Slate panel shows. The order matters, because some changes reach
 * an already built panel and others wait for the next build. Releasing the Slate resources and
 * taking the widget again is how a rebuild is brought about.
 */
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/Border.h"
#include "Components/Image.h"
#include "Components/Overlay.h"
#include "Content/ContentClassBuilder.h"
#include "Content/PropertyValue.h"
#include "Debugging/SlateDebugging.h"
#include "Slate/STetrisGridPanel.h"
#include "TetrisGridTestFixture.h"
#include "UMG/TetrisGridPanel.h"
#include "UMG/TetrisGridSlot.h"
#include "UObject/Package.h"
#include "Widgets/SNullWidget.h"

namespace
{
	/** The content's background cell: a user widget showing a border. */
	UClass* RegisterCellWidgetClass()
	{
		// Objects and registered content are cleared after each test, so a test that needs this
		// class registers it itself.
		return FContentClassBuilder(TEXT("/Game/UI/WBP_TetrisCell"), UUserWidget::StaticClass())
			.Instanced(TEXT("WidgetTree"), UWidgetTree::StaticClass(), [](UWidgetTree* Tree) {
				Tree->RootWidget = Tree->ConstructWidget<UBorder>(UBorder::StaticClass(), TEXT("Frame"));
			})
			.Register();
	}

	/** Counts layout invalidations of one widget. */
	struct FLayoutInvalidations
	{
		// The handler captures this object's address, so an instance must stay where it was made,
		// and the destructor has to unbind it. The widget pointer is compared but not
		// dereferenced.
		explicit FLayoutInvalidations(const SWidget* InWidget) : Widget(InWidget)
		{
			Handle = FSlateDebugging::WidgetInvalidateEvent.AddLambda([this](const FSlateDebuggingInvalidateArgs& Args) {
				// The comparison adds 0 or 1, so invalidations of other widgets or for other
				// reasons leave the count alone.
				Count += Args.WidgetInvalidated == Widget && Args.InvalidateWidgetReason == EInvalidateWidgetReason::Layout;
			});
		}
		~FLayoutInvalidations() { FSlateDebugging::WidgetInvalidateEvent.Remove(Handle); }
		// Reading also resets, so each check covers the calls made since the one before.
		int32 Take() { return std::exchange(Count, 0); }

		const SWidget* Widget;
		FDelegateHandle Handle;
		int32 Count = 0;
	};
}

class FTetrisGridPanelTest : public FTetrisGridTest
{
protected:
	// The name and outer are fixed, so a test that calls this twice should be done with the first
	// panel by then.
	UTetrisGridPanel* MakePanel(FVector2D GridSize, UClass* CellClass = nullptr)
	{
		UTetrisGridPanel* Panel = NewObject<UTetrisGridPanel>(GetTransientPackage(), TEXT("Backpack"));
		Panel->SetGridSize(GridSize);
		if (CellClass)
		{
			// Set before the first TakeWidget, because the background cells are made during the
			// build.
			PropertyValue<TSubclassOf<UUserWidget>>(Panel, TEXT("SlotWidgetClass")) = CellClass;
		}
		return Panel;
	}
	UImage* MakeItem(const TCHAR* Name) { return NewObject<UImage>(GetTransientPackage(), FName(Name)); }
	// The first call builds the Slate panel and later ones return the same one, until the Slate
	// resources are released.
	static TSharedRef<STetrisGridPanel> SlatePanel(UTetrisGridPanel* Panel) { return StaticCastSharedRef<STetrisGridPanel>(Panel->TakeWidget()); }
};

TEST_F(FTetrisGridPanelTest, ItemsAddedBeforeAndAfterTheBuildAreShownOnTheirCells)
{
	UClass* CellClass = RegisterCellWidgetClass();
	ASSERT_NE(CellClass, nullptr);
	UTetrisGridPanel* Panel = MakePanel(FVector2D(6, 4), CellClass);
	UImage* Sword = MakeItem(TEXT("Sword"));
	// Row comes before column in this call, while sizes and form cells are column first. The sword
	// is at row 1, column 2 and covers column 2, rows 1 to 3.
	UTetrisGridSlot* SwordSlot = Panel->AddChildToGrid(Sword, FVector2D(1, 3), {}, 1, 2);
	ASSERT_NE(SwordSlot, nullptr);
	EXPECT_EQ(SwordSlot->GetRow(), 1);
	EXPECT_EQ(SwordSlot->GetColumn(), 2);
	// Adding to a panel that is not built yet creates no Slate widget for the item.
	EXPECT_FALSE(Sword->GetCachedWidget().IsValid());
	EXPECT_EQ(Panel->AddChildToGrid(nullptr, FVector2D(1, 1), {}, 0, 0), nullptr);

	const TSharedRef<STetrisGridPanel> Slate = SlatePanel(Panel);
	EXPECT_EQ(Slate->GetVisibility(), EVisibility::SelfHitTestInvisible);
	ASSERT_EQ(Slate->GetChildren()->Num(), 24 + 1);
	EXPECT_EQ(Slate->GetChildren()->GetChildAt(24), Sword->GetCachedWidget().ToSharedRef());
	// The last cell of the sword: column 2, row 1 + 2 = 3.
	EXPECT_EQ(Slate->FindWidgetAtCell(FVector2D(2, 3)), Sword->GetCachedWidget());

	UImage* Shield = MakeItem(TEXT("Shield"));
	// At row 0, column 4 the form cells 0, 0 and 1, 1 fall on 4, 0 and 5, 1. Cell 5, 0 is inside
	// the 2 x 2 size but not in the form, so it stays empty.
	Panel->AddChildToGrid(Shield, FVector2D(2, 2), {FVector2D(0, 0), FVector2D(1, 1)}, 0, 4);
	EXPECT_EQ(Slate->GetChildren()->Num(), 26);
	EXPECT_EQ(Slate->FindWidgetAtCell(FVector2D(5, 1)), Shield->GetCachedWidget());
	EXPECT_FALSE(Slate->FindWidgetAtCell(FVector2D(5, 0)).IsValid());

	// The generic AddChild waits for the next build.
	UImage* Potion = MakeItem(TEXT("Potion"));
	EXPECT_NE(Panel->AddChild(Potion), nullptr);
	EXPECT_EQ(Slate->GetChildren()->Num(), 26);

	Window->SetContent(Slate);
	Tick();
	// With cells of 75 the left edge is 2 x 75 = 150, the top 75 and the bottom (1 + 3) x 75 =
	// 300.
	const FSlateRect SwordRect = Sword->GetCachedWidget()->GetCachedGeometry().GetLayoutBoundingRect();
	EXPECT_EQ(SwordRect.Left, 150);
	EXPECT_EQ(SwordRect.Top, 75);
	EXPECT_EQ(SwordRect.Bottom, 300);

	// Forces a new build, which picks up the potion as the third item at its default cell 0, 0.
	Panel->ReleaseSlateResources(true);
	const TSharedRef<STetrisGridPanel> Rebuilt = SlatePanel(Panel);
	EXPECT_EQ(Rebuilt->GetChildren()->Num(), 24 + 3);
	EXPECT_EQ(Rebuilt->FindWidgetAtCell(FVector2D(0, 0)), Potion->GetCachedWidget());

	EXPECT_TRUE(Panel->RemoveChild(Shield));
	EXPECT_EQ(Rebuilt->GetChildren()->Num(), 24 + 2);
	EXPECT_FALSE(Rebuilt->FindWidgetAtCell(FVector2D(4, 0)).IsValid());
}

// Each setter is checked by the number of layout invalidations it causes: one for a change that
// counts, none for a value that is the same in effect. The counter is created after the build, so
// the build itself is not counted.
TEST_F(FTetrisGridPanelTest, SlotChangesReachTheBuiltSlateSlotAsTheTableSays)
{
	UTetrisGridPanel* Panel = MakePanel(FVector2D(6, 4));
	UImage* Sword = MakeItem(TEXT("Sword"));
	UTetrisGridSlot* SwordSlot = Panel->AddChildToGrid(Sword, FVector2D(1, 2), {}, 1, 1);
	const TSharedRef<STetrisGridPanel> Slate = SlatePanel(Panel);
	FLayoutInvalidations Relayouts(&Slate.Get());

	// The property keeps the raw -2, while the getter and the Slate slot use it held at 0.
	SwordSlot->SetRow(-2);
	EXPECT_EQ(PropertyValue<int32>(SwordSlot, TEXT("Row")), -2);
	EXPECT_EQ(SwordSlot->GetRow(), 0);
	EXPECT_EQ(Slate->FindWidgetAtCell(FVector2D(1, 0)), Sword->GetCachedWidget());
	EXPECT_EQ(Relayouts.Take(), 1);
	// Both -2 and -1 are held at 0, so nothing moves and no layout is asked for.
	SwordSlot->SetRow(-1);
	EXPECT_EQ(Relayouts.Take(), 0);

	SwordSlot->SetSlotSize(FVector2D(1, 2));
	EXPECT_EQ(Relayouts.Take(), 0);
	SwordSlot->SetSlotSize(FVector2D(2, 2));
	EXPECT_EQ(Relayouts.Take(), 1);
	EXPECT_EQ(Slate->FindWidgetAtCell(FVector2D(2, 1)), Sword->GetCachedWidget());

	SwordSlot->SetSlotForm({FVector2D(0, 0)});
	EXPECT_EQ(Relayouts.Take(), 1);
	// Unlike the other setters, the form is not compared with its old value, so setting an equal
	// one still asks for a layout.
	SwordSlot->SetSlotForm({FVector2D(0, 0)});
	EXPECT_EQ(Relayouts.Take(), 1);
	EXPECT_FALSE(Slate->FindWidgetAtCell(FVector2D(2, 1)).IsValid());

	SwordSlot->SetPadding(FMargin(4));
	EXPECT_EQ(Relayouts.Take(), 1);
	// Neither call changes anything: the padding is the one just set, and fill is already the
	// horizontal alignment.
	SwordSlot->SetPadding(FMargin(4));
	SwordSlot->SetHorizontalAlignment(HAlign_Fill);
	EXPECT_EQ(Relayouts.Take(), 0);
	SwordSlot->SetVerticalAlignment(VAlign_Top);
	EXPECT_EQ(SwordSlot->GetVerticalAlignment(), VAlign_Top);
	EXPECT_EQ(Relayouts.Take(), 1);

	// The grid size reaches the Slate panel; its background cells stay those of the build.
	Panel->SetGridSize(FVector2D(8, 8));
	EXPECT_EQ(Relayouts.Take(), 1);
	EXPECT_EQ(Panel->GetGridSize(), FVector2D(8, 8));
	EXPECT_EQ(Slate->GetChildren()->Num(), 24 + 1);
}

TEST_F(FTetrisGridPanelTest, SlotAsTetrisGridSlotAnswersOnlyForItsOwnPanel)
{
	UTetrisGridPanel* Panel = MakePanel(FVector2D(2, 2));
	UOverlay* Overlay = NewObject<UOverlay>(GetTransientPackage(), TEXT("Overlay"));
	UImage* InGrid = MakeItem(TEXT("InGrid"));
	UImage* InOverlay = MakeItem(TEXT("InOverlay"));
	UTetrisGridSlot* GridSlot = Panel->AddChildToGrid(InGrid, FVector2D(1, 1), {}, 0, 0);
	Overlay->AddChild(InOverlay);

	// The image in the overlay has a slot of another type, the loose one has no slot, and null has
	// nothing to ask. All three give null.
	EXPECT_EQ(UTetrisGridSlot::SlotAsTetrisGridSlot(InGrid), GridSlot);
	EXPECT_EQ(UTetrisGridSlot::SlotAsTetrisGridSlot(InOverlay), nullptr);
	EXPECT_EQ(UTetrisGridSlot::SlotAsTetrisGridSlot(MakeItem(TEXT("Loose"))), nullptr);
	EXPECT_EQ(UTetrisGridSlot::SlotAsTetrisGridSlot(nullptr), nullptr);
}

TEST_F(FTetrisGridPanelTest, BackgroundCellsComeFromThePoolAndARebuildTakesThemAgain)
{
	UClass* CellClass = RegisterCellWidgetClass();
	EXPECT_EQ(SlatePanel(MakePanel(FVector2D::ZeroVector, CellClass))->GetChildren()->Num(), 0);

	UTetrisGridPanel* Panel = MakePanel(FVector2D(3, 2), CellClass);
	// A reference into the panel, so it shows the pool's current state after each rebuild.
	const FUserWidgetPool& Pool = PropertyValue<FUserWidgetPool>(Panel, TEXT("EntryWidgetPool"));
	EXPECT_EQ(SlatePanel(Panel)->GetChildren()->Num(), 6);
	// Copied, because the pool's own list changes when the cells are released and taken again.
	const TArray<TObjectPtr<UUserWidget>> FirstCells = Pool.GetActiveWidgets();
	ASSERT_EQ(FirstCells.Num(), 6);

	Panel->ReleaseSlateResources(true);
	EXPECT_EQ(SlatePanel(Panel)->GetChildren()->Num(), 6);
	ASSERT_EQ(Pool.GetActiveWidgets().Num(), 6);
	for (const TObjectPtr<UUserWidget>& Cell : Pool.GetActiveWidgets())
	{
		// Checks that the same widgets come back, whatever their order.
		EXPECT_TRUE(FirstCells.Contains(Cell));
	}

	// A new size shows from the next build on.
	Panel->SetGridSize(FVector2D(4, 2));
	Panel->ReleaseSlateResources(true);
	EXPECT_EQ(SlatePanel(Panel)->GetChildren()->Num(), 8);
	EXPECT_EQ(Pool.GetActiveWidgets().Num(), 8);
}

TEST_F(FTetrisGridPanelTest, WithoutACellClassCellsHoldTheNullWidgetAndRemovalFindsTheItemsOwnSlot)
{
	UTetrisGridPanel* Panel = MakePanel(FVector2D(2, 1));
	// A widget that builds the null widget, as every cell of this panel holds.
	UClass* BlankClass = FContentClassBuilder(TEXT("/Game/UI/WBP_Blank"), UWidget::StaticClass()).Register();
	ASSERT_NE(BlankClass, nullptr);
	UWidget* Blank = NewObject<UWidget>(GetTransientPackage(), BlankClass, TEXT("Blank"));
	UImage* Sword = MakeItem(TEXT("Sword"));
	Panel->AddChildToGrid(Blank, FVector2D(1, 1), {}, 0, 0);
	Panel->AddChildToGrid(Sword, FVector2D(1, 1), {}, 0, 1);
	const TSharedRef<STetrisGridPanel> Slate = SlatePanel(Panel);
	// Two background cells and two items.
	ASSERT_EQ(Slate->GetChildren()->Num(), 4);
	EXPECT_EQ(SNullWidget::NullWidget->GetVisibility(), EVisibility::SelfHitTestInvisible);

	// Blank's Slate widget is the same shared object that sits in both cells, so a mix-up would
	// take out the wrong child. Both cell borders and the sword have to remain.
	EXPECT_TRUE(Panel->RemoveChild(Blank));
	ASSERT_EQ(Slate->GetChildren()->Num(), 3);
	EXPECT_EQ(Slate->GetChildren()->GetChildAt(0)->GetType(), FName(TEXT("STetrisGridSlotBorder")));
	EXPECT_EQ(Slate->GetChildren()->GetChildAt(1)->GetType(), FName(TEXT("STetrisGridSlotBorder")));
	EXPECT_EQ(Slate->FindWidgetAtCell(FVector2D(1, 0)), Sword->GetCachedWidget());
	EXPECT_FALSE(Slate->FindWidgetAtCell(FVector2D(0, 0)).IsValid());
}
