/*
 * Builds the default style set and serves it to both style accessors. FAppStyle hands out the very
 * same set as FCoreStyle, so a brush name resolves alike through either.
 */
#include "Styling/CoreStyle.h"
#include "Styling/AppStyle.h"
#include "Styling/SlateStyle.h"

static FSlateStyleSet MakeCoreStyle()
{
	FSlateStyleSet Style(TEXT("CoreStyle"));

	FSlateBrush Border;
	Border.DrawType = ESlateBrushDrawType::Border;
	// The margin is a fraction of the image, here 4 of 16 units or 0.25 on each side.
	Border.Margin = FMargin(4.f / 16.f);
	Border.ImageSize = FVector2D(16.0, 16.0);
	Border.TintColor = FLinearColor(0.02f, 0.02f, 0.02f);
	Style.Set(TEXT("Border"), Border);

	Style.Set(TEXT("WhiteBrush"), FSlateColorBrush(FLinearColor::White));
	Style.Set(TEXT("NoBrush"), FSlateNoResource());
	return Style;
}

const ISlateStyle& FCoreStyle::Get()
{
	// Built on first use, so other static objects can ask for it whatever their own construction
	// order.
	static const FSlateStyleSet Style = MakeCoreStyle();
	return Style;
}

FSlateFontInfo FCoreStyle::GetDefaultFontStyle(FName TypefaceFontName, float Size)
{
	return FSlateFontInfo(Size, TypefaceFontName);
}

const ISlateStyle& FAppStyle::Get()
{
	return FCoreStyle::Get();
}
