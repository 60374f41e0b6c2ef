/*
 * Plain value structs that hold the look of text blocks, editable text boxes and combo boxes. Each
 * starts from usable defaults, can be edited as reflected properties and compares by value through
 * its own operator==. The two box styles embed whole brushes and also offer a const default
 * through GetDefault, so a customised style starts as a copy of it.
 */
#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Layout/Margin.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "SlateTypes.generated.h"

/** How a text block draws its text. */
USTRUCT(BlueprintType)
struct SLATECORE_API FTextBlockStyle
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateFontInfo Font = FSlateFontInfo(10.f);

	/* Default-constructed, so it is a specified white; text follows the widget style's foreground
	   only when this is set to FSlateColor::UseForeground(). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateColor ColorAndOpacity;

	bool operator==(const FTextBlockStyle& Other) const { return Font == Other.Font && ColorAndOpacity == Other.ColorAndOpacity; }
};

/** How an editable text box draws its background and text. */
USTRUCT(BlueprintType)
struct SLATECORE_API FEditableTextBoxStyle
{
	GENERATED_BODY()

	FEditableTextBoxStyle();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush BackgroundImageNormal;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush BackgroundImageFocused;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateFontInfo Font = FSlateFontInfo(9.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateColor ForegroundColor = FSlateColor(FLinearColor::Black);

	/* Horizontal then vertical: 4 on the left and right and 2 at the top and bottom, so it adds 8
	   to the width and 4 to the height. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FMargin Padding = FMargin(4.f, 2.f);

	static const FEditableTextBoxStyle& GetDefault();

	bool operator==(const FEditableTextBoxStyle& Other) const
	{
		/* A new property has to be added here by hand, or styles that differ only in it compare
		   equal. Brush resources compare by object pointer, not by content. */
		return BackgroundImageNormal == Other.BackgroundImageNormal && BackgroundImageFocused == Other.BackgroundImageFocused && Font == Other.Font
			&& ForegroundColor == Other.ForegroundColor && Padding == Other.Padding;
	}
};

/** How a combo box draws its button. */
USTRUCT(BlueprintType)
struct SLATECORE_API FComboBoxStyle
{
	GENERATED_BODY()

	FComboBoxStyle();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush Background;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FMargin ContentPadding = FMargin(4.f, 2.f);

	static const FComboBoxStyle& GetDefault();

	bool operator==(const FComboBoxStyle& Other) const { return Background == Other.Background && ContentPadding == Other.ContentPadding; }
};
