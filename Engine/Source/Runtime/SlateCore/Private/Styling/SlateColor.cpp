/*
 * Resolves a colour for painting: a specified colour wins, otherwise the style's foreground colour
 * applies.
 */
#include "Styling/SlateColor.h"
#include "Styling/WidgetStyle.h"

const FLinearColor& FSlateColor::GetColor(const FWidgetStyle& InWidgetStyle) const
{
	return IsColorSpecified() ? SpecifiedColor : InWidgetStyle.GetForegroundColor();
}
