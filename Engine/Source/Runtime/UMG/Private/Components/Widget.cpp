/*
 * Runs the life cycle that joins a UMG widget to its Slate widget. TakeWidget reuses a living
 * Slate widget or builds one, then applies the properties and notifies the subclass. The base
 * class refers to it weakly, so it is rebuilt on demand once its owners let go. Setters always
 * store their value and touch Slate only when a widget of its own exists.
 */
#include "Components/Widget.h"
#include "Components/PanelWidget.h"
#include "Framework/Application/SlateApplication.h"
#include "Widgets/SNullWidget.h"

void UVisual::ReleaseSlateResources(bool)
{
}

UWidget::UWidget() = default;

/** The built Slate widget, or null while none is built or it is the shared null widget (which must not be changed). */
static TSharedPtr<SWidget> GetEditableSlateWidget(const UWidget& Widget)
{
	TSharedPtr<SWidget> SafeWidget = Widget.GetCachedWidget();
	return SafeWidget == SNullWidget::NullWidget ? TSharedPtr<SWidget>() : SafeWidget;
}

TSharedRef<SWidget> UWidget::TakeWidget()
{
	if (const TSharedPtr<SWidget> Existing = MyWidget.Pin())
	{
		return Existing.ToSharedRef();
	}

	const TSharedRef<SWidget> Built = RebuildWidget();
	// Stored before synchronising, because the base SynchronizeProperties looks the widget up
	// again. Built keeps it alive meanwhile.
	MyWidget = Built;
	SynchronizeProperties();
	OnWidgetRebuilt();
	return Built;
}

TSharedRef<SWidget> UWidget::RebuildWidget()
{
	// The fallback for classes that build nothing; it is shared, so properties are never applied
	// to it.
	return SNullWidget::NullWidget;
}

void UWidget::OnWidgetRebuilt()
{
}

void UWidget::SynchronizeProperties()
{
	const TSharedPtr<SWidget> SafeWidget = GetEditableSlateWidget(*this);
	if (!SafeWidget)
	{
		return;
	}
	SafeWidget->SetEnabled(bIsEnabled);
	SafeWidget->SetVisibility(UE::UMG::Private::ConvertToSlate(Visibility));
}

void UWidget::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	MyWidget.Reset();
}

ESlateVisibility UWidget::GetVisibility() const
{
	const TSharedPtr<SWidget> SafeWidget = GetEditableSlateWidget(*this);
	// A built widget answers with its live Slate value, which may differ from the stored property.
	return SafeWidget ? UE::UMG::Private::ConvertFromSlate(SafeWidget->GetVisibility()) : Visibility;
}

void UWidget::SetVisibility(ESlateVisibility InVisibility)
{
	Visibility = InVisibility;
	const TSharedPtr<SWidget> SafeWidget = GetEditableSlateWidget(*this);
	if (SafeWidget)
	{
		SafeWidget->SetVisibility(UE::UMG::Private::ConvertToSlate(InVisibility));
	}
}

void UWidget::SetIsEnabled(bool bInIsEnabled)
{
	bIsEnabled = bInIsEnabled;
	const TSharedPtr<SWidget> SafeWidget = GetEditableSlateWidget(*this);
	if (SafeWidget)
	{
		SafeWidget->SetEnabled(bInIsEnabled);
	}
}

bool UWidget::IsVisible() const
{
	// The hit-test-invisible states count as visible, since they are still drawn; Collapsed and
	// Hidden do not.
	return UE::UMG::Private::ConvertToSlate(GetVisibility()).IsVisible();
}

UPanelWidget* UWidget::GetParent() const
{
	return Slot ? Slot->Parent.Get() : nullptr;
}

void UWidget::RemoveFromParent()
{
	if (UPanelWidget* CurrentParent = GetParent())
	{
		CurrentParent->RemoveChild(this);
	}
}

void UPanelSlot::SynchronizeProperties()
{
}

void UPanelSlot::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	// Reaches the child only while Content is set, which is why RemoveChildAt clears it after this
	// call.
	if (bReleaseChildren && Content)
	{
		Content->ReleaseSlateResources(bReleaseChildren);
	}
}

void UWidget::SetKeyboardFocus()
{
	const TSharedPtr<SWidget> SafeWidget = GetCachedWidget();
	// FSlateApplication::Get needs an initialised application, which may be absent, as in a
	// process without a user interface.
	if (SafeWidget && FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().SetUserFocus(0, SafeWidget);
	}
}
