/*
 * Ties slots to the widgets they hold and keeps each widget's parent in step with its slot. A slot
 * gets its owner through SetOwner, and a widget stored before that receives its parent at that
 * point. Replacing, detaching or destroying a slot's content cuts the old parent link. Empty slots
 * hold the shared null widget, so a slot's widget reference is valid at all times.
 */
#include "Layout/Children.h"
#include "Layout/ArrangedChildren.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SNullWidget.h"

FNoChildren FNoChildren::NoChildrenInstance;

TSharedRef<SWidget> FNoChildren::GetChildAt(int32)
{
	return SNullWidget::NullWidget;
}

TSharedRef<const SWidget> FNoChildren::GetChildAt(int32) const
{
	return SNullWidget::NullWidget;
}

const FSlotBase& FNoChildren::GetSlotAt(int32) const
{
	// There is no slot at any index, but a reference must be returned, so all calls share one
	// empty slot.
	static const FSlotBase NullSlot;
	return NullSlot;
}

FSlotBase::FSlotBase()
	: Widget(SNullWidget::NullWidget)
{
}

FSlotBase::FSlotBase(const TSharedRef<SWidget>& InWidget)
	: Widget(InWidget)
{
}

FSlotBase::~FSlotBase()
{
	// Other references may keep the widget alive after the slot, so it must not go on naming this
	// owner as its parent.
	if (SWidget* OwnerWidget = GetOwnerWidget())
	{
		Widget->ConditionallyDetatchParentWidget(OwnerWidget);
	}
}

void FSlotBase::SetOwner(const FChildren& Children)
{
	Owner = &Children;
	// AsShared needs a shared pointer that already holds the owner, and none does while the
	// owner's constructor runs; the parent is then left unset.
	if (SWidget* OwnerWidget = GetOwnerWidget(); OwnerWidget && Widget != SNullWidget::NullWidget && OwnerWidget->DoesSharedInstanceExist())
	{
		Widget->AssignParentWidget(OwnerWidget->AsShared());
	}
}

void FSlotBase::AttachWidget(const TSharedRef<SWidget>& InWidget)
{
	SWidget* OwnerWidget = GetOwnerWidget();
	if (OwnerWidget)
	{
		// Must come before Widget is overwritten, while the old child can still be reached.
		Widget->ConditionallyDetatchParentWidget(OwnerWidget);
	}
	Widget = InWidget;
	// The null widget is shared by every empty slot and keeps no parent.
	if (OwnerWidget && InWidget != SNullWidget::NullWidget && OwnerWidget->DoesSharedInstanceExist())
	{
		InWidget->AssignParentWidget(OwnerWidget->AsShared());
	}
	Invalidate(EInvalidateWidgetReason::ChildOrder);
}

TSharedRef<SWidget> FSlotBase::DetachWidget()
{
	// This copy keeps the widget alive once the slot lets go of it.
	TSharedRef<SWidget> Detached = Widget;
	if (SWidget* OwnerWidget = GetOwnerWidget())
	{
		Detached->ConditionallyDetatchParentWidget(OwnerWidget);
	}
	Widget = SNullWidget::NullWidget;
	Invalidate(EInvalidateWidgetReason::ChildOrder);
	return Detached;
}

void FSlotBase::Invalidate(EInvalidateWidgetReason InvalidateReason)
{
	if (SWidget* OwnerWidget = GetOwnerWidget())
	{
		OwnerWidget->Invalidate(InvalidateReason);
	}
}

FSingleWidgetChildrenWithBasicLayoutSlot::FSingleWidgetChildrenWithBasicLayoutSlot(SWidget* InOwner)
	: FChildren(InOwner, TEXT("ChildSlot"))
{
	// This object is both the child list and its only slot, so it registers itself as its own
	// owner.
	SetOwner(*this);
}

void FArrangedChildren::AddWidget(const FArrangedWidget& InWidgetGeometry)
{
	AddWidget(InWidgetGeometry.Widget->GetVisibility(), InWidgetGeometry);
}

void FArrangedChildren::AddWidget(EVisibility VisibilityOverride, const FArrangedWidget& InWidgetGeometry)
{
	// A widget whose visibility the filter rejects is left out silently, so the array can be
	// shorter than the list of children.
	if (Accepts(VisibilityOverride))
	{
		Array.Add(InWidgetGeometry);
	}
}

TAlwaysValidWidget::TAlwaysValidWidget()
	: Widget(SNullWidget::NullWidget)
{
}
