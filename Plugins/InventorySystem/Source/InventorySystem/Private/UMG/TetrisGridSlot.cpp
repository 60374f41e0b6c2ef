/*
 * Keeps a child's placement in its own fields and mirrors it into a Slate slot while one exists.
 * Setters store first, so values given before BuildSlot are the ones it builds with; getters
 * prefer the live Slate slot. Row, column, size and form changes also go through UpdateGridSlot to
 * the owning panel, while padding and alignment are set on the Slate slot alone.
 */
#include "UMG/TetrisGridSlot.h"
#include "Components/Widget.h"
#include "Widgets/SNullWidget.h"

void UTetrisGridSlot::SetPadding(FMargin InPadding)
{
	Padding = InPadding;
	if (GridSlot)
	{
		GridSlot->SetPadding(InPadding);
	}
}

void UTetrisGridSlot::SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment)
{
	HorizontalAlignment = InHorizontalAlignment;
	if (GridSlot)
	{
		GridSlot->SetHorizontalAlignment(InHorizontalAlignment);
	}
}

void UTetrisGridSlot::SetVerticalAlignment(EVerticalAlignment InVerticalAlignment)
{
	VerticalAlignment = InVerticalAlignment;
	if (GridSlot)
	{
		GridSlot->SetVerticalAlignment(InVerticalAlignment);
	}
}

void UTetrisGridSlot::SetRow(int32 InRow)
{
	Row = InRow;
	if (!GridSlot)
	{
		return;
	}
	// Only the Slate side is bounded: SetRow(-2) stores -2 in Row, but the live slot gets 0 and
	// GetRow then returns 0.
	const int32 SlateRow = FMath::Max(InRow, 0);
	if (GridSlot->Row != SlateRow)
	{
		GridSlot->Row = SlateRow;
		UpdateGridSlot();
	}
}

void UTetrisGridSlot::SetColumn(int32 InColumn)
{
	Column = InColumn;
	if (!GridSlot)
	{
		return;
	}
	const int32 SlateColumn = FMath::Max(InColumn, 0);
	if (GridSlot->Column != SlateColumn)
	{
		GridSlot->Column = SlateColumn;
		UpdateGridSlot();
	}
}

void UTetrisGridSlot::SetSlotSize(FVector2D InSlotSize)
{
	SlotSize = InSlotSize;
	if (GridSlot && GridSlot->Size != InSlotSize)
	{
		GridSlot->Size = InSlotSize;
		UpdateGridSlot();
	}
}

void UTetrisGridSlot::SetSlotForm(TSet<FVector2D> InSlotForm)
{
	SlotForm = MoveTemp(InSlotForm);
	if (GridSlot)
	{
		// Copied from the member, since InSlotForm has been moved from. There is no equality test,
		// so each call updates the panel.
		GridSlot->Form = SlotForm;
		UpdateGridSlot();
	}
}

UTetrisGridSlot* UTetrisGridSlot::SlotAsTetrisGridSlot(UWidget* Widget)
{
	return Widget ? Cast<UTetrisGridSlot>(Widget->Slot) : nullptr;
}

FMargin UTetrisGridSlot::GetPadding() const
{
	return GridSlot ? GridSlot->GetPadding() : Padding;
}

EHorizontalAlignment UTetrisGridSlot::GetHorizontalAlignment() const
{
	return GridSlot ? GridSlot->GetHorizontalAlignment() : HorizontalAlignment.GetValue();
}

EVerticalAlignment UTetrisGridSlot::GetVerticalAlignment() const
{
	return GridSlot ? GridSlot->GetVerticalAlignment() : VerticalAlignment.GetValue();
}

int32 UTetrisGridSlot::GetRow() const
{
	return GridSlot ? GridSlot->Row : Row;
}

int32 UTetrisGridSlot::GetColumn() const
{
	return GridSlot ? GridSlot->Column : Column;
}

// Callers must have checked GridSlot, which is dereferenced at once; a panel that is already gone
// is skipped.
void UTetrisGridSlot::UpdateGridSlot()
{
	if (const TSharedPtr<STetrisGridPanel> OwnerPanel = GridSlot->OwnerPanel.Pin())
	{
		OwnerPanel->UpdateSlot(*GridSlot);
	}
}

void UTetrisGridSlot::BuildSlot(TSharedRef<STetrisGridPanel> InTetrisGridPanel)
{
	// Column comes before Row here. Expose stores the new slot in GridSlot, which is what lets
	// later setters reach Slate.
	InTetrisGridPanel->AddSlot(Column, Row, SlotSize, SlotForm, STetrisGridPanel::ItemLayer)
		.Expose(GridSlot)
		.Padding(Padding)
		.HAlign(HorizontalAlignment)
		.VAlign(VerticalAlignment)[Content ? Content->TakeWidget() : SNullWidget::NullWidget];
}

void UTetrisGridSlot::SynchronizeProperties()
{
	if (GridSlot)
	{
		GridSlot->SetHorizontalAlignment(HorizontalAlignment);
		GridSlot->SetVerticalAlignment(VerticalAlignment);
		GridSlot->SetPadding(Padding);
	}
	// Passing the fields to their own setters pushes directly edited values; unchanged ones cause
	// no panel update.
	SetRow(Row);
	SetColumn(Column);
	SetSlotSize(SlotSize);
}

void UTetrisGridSlot::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	// From here setters only store and getters answer from the fields, until the next BuildSlot.
	GridSlot = nullptr;
}
