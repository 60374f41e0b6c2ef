/*
 * Measures text for layout by adding up glyph advances from the shared FreeType face. Each query
 * multiplies the point size by FontScale and converts it to pixels, so results are in scaled
 * pixels. Of the font info only the size is used; the typeface name has no effect here.
 */
#include "Fonts/FontMeasure.h"
#include "Fonts/FreeTypeFace.h"

TSharedRef<FSlateFontMeasure> FSlateFontMeasure::Create()
{
	return MakeShared<FSlateFontMeasure>();
}

const char* FSlateFontMeasure::GetDefaultFontFile()
{
	return SLATE_DEFAULT_FONT_FILE;
}

FVector2D FSlateFontMeasure::Measure(const FString& Text, const FSlateFontInfo& InFontInfo, float FontScale) const
{
	// Empty text has no height either, whereas a lone newline measures as two lines.
	if (Text.IsEmpty())
	{
		return FVector2D::ZeroVector;
	}

	FFreeTypeFace& Face = FFreeTypeFace::Get();
	// At 12 points and a scale of 1 this gives 12 * 96 / 72 = 16 pixels.
	const float PixelSize = FFreeTypeFace::PixelSizeOf(InFontInfo.Size * FontScale);
	double WidestLine = 0;
	double LineWidth = 0;
	int32 LineCount = 1;
	uint32 PreviousCodepoint = 0;
	for (const TCHAR Character : Text)
	{
		if (Character == TEXT('\n'))
		{
			WidestLine = FMath::Max(WidestLine, LineWidth);
			LineWidth = 0;
			// Stops kerning from pairing the last character of one line with the first of the
			// next.
			PreviousCodepoint = 0;
			++LineCount;
			continue;
		}
		LineWidth += Face.GetAdvance(PreviousCodepoint, uint32(Character), PixelSize);
		PreviousCodepoint = uint32(Character);
	}
	// The last line has no newline to end it, so its width is compared here.
	WidestLine = FMath::Max(WidestLine, LineWidth);
	return FVector2D(WidestLine, double(Face.GetLineHeight(PixelSize)) * LineCount);
}

uint16 FSlateFontMeasure::GetMaxCharacterHeight(const FSlateFontInfo& InFontInfo, float FontScale) const
{
	// Rounds up, so a line height of 18.2 gives 19 and the whole line fits.
	return uint16(FMath::CeilToInt(FFreeTypeFace::Get().GetLineHeight(FFreeTypeFace::PixelSizeOf(InFontInfo.Size * FontScale))));
}

float FSlateFontMeasure::GetBaseline(const FSlateFontInfo& InFontInfo, float FontScale) const
{
	return FFreeTypeFace::Get().GetAscender(FFreeTypeFace::PixelSizeOf(InFontInfo.Size * FontScale));
}
