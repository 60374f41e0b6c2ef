/*
 * Lays widgets out on a board of equal square cells and passes pointer events to the item in the
 * cell concerned. Slots are kept in layer order. UpdateSlot makes a slot take effect: it lengthens
 * the line arrays and enters the slot in CellMap, which holds raw slot pointers, so a slot must
 * release its cells before it is destroyed. The desired size comes from what the children need,
 * while arranging divides the allotted space by GridSize. Background borders report events with
 * their cell, and CellMap leads from there to the item's own handler.
 */
#include "Slate/STetrisGridPanel.h"
#include "InventoryLimits.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/LayoutUtils.h"
#include "Slate/STetrisGridSlotBorder.h"
#include "Types/PaintArgs.h"
#include "Widgets/SNullWidget.h"

SLATE_IMPLEMENT_WIDGET(STetrisGridPanel)

namespace
{
	using UE::InventorySystem::MaxGridPanelExtent;

	/** Whole cells from 0 up to the extent (2.5 gives 3), capped; none for a non-positive or NaN extent. */
	int32 CountCellsAlong(double Extent)
	{
		return Extent > 0.0 ? FMath::Min(FMath::CeilToInt(Extent), MaxGridPanelExtent) : 0;
	}

	/** A slot reaching past the cap, or with a size that is not finite, is refused: it grows nothing and covers nothing. */
	bool IsWithinGridLimits(const STetrisGridPanel::FSlot& Slot)
	{
		if (!FMath::IsFinite(Slot.Size.X) || !FMath::IsFinite(Slot.Size.Y))
		{
			return false;
		}
		// Summed as doubles, since a large Column plus a size could overflow an int32.
		return double(Slot.Column) + FMath::Max(Slot.Size.X, 0.0) <= MaxGridPanelExtent && double(Slot.Row) + FMath::Max(Slot.Size.Y, 0.0) <= MaxGridPanelExtent;
	}

	/** Long enough to index the slot's own line and the one after its span; a negative span reaches its own line only. */
	void GrowToReach(TArray<float>& Lines, int32 Start, double Span)
	{
		// Column 2 with a span of 2 needs 5 entries, 0 to 4. Callers check IsWithinGridLimits
		// first, which bounds the sum before the cast.
		const int32 Needed = int32(double(Start) + FMath::Max(Span, 0.0) + 1.0);
		if (Lines.Num() < Needed)
		{
			Lines.SetNumZeroed(Needed);
		}
	}

	/** Raises each line the slot spans to its share of the slot's need; a span of 0 or below needs nothing. */
	void RaiseToShare(TArray<float>& Lines, int32 Start, double Span, double Need)
	{
		if (Span <= 0.0)
		{
			return;
		}
		const float Share = float(Need / Span);
		const int32 End = FMath::Min(int32(double(Start) + Span), Lines.Num());
		for (int32 Line = Start; Line < End; ++Line)
		{
			Lines[Line] = FMath::Max(Lines[Line], Share);
		}
	}

	// A form, when present, replaces the rectangle: its offsets alone decide the cells, and Size
	// then matters for layout only. Without one, a fractional size includes the cell it cuts into,
	// so a width of 2.5 visits columns 0, 1 and 2.
	template <typename FunctionType>
	void ForEachCoveredCell(const STetrisGridPanel::FSlot& Slot, FunctionType Function)
	{
		if (!Slot.Form.IsEmpty())
		{
			for (const FVector2D& Offset : Slot.Form)
			{
				Function(FVector2D(Slot.Column + Offset.X, Slot.Row + Offset.Y));
			}
			return;
		}
		for (int32 X = 0; X < Slot.Size.X; ++X)
		{
			for (int32 Y = 0; Y < Slot.Size.Y; ++Y)
			{
				Function(FVector2D(Slot.Column + X, Slot.Row + Y));
			}
		}
	}

	// Uses the same walk and the same limits as UpdateSlot, so a cell handed on by
	// ReassignVacatedCells is one the slot would have claimed itself.
	bool CoversCell(const STetrisGridPanel::FSlot& Slot, const FVector2D& Cell)
	{
		if (Slot.Layer != STetrisGridPanel::ItemLayer || !IsWithinGridLimits(Slot))
		{
			return false;
		}
		bool bCovers = false;
		ForEachCoveredCell(Slot, [&bCovers, &Cell](const FVector2D& Covered) { bCovers = bCovers || Covered == Cell; });
		return bCovers;
	}

