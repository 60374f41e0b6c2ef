/*
 * Keeps the ordered list of slots that tie children to a panel. A child and its slot point at each
 * other, and the slot points at the panel; AddChild and RemoveChildAt set and undo these links
 * together. Derived panels hook in through OnSlotAdded and OnSlotRemoved to change their Slate
 * widget.
 */
#include "Components/PanelWidget.h"

UWidget* UPanelWidget::GetChildAt(int32 Index) const
{
	return Slots.IsValidIndex(Index) && Slots[Index] ? Slots[Index]->Content.Get() : nullptr;
}

TArray<UWidget*> UPanelWidget::GetAllChildren() const
{
	TArray<UWidget*> Children;
	for (const TObjectPtr<UPanelSlot>& PanelSlot : Slots)
	{
		// An empty slot yields a null entry, so positions match the slot indices.
		Children.Add(PanelSlot ? PanelSlot->Content.Get() : nullptr);
	}
	return Children;
}

int32 UPanelWidget::GetChildIndex(const UWidget* Content) const
{
	if (!Content)
	{
		return INDEX_NONE;
	}
	return Slots.IndexOfByPredicate([Content](const TObjectPtr<UPanelSlot>& PanelSlot) { return PanelSlot && PanelSlot->Content == Content; });
}

UClass* UPanelWidget::GetSlotClass() const
{
	return UPanelSlot::StaticClass();
}

UPanelSlot* UPanelWidget::AddChild(UWidget* Content)
{
	if (!Content || (!bCanHaveMultipleChildren && GetChildrenCount() > 0))
	{
		return nullptr;
	}

	// Done after the checks, so a refused child stays with its old parent. A child already in this
	// multi-child panel moves to the end.
	Content->RemoveFromParent();
	UPanelSlot* PanelSlot = NewObject<UPanelSlot>(this, GetSlotClass());
	PanelSlot->Content = Content;
	PanelSlot->Parent = this;
	Content->Slot = PanelSlot;
	Slots.Add(PanelSlot);
	OnSlotAdded(PanelSlot);
	return PanelSlot;
}

bool UPanelWidget::RemoveChildAt(int32 Index)
{
	if (!Slots.IsValidIndex(Index))
	{
		return false;
	}

	UPanelSlot* PanelSlot = Slots[Index];
	if (PanelSlot->Content)
	{
		// The child has no parent from here on, even while the hooks below run.
		PanelSlot->Content->Slot = nullptr;
	}
	Slots.RemoveAt(Index);

	// The engine's order: the panel drops the Slate slot while the slot still knows its content, then the slot lets go.
	OnSlotRemoved(PanelSlot);
	const bool bReleaseChildren = true;
	PanelSlot->ReleaseSlateResources(bReleaseChildren);
	PanelSlot->Parent = nullptr;
	PanelSlot->Content = nullptr;
	return true;
}

bool UPanelWidget::RemoveChild(UWidget* Content)
{
	// A null or foreign widget gives INDEX_NONE, which RemoveChildAt rejects with false.
	return RemoveChildAt(GetChildIndex(Content));
}

void UPanelWidget::ClearChildren()
{
	// Runs backwards so that a removal never shifts a slot still to be visited.
	for (int32 Index = GetChildrenCount() - 1; Index >= 0; --Index)
	{
		RemoveChildAt(Index);
	}
}

void UPanelWidget::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	if (!bReleaseChildren)
	{
		return;
	}
	for (const TObjectPtr<UPanelSlot>& PanelSlot : Slots)
	{
		if (PanelSlot)
		{
			PanelSlot->ReleaseSlateResources(bReleaseChildren);
		}
	}
}
