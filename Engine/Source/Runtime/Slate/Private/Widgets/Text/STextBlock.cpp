/*
 * Measures and draws one text with a single font and colour. ComputeDesiredSize uses the
 * renderer's font measure service, and OnPaint emits one text element from the same Text and Font
 * attributes.
 */
#include "Widgets/Text/STextBlock.h"
#include "Fonts/FontMeasure.h"
#include "Framework/Application/SlateApplication.h"
#include "Rendering/DrawElements.h"
#include "Rendering/SlateRenderer.h"

SLATE_IMPLEMENT_WIDGET(STextBlock)

void STextBlock::PrivateRegisterAttributes(FSlateAttributeInitializer& AttributeInitializer)
{
	// Text and font change the measured size and so need a new layout, while the colour needs only
	// a repaint.
	SLATE_ADD_MEMBER_ATTRIBUTE_DEFINITION_WITH_NAME(AttributeInitializer, "Text", BoundText, EInvalidateWidgetReason::Layout);
	SLATE_ADD_MEMBER_ATTRIBUTE_DEFINITION_WITH_NAME(AttributeInitializer, "Font", Font, EInvalidateWidgetReason::Layout);
	SLATE_ADD_MEMBER_ATTRIBUTE_DEFINITION_WITH_NAME(AttributeInitializer, "ColorAndOpacity", ColorAndOpacity, EInvalidateWidgetReason::Paint);
}

STextBlock::STextBlock()
	: BoundText(*this)
	, Font(*this, FSlateFontInfo(10.f))
	, ColorAndOpacity(*this, FSlateColor::UseForeground())
{
	SetCanTick(false);
}

void STextBlock::Construct(const FArguments& InArgs)
{
	BoundText.Assign(*this, InArgs._Text);
	Font.Assign(*this, InArgs._Font);
	ColorAndOpacity.Assign(*this, InArgs._ColorAndOpacity);
}

FVector2D STextBlock::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	// The measure service is reached through the application, so without one the size is zero.
	if (!FSlateApplication::IsInitialized())
	{
		return FVector2D::ZeroVector;
	}
	// An empty text is still one line high, as a text layout always holds a line.
	const TSharedRef<FSlateFontMeasure> Measure = FSlateApplication::Get().GetRenderer()->GetFontMeasureService();
	// Measuring happens at the scaled font size, and dividing brings the result back to unscaled
	// units: 30 wide at scale 2 gives 15. The scale must not be zero.
	const FVector2D TextSize = Measure->Measure(BoundText.Get(), Font.Get(), LayoutScaleMultiplier) / double(LayoutScaleMultiplier);
	const double LineHeight = double(Measure->GetMaxCharacterHeight(Font.Get(), LayoutScaleMultiplier)) / double(LayoutScaleMultiplier);
	return FVector2D(TextSize.X, FMath::Max(TextSize.Y, LineHeight));
}

int32 STextBlock::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&, FSlateWindowElementList& OutDrawElements, int32 LayerId,
	const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const FLinearColor Tint = ColorAndOpacity.Get().GetColor(InWidgetStyle) * InWidgetStyle.GetColorAndOpacityTint();
	FSlateDrawElement::MakeText(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), BoundText.Get(), Font.Get(),
		ShouldBeEnabled(bParentEnabled) ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect, Tint);
	// The text uses only the layer it was given, so that layer is also the highest one used.
	return LayerId;
}
