#pragma once

#include "CoreMinimal.h"

class FSlateFontMeasure;

/** The headless renderer: it draws nothing itself (windows keep their recorded elements) but serves font measurement. */
class SLATECORE_API FSlateRenderer
{
public:
	FSlateRenderer();
	virtual ~FSlateRenderer() = default;

	TSharedRef<FSlateFontMeasure> GetFontMeasureService() const { return FontMeasure; }

private:
	TSharedRef<FSlateFontMeasure> FontMeasure;
};