	/** Entry i is i cells from the origin, summed as the layout sums its lines. */
	void FillOffsets(TArray<float>& Offsets, int32 Num, float CellSize)
	{
		// Shrinking is off so that the buffer is reused from one arrange to the next. With a cell
		// size of 40 the entries are 0, 40, 80 and so on.
		Offsets.SetNum(Num, /*bAllowShrinking*/ false);
		float Sum = 0.f;
		for (int32 Index = 0; Index < Num; ++Index)
		{
			Offsets[Index] = Sum;
			Sum += CellSize;
		}
	}
}

STetrisGridPanel::FSlot::FSlot(int32 InColumn, int32 InRow, const FVector2D& InSize, TSet<FVector2D> InForm, int32 InLayer)
	: Column(InColumn), Row(InRow), Layer(InLayer), Size(InSize), Form(MoveTemp(InForm))
{
}

void STetrisGridPanel::FSlot::Construct(const FChildren& SlotOwner, FSlotArguments&& InArgs)
{
	// The base takes just the arguments it declares, so those read below are still intact after
	// the move.
	TBasicLayoutWidgetSlot<FSlot>::Construct(SlotOwner, MoveTemp(InArgs));
	if (InArgs._Column.IsSet())
	{
		// Columns and rows index the line arrays, so negative values are raised to 0.
		Column = FMath::Max(InArgs._Column.GetValue(), 0);
	}
	if (InArgs._Row.IsSet())
	{
		Row = FMath::Max(InArgs._Row.GetValue(), 0);
	}
	if (InArgs._Layer.IsSet())
	{
		Layer = InArgs._Layer.GetValue();
	}
	if (InArgs._Size.IsSet())
	{
		Size = InArgs._Size.GetValue();
	}
}

void STetrisGridPanel::PrivateRegisterAttributes(FSlateAttributeInitializer& AttributeInitializer)
{
	// Ties slot attributes such as padding to the Slots collection, so that Slate can track their
	// changes.
	FSlateWidgetSlotAttributeInitializer Initializer = SLATE_ADD_PANELCHILDREN_DEFINITION(AttributeInitializer, Slots);
	FSlot::RegisterAttributes(Initializer);
}

STetrisGridPanel::STetrisGridPanel()
	: Slots(this, TEXT("Slots"))
{
	SetCanTick(false);
}

STetrisGridPanel::FSlot::FSlotArguments STetrisGridPanel::Slot()
{
	return FSlot::FSlotArguments(MakeUnique<FSlot>(0, 0, FVector2D(1.0, 1.0), TSet<FVector2D>(), ItemLayer));
}

void STetrisGridPanel::Construct(const FArguments& InArgs)
{
	TotalDesiredSize = FVector2D::ZeroVector;
	GridSize = InArgs._GridSize;
	OnGenerateSlotWidget = InArgs._OnGenerateSlotWidget;

	const int32 Columns = CountCellsAlong(GridSize.X);
	const int32 Rows = CountCellsAlong(GridSize.Y);
	Slots.Reserve(InArgs._Slots.Num() + Columns * Rows);

	// Slot arguments can be moved but not copied, hence the const_cast on the declared slots. An
	// argument whose slot has already been moved out is skipped.
	for (FSlot::FSlotArguments& SlotArguments : const_cast<TArray<FSlot::FSlotArguments>&>(InArgs._Slots))
	{
		if (!SlotArguments.GetSlot())
		{
			continue;
		}
		// The layer is needed before the insertion, but the slot reads its arguments during it; so
		// the argument is looked at first, then the slot's preset layer.
		const int32 Layer = SlotArguments._Layer.Get(SlotArguments.GetSlot()->Layer);
		const int32 Index = Slots.InsertSlot(MoveTemp(SlotArguments), FindLayerInsertIndex(Layer));
		Slots[Index].OwnerPanel = SharedThis(this);
		UpdateSlot(Slots[Index]);
	}

	if (!OnGenerateSlotWidget.IsBound())
	{
		return;
	}
	for (int32 Row = 0; Row < Rows; ++Row)
	{
		for (int32 Column = 0; Column < Columns; ++Column)
		{
			AddBackgroundCell(Column, Row);
		}
	}
}

