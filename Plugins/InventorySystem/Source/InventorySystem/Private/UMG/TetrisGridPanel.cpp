#include "UMG/TetrisGridPanel.h"
#include "Blueprint/UserWidget.h"
#include "Slate/STetrisGridPanel.h"
#include "UMG/TetrisGridSlot.h"
#include "Widgets/SNullWidget.h"

UTetrisGridPanel::UTetrisGridPanel()
	: EntryWidgetPool(*this)
{
	bIsVariable = false;
	Visibility = ESlateVisibility::SelfHitTestInvisible;
}

UTetrisGridSlot* UTetrisGridPanel::AddChildToGrid(UWidget* Content, FVector2D SlotSize, TSet<FVector2D> SlotForm, int32 InRow, int32 InColumn)
{
	UTetrisGridSlot* GridSlot = Cast<UTetrisGridSlot>(AddChild(Content));
	if (!GridSlot)
	{
		return nullptr;
	}

	GridSlot->SetRow(InRow);
	GridSlot->SetColumn(InColumn);
	GridSlot->SetSlotSize(SlotSize);
	GridSlot->SetSlotForm(MoveTemp(SlotForm));
	if (MyTetrisGridPanel)
	{
		GridSlot->BuildSlot(MyTetrisGridPanel.ToSharedRef());
	}
	return GridSlot;
}

void UTetrisGridPanel::SetGridSize(FVector2D InGridSize)
{
	GridSize = InGridSize;
	if (MyTetrisGridPanel)
	{
		MyTetrisGridPanel->SetGridSize(InGridSize);
	}
}

TSharedRef<SWidget> UTetrisGridPanel::RebuildWidget()
{
	MyTetrisGridPanel = SNew(STetrisGridPanel)
		.GridSize(GridSize)
		.OnGenerateSlotWidget(FOnGenerateSlotWidget::CreateUObject(this, &UTetrisGridPanel::HandleGenerateSlotWidget));

	for (const TObjectPtr<UPanelSlot>& PanelSlot : Slots)
	{
		if (UTetrisGridSlot* GridSlot = Cast<UTetrisGridSlot>(PanelSlot.Get()))
		{
			GridSlot->Parent = this;
			GridSlot->BuildSlot(MyTetrisGridPanel.ToSharedRef());
		}
	}
	return MyTetrisGridPanel.ToSharedRef();
}

TSharedRef<SWidget> UTetrisGridPanel::HandleGenerateSlotWidget()
{
	UUserWidget* CellWidget = EntryWidgetPool.GetOrCreateInstance(SlotWidgetClass);
	return CellWidget ? CellWidget->TakeWidget() : SNullWidget::NullWidget;
}

void UTetrisGridPanel::SynchronizeProperties()
{
	Super::SynchronizeProperties();
	if (MyTetrisGridPanel)
	{
		MyTetrisGridPanel->SetGridSize(GridSize);
	}
}

void UTetrisGridPanel::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	// The cell widgets go back to the pool, so that the next build takes them again instead of making a board's worth more.
	EntryWidgetPool.ReleaseAll(/*bReleaseSlate*/ true);
	MyTetrisGridPanel.Reset();
}

UClass* UTetrisGridPanel::GetSlotClass() const
{
	return UTetrisGridSlot::StaticClass();
}

void UTetrisGridPanel::OnSlotAdded(UPanelSlot*)
{
	// A child added with the generic AddChild gets its Slate slot at the next build; AddChildToGrid builds it at once.
}

void UTetrisGridPanel::OnSlotRemoved(UPanelSlot* InSlot)
{
	// By the slot itself: the content's Slate widget may be shared (the null widget), so it does not name the slot.
	const UTetrisGridSlot* GridSlot = Cast<UTetrisGridSlot>(InSlot);
	if (MyTetrisGridPanel && GridSlot && GridSlot->GridSlot)
	{
		MyTetrisGridPanel->RemoveSlot(*GridSlot->GridSlot);
	}
}
