#pragma once

#include "CoreMinimal.h"
#include "SlateColor.generated.h"

class FWidgetStyle;

/** Whether a colour is given or taken from the widget style's foreground. */
UENUM(BlueprintType)
enum class ESlateColorStylingMode : uint8
{
	UseColor_Specified,
	UseColor_Foreground,
};

/** A colour for widgets: a given one, or the foreground of the style it is drawn with. */
USTRUCT(BlueprintType)
struct SLATECORE_API FSlateColor
{
	GENERATED_BODY()

	FSlateColor() = default;
	FSlateColor(const FLinearColor& InColor) : SpecifiedColor(InColor) {}

	static FSlateColor UseForeground()
	{
		FSlateColor Color;
		Color.ColorUseRule = ESlateColorStylingMode::UseColor_Foreground;
		return Color;
	}

	/** The specified colour, or the style's foreground colour. */
	const FLinearColor& GetColor(const FWidgetStyle& InWidgetStyle) const;
	const FLinearColor& GetSpecifiedColor() const { return SpecifiedColor; }
	bool IsColorSpecified() const { return ColorUseRule == ESlateColorStylingMode::UseColor_Specified; }

	bool operator==(const FSlateColor& Other) const { return SpecifiedColor == Other.SpecifiedColor && ColorUseRule == Other.ColorUseRule; }
	bool operator!=(const FSlateColor& Other) const { return !(*this == Other); }

protected:
	UPROPERTY(EditAnywhere, Category = Color)
	FLinearColor SpecifiedColor = FLinearColor::White;

	UPROPERTY()
	ESlateColorStylingMode ColorUseRule = ESlateColorStylingMode::UseColor_Specified;
};
