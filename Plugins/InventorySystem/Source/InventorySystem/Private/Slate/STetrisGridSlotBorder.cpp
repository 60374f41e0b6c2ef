/*
 * Wraps the content of one grid cell and reports preview presses and drags together with the
 * cell's coordinates. A press asks Slate to watch for a drag, and a detected drag goes to the
 * bound delegate; unbound delegates leave the event unhandled.
 */
#include "Slate/STetrisGridSlotBorder.h"

SLATE_IMPLEMENT_WIDGET(STetrisGridSlotBorder)

void STetrisGridSlotBorder::PrivateRegisterAttributes(FSlateAttributeInitializer&)
{
}

void STetrisGridSlotBorder::Construct(const FArguments& InArgs)
{
	// No padding and full alignment, so that the content fills the cell.
	SBorder::Construct(SBorder::FArguments().HAlign(HAlign_Fill).VAlign(VAlign_Fill).Padding(FMargin(0.f))[InArgs._Content.Widget]);
	OnDragDetectedAtCell = InArgs._OnDragDetectedAtCell;
	OnPreviewMouseButtonDownAtCell = InArgs._OnPreviewMouseButtonDownAtCell;
	Cell = InArgs._Cell;
}

FReply STetrisGridSlotBorder::OnMouseButtonDown(const FGeometry&, const FPointerEvent&)
{
	// Any button: the cell answers the press itself, so that the item under it can be dragged with the left button.
	return FReply::Handled().DetectDrag(AsShared(), EKeys::LeftMouseButton);
}

// Slate sends the preview before the press, so a handled reply here keeps OnMouseButtonDown from
// being called.
FReply STetrisGridSlotBorder::OnPreviewMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	return OnPreviewMouseButtonDownAtCell.IsBound() ? OnPreviewMouseButtonDownAtCell.Execute(MyGeometry, MouseEvent, Cell) : FReply::Unhandled();
}

FReply STetrisGridSlotBorder::OnDragDetected(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	return OnDragDetectedAtCell.IsBound() ? OnDragDetectedAtCell.Execute(MyGeometry, MouseEvent, Cell) : FReply::Unhandled();
}
