#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Styling/ISlateStyle.h"

/** The core widgets' style: the brushes ("Border", "WhiteBrush", ...) and the default font. */
class SLATECORE_API FCoreStyle
{
public:
	static const ISlateStyle& Get();
	/** The default font at a size, as the engine's DEFAULT_FONT. */
	static FSlateFontInfo GetDefaultFontStyle(FName TypefaceFontName, float Size);
};

#define DEFAULT_FONT(...) FCoreStyle::GetDefaultFontStyle(__VA_ARGS__)