void STetrisGridPanel::AddBackgroundCell(int32 Column, int32 Row)
{
	const TSharedRef<SWidget> CellContent = OnGenerateSlotWidget.Execute();
	// The null widget is shared by every panel, so only a widget of the cell's own is made transparent to the pointer.
	if (CellContent != SNullWidget::NullWidget)
	{
		CellContent->SetVisibility(EVisibility::HitTestInvisible);
	}

	const FVector2D Cell(Column, Row);
	// CreateSP binds the panel weakly, so the borders it owns do not keep it alive in turn. The
	// two AtCell delegates get the cell from the border; the handlers set below carry it as a
	// bound value.
	const TSharedRef<STetrisGridSlotBorder> Border = SNew(STetrisGridSlotBorder)
		.Cell(Cell)
		.OnDragDetectedAtCell(FCellPointerEventHandler::CreateSP(this, &STetrisGridPanel::OnCellDragDetected))
		.OnPreviewMouseButtonDownAtCell(FCellPointerEventHandler::CreateSP(this, &STetrisGridPanel::OnCellPreviewMouseButtonDown))
		[CellContent];
	Border->SetOnMouseButtonDown(FPointerEventHandler::CreateSP(this, &STetrisGridPanel::OnCellMouseButtonDown, Cell));
	Border->SetOnMouseButtonUp(FPointerEventHandler::CreateSP(this, &STetrisGridPanel::OnCellMouseButtonUp, Cell));
	Border->SetOnMouseMove(FPointerEventHandler::CreateSP(this, &STetrisGridPanel::OnCellMouseMove, Cell));
	Border->SetOnMouseDoubleClick(FPointerEventHandler::CreateSP(this, &STetrisGridPanel::OnCellMouseDoubleClick, Cell));
	Border->SetOnMouseEnter(FNoReplyPointerEventHandler::CreateSP(this, &STetrisGridPanel::OnCellMouseEnter, Cell));
	Border->SetOnMouseLeave(FSimpleNoReplyPointerEventHandler::CreateSP(this, &STetrisGridPanel::OnCellMouseLeave, Cell));

	AddSlot(Column, Row, FVector2D(1.0, 1.0), TSet<FVector2D>(), BackgroundLayer).HAlign(HAlign_Fill).VAlign(VAlign_Fill)[Border];
}

// Returns the place after the last slot of the same or a lower layer. With layers 0, 0, 1 a new 0
// goes to index 2; a new 1 gives INDEX_NONE, which appends.
int32 STetrisGridPanel::FindLayerInsertIndex(int32 Layer) const
{
	// Slots are in layer order, so the first slot above the layer is found from the end.
	int32 Index = Slots.Num();
	while (Index > 0 && Slots[Index - 1].Layer > Layer)
	{
		--Index;
	}
	return Index == Slots.Num() ? INDEX_NONE : Index;
}

// The slot joins Slots when the returned arguments are destroyed, normally at the end of the
// caller's statement, and UpdateSlot runs then. The insert index is computed here, so do not hold
// the result while adding or removing other slots. The callback keeps a weak pointer because the
// panel may be gone by that time.
STetrisGridPanel::FScopedWidgetSlotArguments STetrisGridPanel::AddSlot(int32 Column, int32 Row, FVector2D Size, TSet<FVector2D> Form, int32 Layer)
{
	TUniquePtr<FSlot> NewSlot = MakeUnique<FSlot>(FMath::Max(Column, 0), FMath::Max(Row, 0), Size, MoveTemp(Form), Layer);
	NewSlot->OwnerPanel = SharedThis(this);
	const TWeakPtr<STetrisGridPanel> WeakPanel = SharedThis(this);
	return FScopedWidgetSlotArguments(MoveTemp(NewSlot), Slots, FindLayerInsertIndex(Layer), [WeakPanel](const FSlot* AddedSlot, int32) {
		if (const TSharedPtr<STetrisGridPanel> Panel = WeakPanel.Pin())
		{
			Panel->UpdateSlot(*const_cast<FSlot*>(AddedSlot));
		}
	});
}

