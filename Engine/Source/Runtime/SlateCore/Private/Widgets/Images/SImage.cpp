/*
 * Draws one brush across the area the widget is given and asks for that brush's size in layout.
 * Construct moves the arguments into three tracked attributes, which ComputeDesiredSize and
 * OnPaint read afresh on each call. A change to one of them triggers the invalidation registered
 * for it.
 */
#include "Widgets/Images/SImage.h"
#include "Rendering/DrawElements.h"
#include "Styling/CoreStyle.h"

SLATE_IMPLEMENT_WIDGET(SImage)

void SImage::PrivateRegisterAttributes(FSlateAttributeInitializer& AttributeInitializer)
{
	// The image and the size override feed the desired size and so need a new layout; the colour
	// affects painting alone.
	SLATE_ADD_MEMBER_ATTRIBUTE_DEFINITION_WITH_NAME(AttributeInitializer, "Image", Image, EInvalidateWidgetReason::Layout);
	SLATE_ADD_MEMBER_ATTRIBUTE_DEFINITION_WITH_NAME(AttributeInitializer, "ColorAndOpacity", ColorAndOpacity, EInvalidateWidgetReason::Paint);
	SLATE_ADD_MEMBER_ATTRIBUTE_DEFINITION_WITH_NAME(AttributeInitializer, "DesiredSizeOverride", DesiredSizeOverride, EInvalidateWidgetReason::Layout);
}

const FSlateBrush* SImage::FCoreStyleDefaultBrush()
{
	return FCoreStyle::Get().GetBrush(TEXT("WhiteBrush"));
}

SImage::SImage()
	: Image(*this, nullptr)
	, ColorAndOpacity(*this, FLinearColor::White)
	, DesiredSizeOverride(*this)
{
	// The image has no work to do per frame, so it opts out of ticking.
	SetCanTick(false);
}

void SImage::Construct(const FArguments& InArgs)
{
	Image.Assign(*this, InArgs._Image);
	ColorAndOpacity.Assign(*this, InArgs._ColorAndOpacity);
	DesiredSizeOverride.Assign(*this, InArgs._DesiredSizeOverride);
}

int32 SImage::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&, FSlateWindowElementList& OutDrawElements, int32 LayerId,
	const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const FSlateBrush* ImageBrush = Image.Get();
	// Nothing is drawn, so the incoming layer is returned unchanged.
	if (!ImageBrush || ImageBrush->GetDrawType() == ESlateBrushDrawType::NoDrawType)
	{
		return LayerId;
	}

	// The parent's state counts too, so an image under a disabled parent is drawn with the
	// disabled effect.
	const ESlateDrawEffect DrawEffects = ShouldBeEnabled(bParentEnabled) ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect;
	// The three colours multiply per channel: an inherited tint of 0.5, a widget colour of 0.5 and
	// a brush tint of 1 give 0.25.
	const FLinearColor FinalColorAndOpacity(
		InWidgetStyle.GetColorAndOpacityTint() * ColorAndOpacity.Get().GetColor(InWidgetStyle) * ImageBrush->GetTint(InWidgetStyle));
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), ImageBrush, DrawEffects, FinalColorAndOpacity);
	// The box used this same layer, so the caller learns the highest layer taken and can draw
	// above it.
	return LayerId;
}

FVector2D SImage::ComputeDesiredSize(float) const
{
	const TOptional<FVector2D>& Override = DesiredSizeOverride.Get();
	// A set override wins even when it is zero, and the brush is then not consulted.
	if (Override.IsSet())
	{
		return Override.GetValue();
	}
	const FSlateBrush* ImageBrush = Image.Get();
	// A null brush wants no space, but a brush with NoDrawType still claims its ImageSize though
	// OnPaint draws nothing for it.
	return ImageBrush ? ImageBrush->ImageSize : FVector2D::ZeroVector;
}
