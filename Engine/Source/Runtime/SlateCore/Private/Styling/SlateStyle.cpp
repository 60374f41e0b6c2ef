/*
 * Looks up brushes by name; for an unknown name GetBrush falls back to the default brush, while
 * GetOptionalBrush returns null so callers can tell.
 */
#include "Styling/SlateStyle.h"

const FSlateBrush* FSlateStyleSet::GetBrush(const FName PropertyName) const
{
	const FSlateBrush* Brush = GetOptionalBrush(PropertyName);
	return Brush ? Brush : &DefaultBrush;
}

const FSlateBrush* FSlateStyleSet::GetOptionalBrush(const FName PropertyName) const
{
	const TSharedRef<FSlateBrush>* Found = Brushes.Find(PropertyName);
	// Points at the shared brush and not at the map's entry, so adding more brushes does not move
	// it.
	return Found ? &Found->Get() : nullptr;
}
