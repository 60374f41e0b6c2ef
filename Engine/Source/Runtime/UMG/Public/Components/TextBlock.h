/*
 * Keeps a text with its font and colour as reflected properties beside the Slate text block that
 * draws them. The properties exist without any Slate widget, so they can be set before one is
 * built. Blueprint reads them directly but writes through the setters.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Fonts/SlateFontInfo.h"
#include "Styling/SlateColor.h"
#include "TextBlock.generated.h"

class STextBlock;

/** Shows a text. */
UCLASS()
class UMG_API UTextBlock : public UWidget
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Content)
	FText Text;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Appearance)
	FSlateFontInfo Font = FSlateFontInfo(24.f);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Appearance)
	FSlateColor ColorAndOpacity = FSlateColor(FLinearColor::White);

	// Reads the property and not the Slate widget, so it also works before the widget is built or
	// after it is released.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	FText GetText() const { return Text; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void SetText(FText InText);
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetFont(FSlateFontInfo InFontInfo);
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetColorAndOpacity(FSlateColor InColorAndOpacity);

	//~ Begin UWidget Interface
	void SynchronizeProperties() override;
	//~ End UWidget Interface

	//~ Begin UVisual Interface
	void ReleaseSlateResources(bool bReleaseChildren) override;
	//~ End UVisual Interface

protected:
	//~ Begin UWidget Interface
	TSharedRef<SWidget> RebuildWidget() override;
	//~ End UWidget Interface

	TSharedPtr<STextBlock> MyTextBlock;
};
