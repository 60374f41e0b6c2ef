#include "Components/Widget.h"
#include "Components/PanelWidget.h"
#include "Framework/Application/SlateApplication.h"
#include "Widgets/SNullWidget.h"

void UVisual::ReleaseSlateResources(bool)
{
}

UWidget::UWidget() = default;

TSharedRef<SWidget> UWidget::TakeWidget()
{
	if (const TSharedPtr<SWidget> Existing = MyWidget.Pin())
	{
		return Existing.ToSharedRef();
	}

	const TSharedRef<SWidget> Built = RebuildWidget();
	MyWidget = Built;
	SynchronizeProperties();
	OnWidgetRebuilt();
	return Built;
}

TSharedRef<SWidget> UWidget::RebuildWidget()
{
	return SNullWidget::NullWidget;
}

void UWidget::OnWidgetRebuilt()
{
}

void UWidget::SynchronizeProperties()
{
	const TSharedPtr<SWidget> SafeWidget = GetCachedWidget();
	if (!SafeWidget || SafeWidget == SNullWidget::NullWidget)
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
	const TSharedPtr<SWidget> SafeWidget = GetCachedWidget();
	return SafeWidget && SafeWidget != SNullWidget::NullWidget ? UE::UMG::Private::ConvertFromSlate(SafeWidget->GetVisibility()) : Visibility;
}

void UWidget::SetVisibility(ESlateVisibility InVisibility)
{
	Visibility = InVisibility;
	const TSharedPtr<SWidget> SafeWidget = GetCachedWidget();
	if (SafeWidget && SafeWidget != SNullWidget::NullWidget)
	{
		SafeWidget->SetVisibility(UE::UMG::Private::ConvertToSlate(InVisibility));
	}
}

void UWidget::SetIsEnabled(bool bInIsEnabled)
{
	bIsEnabled = bInIsEnabled;
	const TSharedPtr<SWidget> SafeWidget = GetCachedWidget();
	if (SafeWidget && SafeWidget != SNullWidget::NullWidget)
	{
		SafeWidget->SetEnabled(bInIsEnabled);
	}
}

bool UWidget::IsVisible() const
{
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
	if (bReleaseChildren && Content)
	{
		Content->ReleaseSlateResources(bReleaseChildren);
	}
}

void UWidget::SetKeyboardFocus()
{
	const TSharedPtr<SWidget> SafeWidget = GetCachedWidget();
	if (SafeWidget && FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().SetUserFocus(0, SafeWidget);
	}
}
