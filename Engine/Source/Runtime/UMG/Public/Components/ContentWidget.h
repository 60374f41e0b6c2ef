#pragma once

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"
#include "ContentWidget.generated.h"

/** A panel of at most one child, its content. */
UCLASS(Abstract)
class UMG_API UContentWidget : public UPanelWidget
{
	GENERATED_BODY()

public:
	UContentWidget();

	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	UWidget* GetContent() const { return GetChildAt(0); }
	/** Replaces the content; null only clears it. */
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	UPanelSlot* SetContent(UWidget* Content);
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	UPanelSlot* GetContentSlot() const { return Slots.Num() > 0 ? Slots[0].Get() : nullptr; }
};