// Must run after a change of column, row, size, form or layer. Old cells are released first, then
// the present ones are claimed, taking over from an earlier holder. Cells given up and not claimed
// again go to another slot that covers them. The line arrays grow here and never shrink.
void STetrisGridPanel::UpdateSlot(FSlot& InSlot)
{
	const bool bWithinLimits = IsWithinGridLimits(InSlot);
	if (bWithinLimits)
	{
		GrowToReach(ColumnWidths, InSlot.Column, InSlot.Size.X);
		GrowToReach(RowHeights, InSlot.Row, InSlot.Size.Y);
	}

	const TArray<FVector2D> Vacated = ReleaseCellsOf(InSlot);
	if (InSlot.Layer == ItemLayer && bWithinLimits)
	{
		// A rising number records who claimed last, which settles who inherits a vacated cell.
		InSlot.CellMapEntryOrder = ++LastCellMapEntryOrder;
		ForEachCoveredCell(InSlot, [this, &InSlot](const FVector2D& Cell) { CellMap.Add(Cell, &InSlot); });
	}
	ReassignVacatedCells(Vacated);

	Invalidate(EInvalidateWidgetReason::Layout);
}

// Searches the map by pointer rather than walking the slot's footprint, because the slot may have
// been moved or resized since it claimed its cells.
TArray<FVector2D> STetrisGridPanel::ReleaseCellsOf(const FSlot& InSlot)
{
	TArray<FVector2D> Released;
	for (auto It = CellMap.CreateIterator(); It; ++It)
	{
		if (It.Value() == &InSlot)
		{
			Released.Add(It.Key());
			It.RemoveCurrent();
		}
	}
	return Released;
}

// Gives each cell that is still free to the covering item slot with the highest entry order. If A
// claimed a cell first and B took it later, removing B brings A back; without this the cell would
// find no item although A still lies there.
void STetrisGridPanel::ReassignVacatedCells(const TArray<FVector2D>& Cells)
{
	for (const FVector2D& Cell : Cells)
	{
		if (CellMap.Contains(Cell))
		{
			continue;
		}
		FSlot* Latest = nullptr;
		for (int32 Index = 0; Index < Slots.Num(); ++Index)
		{
			FSlot& Candidate = Slots[Index];
			if ((!Latest || Candidate.CellMapEntryOrder > Latest->CellMapEntryOrder) && CoversCell(Candidate, Cell))
			{
				Latest = &Candidate;
			}
		}
		if (Latest)
		{
			CellMap.Add(Cell, Latest);
		}
	}
}

bool STetrisGridPanel::RemoveSlot(const TSharedRef<SWidget>& SlotWidget)
{
	for (int32 Index = 0; Index < Slots.Num(); ++Index)
	{
		if (Slots[Index].GetWidget() == SlotWidget)
		{
			return RemoveSlotAt(Index);
		}
	}
	return false;
}

bool STetrisGridPanel::RemoveSlot(const FSlot& InSlot)
{
	for (int32 Index = 0; Index < Slots.Num(); ++Index)
	{
		if (&Slots[Index] == &InSlot)
		{
			return RemoveSlotAt(Index);
		}
	}
	return false;
}

bool STetrisGridPanel::RemoveSlotAt(int32 Index)
{
	// Released while the slot still exists, since its address identifies its cells. Reassigning
	// waits until after RemoveAt, or the removed slot could be chosen as its own heir.
	const TArray<FVector2D> Vacated = ReleaseCellsOf(Slots[Index]);
	Slots.RemoveAt(Index);
	ReassignVacatedCells(Vacated);
	return true;
}

void STetrisGridPanel::SetGridSize(FVector2D InGridSize)
{
	// ComputeCellSize reads this at the next arrange.
	GridSize = InGridSize;
	Invalidate(EInvalidateWidgetReason::Layout);
}

// The key is compared exactly, so pass a cell's coordinates and not a pointer position. Null means
// that no item covers the cell.
TSharedPtr<SWidget> STetrisGridPanel::FindWidgetAtCell(FVector2D Cell) const
{
	FSlot* const* Found = CellMap.Find(Cell);
	return Found ? TSharedPtr<SWidget>((*Found)->GetWidget()) : nullptr;
}

