/*
 * Describes how one child sits in an overlay: the reflected properties hold the values, and a raw
 * pointer refers to the Slate slot they apply to. Blueprint can read the properties but changes
 * them through the setters.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"
#include "Widgets/SOverlay.h"
#include "OverlaySlot.generated.h"

/** A layer of an overlay: padding and alignment of its child. */
UCLASS()
class UMG_API UOverlaySlot : public UPanelSlot
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Layout|Overlay Slot")
	FMargin Padding;

	// Left and top, rather than fill, let the child keep its desired size until content chooses
	// otherwise.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Layout|Overlay Slot")
	TEnumAsByte<EHorizontalAlignment> HorizontalAlignment = HAlign_Left;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Layout|Overlay Slot")
	TEnumAsByte<EVerticalAlignment> VerticalAlignment = VAlign_Top;

	UFUNCTION(BlueprintCallable, Category = "Layout|Overlay Slot")
	void SetPadding(FMargin InPadding);
	UFUNCTION(BlueprintCallable, Category = "Layout|Overlay Slot")
	void SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment);
	UFUNCTION(BlueprintCallable, Category = "Layout|Overlay Slot")
	void SetVerticalAlignment(EVerticalAlignment InVerticalAlignment);

	void BuildSlot(TSharedRef<SOverlay> InOverlay);

	//~ Begin UPanelSlot Interface
	void SynchronizeProperties() override;
	//~ End UPanelSlot Interface

	//~ Begin UVisual Interface
	void ReleaseSlateResources(bool bReleaseChildren) override;
	//~ End UVisual Interface

private:
	// Not owned: an SOverlay owns its slots, so this pointer is valid only while that overlay
	// still holds the slot.
	SOverlay::FOverlaySlot* Slot = nullptr;
};
