/*
 * Declares the slot that places a border's child, with padding and alignment kept as properties.
 * BuildSlot takes the SBorder to work with, and the slot holds it weakly, so it never keeps the
 * border's Slate widget alive.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"
#include "BorderSlot.generated.h"

class SBorder;

/** The content place of a border: padding and alignment of the content. */
UCLASS()
class UMG_API UBorderSlot : public UPanelSlot
{
	GENERATED_BODY()

public:
	// The two values are horizontal and vertical: 4 units left and right, 2 above and below,
	// taking 8 from the width and 4 from the height.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Layout|Border Slot")
	FMargin Padding = FMargin(4.f, 2.f);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Layout|Border Slot")
	TEnumAsByte<EHorizontalAlignment> HorizontalAlignment = HAlign_Fill;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Layout|Border Slot")
	TEnumAsByte<EVerticalAlignment> VerticalAlignment = VAlign_Fill;

	// Blueprints can read the properties but not write them, so they make changes through these
	// setters.
	UFUNCTION(BlueprintCallable, Category = "Layout|Border Slot")
	void SetPadding(FMargin InPadding);
	UFUNCTION(BlueprintCallable, Category = "Layout|Border Slot")
	void SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment);
	UFUNCTION(BlueprintCallable, Category = "Layout|Border Slot")
	void SetVerticalAlignment(EVerticalAlignment InVerticalAlignment);

	void BuildSlot(TSharedRef<SBorder> InBorder);

	//~ Begin UPanelSlot Interface
	void SynchronizeProperties() override;
	//~ End UPanelSlot Interface

	//~ Begin UVisual Interface
	void ReleaseSlateResources(bool bReleaseChildren) override;
	//~ End UVisual Interface

private:
	TWeakPtr<SBorder> Border;
};