// Columns and rows start from zero, then each slot raises the lines it spans. Two slots in one
// column needing 60 and 80 make it 80 wide. Collapsed widgets and slots past the limits ask for
// nothing.
void STetrisGridPanel::CacheDesiredSize(float InLayoutScaleMultiplier)
{
	for (float& Width : ColumnWidths)
	{
		Width = 0.f;
	}
	for (float& Height : RowHeights)
	{
		Height = 0.f;
	}

	for (int32 Index = 0; Index < Slots.Num(); ++Index)
	{
		const FSlot& CurSlot = Slots[Index];
		if (CurSlot.GetWidget()->GetVisibility() == EVisibility::Collapsed || !IsWithinGridLimits(CurSlot))
		{
			continue;
		}
		const FVector2D Desired = CurSlot.GetWidget()->GetDesiredSize() + CurSlot.GetPadding().GetDesiredSize();
		RaiseToShare(ColumnWidths, CurSlot.Column, CurSlot.Size.X, Desired.X);
		RaiseToShare(RowHeights, CurSlot.Row, CurSlot.Size.Y, Desired.Y);
	}

	TotalDesiredSize = FVector2D::ZeroVector;
	for (const float Width : ColumnWidths)
	{
		TotalDesiredSize.X += Width;
	}
	for (const float Height : RowHeights)
	{
		TotalDesiredSize.Y += Height;
	}
	// Comes last, because the base call asks ComputeDesiredSize for the total just summed.
	SWidget::CacheDesiredSize(InLayoutScaleMultiplier);
}

FVector2D STetrisGridPanel::ComputeDesiredSize(float) const
{
	return TotalDesiredSize;
}

float STetrisGridPanel::ComputeCellSize(const FVector2D& AllottedSize) const
{
	// A board without columns or rows (or with a size that is no number) lays nothing out rather than dividing by it.
	if (!(GridSize.X > 0.0 && GridSize.Y > 0.0) || !FMath::IsFinite(GridSize.X) || !FMath::IsFinite(GridSize.Y))
	{
		return 0.f;
	}
	// The tighter direction decides, so cells stay square and the whole board fits: 400 by 200 for
	// 8 by 5 cells gives min(50, 40) = 40.
	const float CellSize = float(FMath::Min(AllottedSize.X / GridSize.X, AllottedSize.Y / GridSize.Y));
	return FMath::IsFinite(CellSize) ? CellSize : 0.f;
}

// Places slots by the uniform cell size; the line arrays contribute their length, not their
// widths. With cells of 40, a 2 by 1 slot at column 3, row 1 starts at (120, 40) and gets an area
// of 80 by 40, within which padding and alignment place the widget.
void STetrisGridPanel::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const float CellSize = ComputeCellSize(AllottedGeometry.GetLocalSize());
	FillOffsets(ColumnOffsets, ColumnWidths.Num(), CellSize);
	FillOffsets(RowOffsets, RowHeights.Num(), CellSize);

	for (int32 Index = 0; Index < Slots.Num(); ++Index)
	{
		const FSlot& CurSlot = Slots[Index];
		const TSharedRef<SWidget>& Widget = CurSlot.GetWidget();
		const EVisibility ChildVisibility = Widget->GetVisibility();
		// The index checks keep out a slot whose lines UpdateSlot has not created.
		if (!ArrangedChildren.Accepts(ChildVisibility) || !IsWithinGridLimits(CurSlot) || !ColumnOffsets.IsValidIndex(CurSlot.Column)
			|| !RowOffsets.IsValidIndex(CurSlot.Row))
		{
			continue;
		}

		const FVector2D Origin(ColumnOffsets[CurSlot.Column], RowOffsets[CurSlot.Row]);
		const FVector2D Area(CurSlot.Size.X * CellSize, CurSlot.Size.Y * CellSize);
		const FMargin& Padding = CurSlot.GetPadding();
		const AlignmentArrangeResult X = AlignChild<Orient_Horizontal>(float(Area.X), CurSlot, Padding);
		const AlignmentArrangeResult Y = AlignChild<Orient_Vertical>(float(Area.Y), CurSlot, Padding);
		const FVector2f Offset(float(Origin.X) + X.Offset, float(Origin.Y) + Y.Offset);
		ArrangedChildren.AddWidget(ChildVisibility, AllottedGeometry.MakeChild(Widget, FVector2D(X.Size, Y.Size), FSlateLayoutTransform(Offset)));
	}
}

