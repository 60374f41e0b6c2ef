/*
 * Carries a tint that accumulates by multiplication and a foreground colour that is simply
 * replaced; setters return the style itself for chaining.
 */
#pragma once

#include "CoreMinimal.h"

/** The colour state a parent passes to the children it paints. */
class SLATECORE_API FWidgetStyle
{
public:
	FWidgetStyle& SetColorAndOpacityTint(const FLinearColor& InTint)
	{
		ColorAndOpacityTint = InTint;
		return *this;
	}
	/* Multiplies per channel, alpha included: an alpha of 0.5 blended with 0.5 leaves 0.25. */
	FWidgetStyle& BlendColorAndOpacityTint(const FLinearColor& InTint)
	{
		ColorAndOpacityTint = ColorAndOpacityTint * InTint;
		return *this;
	}
	FWidgetStyle& SetForegroundColor(const FLinearColor& InForeground)
	{
		ForegroundColor = InForeground;
		return *this;
	}

	const FLinearColor& GetColorAndOpacityTint() const { return ColorAndOpacityTint; }
	const FLinearColor& GetForegroundColor() const { return ForegroundColor; }

private:
	FLinearColor ColorAndOpacityTint = FLinearColor::White;
	FLinearColor ForegroundColor = FLinearColor::White;
};
