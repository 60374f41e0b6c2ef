#pragma once

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"
#include "LoggingPanel.generated.h"

class SOverlay;

/** A slot that logs the release of its Slate resources. */
UCLASS()
class UMGTESTMODULE_API ULoggingPanelSlot : public UPanelSlot
{
	GENERATED_BODY()

public:
	void ReleaseSlateResources(bool bReleaseChildren) override;
};

/** An overlay-like panel that logs its rebuilds, synchronisations and slot notifications. */
UCLASS()
class UMGTESTMODULE_API ULoggingPanel : public UPanelWidget
{
	GENERATED_BODY()

public:
	void SynchronizeProperties() override;
	void ReleaseSlateResources(bool bReleaseChildren) override;
	TSharedPtr<SOverlay> GetOverlay() const { return MyOverlay; }

protected:
	TSharedRef<SWidget> RebuildWidget() override;
	void OnWidgetRebuilt() override;
	UClass* GetSlotClass() const override { return ULoggingPanelSlot::StaticClass(); }
	void OnSlotAdded(UPanelSlot* InSlot) override;
	void OnSlotRemoved(UPanelSlot* InSlot) override;

	TSharedPtr<SOverlay> MyOverlay;
};