int32 STetrisGridPanel::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
	FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	FArrangedChildren ArrangedChildren(EVisibility::All);
	ArrangeChildren(AllottedGeometry, ArrangedChildren);

	// Each layer starts above everything the layers below it drew, so items always lie over the background cells.
	int32 MaxLayerId = LayerId;
	int32 CurrentLayerId = LayerId;
	int32 LastLayer = BackgroundLayer;
	const bool bShouldBeEnabled = ShouldBeEnabled(bParentEnabled);
	const FPaintArgs ChildArgs = Args.WithNewParent(this);
	for (int32 Index = 0; Index < ArrangedChildren.Num() && Index < Slots.Num(); ++Index)
	{
		const FArrangedWidget& Child = ArrangedChildren[Index];
		// The filter All also lets hidden and collapsed widgets into the list, so they are dropped
		// here.
		if (!Child.Widget->GetVisibility().IsVisible() || IsChildWidgetCulled(MyCullingRect, Child))
		{
			continue;
		}
		if (Slots[Index].Layer != LastLayer)
		{
			LastLayer = Slots[Index].Layer;
			CurrentLayerId = MaxLayerId + 1;
		}
		const int32 ChildMaxLayerId = Child.Widget->Paint(ChildArgs, Child.Geometry, MyCullingRect, OutDrawElements, CurrentLayerId, InWidgetStyle, bShouldBeEnabled);
		MaxLayerId = FMath::Max(MaxLayerId, ChildMaxLayerId);
	}
	// The highest layer drawn, or LayerId itself when nothing was painted, so that the caller can
	// continue above it.
	return MaxLayerId;
}

// The handler is a pointer to a virtual method, so the item's own override runs. The shared
// pointer keeps the item alive through the call, even if the handler removes its slot. An empty
// cell leaves the event unhandled for others.
FReply STetrisGridPanel::RouteToItemAtCell(FVector2D Cell, const FPointerEvent& MouseEvent, FReply (SWidget::*Handler)(const FGeometry&, const FPointerEvent&))
{
	// The item answers in its own geometry, not the border's.
	const TSharedPtr<SWidget> Item = FindWidgetAtCell(Cell);
	return Item ? (Item.Get()->*Handler)(Item->GetCachedGeometry(), MouseEvent) : FReply::Unhandled();
}

FReply STetrisGridPanel::OnCellDragDetected(const FGeometry&, const FPointerEvent& MouseEvent, FVector2D Cell)
{
	return RouteToItemAtCell(Cell, MouseEvent, &SWidget::OnDragDetected);
}

FReply STetrisGridPanel::OnCellPreviewMouseButtonDown(const FGeometry&, const FPointerEvent& MouseEvent, FVector2D Cell)
{
	return RouteToItemAtCell(Cell, MouseEvent, &SWidget::OnPreviewMouseButtonDown);
}

FReply STetrisGridPanel::OnCellMouseButtonDown(const FGeometry&, const FPointerEvent& MouseEvent, FVector2D Cell)
{
	return RouteToItemAtCell(Cell, MouseEvent, &SWidget::OnMouseButtonDown);
}

FReply STetrisGridPanel::OnCellMouseButtonUp(const FGeometry&, const FPointerEvent& MouseEvent, FVector2D Cell)
{
	return RouteToItemAtCell(Cell, MouseEvent, &SWidget::OnMouseButtonUp);
}

FReply STetrisGridPanel::OnCellMouseMove(const FGeometry&, const FPointerEvent& MouseEvent, FVector2D Cell)
{
	return RouteToItemAtCell(Cell, MouseEvent, &SWidget::OnMouseMove);
}

FReply STetrisGridPanel::OnCellMouseDoubleClick(const FGeometry&, const FPointerEvent& MouseEvent, FVector2D Cell)
{
	return RouteToItemAtCell(Cell, MouseEvent, &SWidget::OnMouseButtonDoubleClick);
}

// Each cell reports for itself, so an item spanning several cells is left and entered again as the
// pointer crosses from one of its cells to the next.
void STetrisGridPanel::OnCellMouseEnter(const FGeometry&, const FPointerEvent& MouseEvent, FVector2D Cell)
{
	if (const TSharedPtr<SWidget> Item = FindWidgetAtCell(Cell))
	{
		Item->OnMouseEnter(Item->GetCachedGeometry(), MouseEvent);
	}
}

void STetrisGridPanel::OnCellMouseLeave(const FPointerEvent& MouseEvent, FVector2D Cell)
{
	if (const TSharedPtr<SWidget> Item = FindWidgetAtCell(Cell))
	{
		Item->OnMouseLeave(MouseEvent);
	}
}
