/*
 * Implements a panel and a slot that write to UMGTestLog while the panel shows its children in a
 * Slate overlay. RebuildWidget fills the overlay, OnSlotRemoved takes single widgets out of it,
 * and ReleaseSlateResources drops it.
 */
#include "LoggingPanel.h"
#include "UMGTestLog.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SOverlay.h"

static FString NameOf(const UObject* Object)
{
	return Object ? Object->GetName() : FString(TEXT("None"));
}

void ULoggingPanelSlot::ReleaseSlateResources(bool bReleaseChildren)
{
	// Logged before the base call, so the entry shows Content and Parent as they stood when the
	// release began.
	UMGTestLog::Add(TEXT("SlotRelease ") + NameOf(Content) + (Parent ? TEXT(" in panel") : TEXT(" detached")));
	Super::ReleaseSlateResources(bReleaseChildren);
}

TSharedRef<SWidget> ULoggingPanel::RebuildWidget()
{
	UMGTestLog::Add(TEXT("Rebuild"));
	MyOverlay = SNew(SOverlay);
	for (const TObjectPtr<UPanelSlot>& PanelSlot : Slots)
	{
		MyOverlay->AddSlot()[PanelSlot->Content ? PanelSlot->Content->TakeWidget() : SNullWidget::NullWidget];
	}
	return MyOverlay.ToSharedRef();
}

void ULoggingPanel::OnWidgetRebuilt()
{
	UMGTestLog::Add(TEXT("Rebuilt"));
}

void ULoggingPanel::SynchronizeProperties()
{
	Super::SynchronizeProperties();
	UMGTestLog::Add(TEXT("Synchronize"));
}

void ULoggingPanel::ReleaseSlateResources(bool bReleaseChildren)
{
	UMGTestLog::Add(TEXT("Release"));
	Super::ReleaseSlateResources(bReleaseChildren);
	MyOverlay.Reset();
}

void ULoggingPanel::OnSlotAdded(UPanelSlot* InSlot)
{
	UMGTestLog::Add(TEXT("SlotAdded ") + NameOf(InSlot->Content));
}

void ULoggingPanel::OnSlotRemoved(UPanelSlot* InSlot)
{
	const bool bHasSlate = InSlot->Content && InSlot->Content->GetCachedWidget();
	UMGTestLog::Add(TEXT("SlotRemoved ") + NameOf(InSlot->Content) + (bHasSlate ? TEXT(" with slate") : TEXT("")));
	// A child without a Slate widget has nothing in the overlay to remove, and before the first
	// rebuild there is no overlay.
	if (MyOverlay && bHasSlate)
	{
		MyOverlay->RemoveSlot(InSlot->Content->GetCachedWidget().ToSharedRef());
	}
}
