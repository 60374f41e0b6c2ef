#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"

/** Measures text in slate units with the font's real glyph advances and line height. */
class SLATECORE_API FSlateFontMeasure
{
public:
	static TSharedRef<FSlateFontMeasure> Create();
	virtual ~FSlateFontMeasure() = default;

	/** Width of the widest line (advances with kerning) by the line height times the line count; (0, 0) for empty text. */
	FVector2D Measure(const FString& Text, const FSlateFontInfo& InFontInfo, float FontScale = 1.f) const;
	FVector2D Measure(const FText& Text, const FSlateFontInfo& InFontInfo, float FontScale = 1.f) const
	{
		return Measure(Text.ToString(), InFontInfo, FontScale);
	}
	/** Height of one line. */
	uint16 GetMaxCharacterHeight(const FSlateFontInfo& InFontInfo, float FontScale = 1.f) const;
	/** Distance from a line's top to its baseline. */
	float GetBaseline(const FSlateFontInfo& InFontInfo, float FontScale = 1.f) const;

	/** The font file every typeface of the stand-in resolves to; the renderer draws with the same one. */
	static const char* GetDefaultFontFile();
};
