/*
 * Supplies the default looks of text boxes and combo boxes, each built once on first request and
 * then shared by reference.
 */
#include "Styling/SlateTypes.h"
#include "Styling/CoreStyle.h"

FEditableTextBoxStyle::FEditableTextBoxStyle()
	: BackgroundImageNormal(FSlateColorBrush(FLinearColor::White))
	, BackgroundImageFocused(FSlateColorBrush(FLinearColor(0.9f, 0.95f, 1.f)))
{
}

const FEditableTextBoxStyle& FEditableTextBoxStyle::GetDefault()
{
	static const FEditableTextBoxStyle Default;
	return Default;
}

// The background is a copy, so editing a combo box style leaves the core style's brush alone.
FComboBoxStyle::FComboBoxStyle()
	: Background(*FCoreStyle::Get().GetBrush(TEXT("Border")))
{
}

const FComboBoxStyle& FComboBoxStyle::GetDefault()
{
	static const FComboBoxStyle Default;
	return Default;
}
