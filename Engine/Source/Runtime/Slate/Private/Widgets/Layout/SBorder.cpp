/*
 * Draws a brush behind a single child and passes on mouse handlers given at construction. The
 * brush and its colour are attributes that OnPaint reads on each paint, so bound values are picked
 * up there.
 */
#include "Widgets/Layout/SBorder.h"
#include "Rendering/DrawElements.h"
#include "Styling/CoreStyle.h"
#include "Widgets/SNullWidget.h"

SLATE_IMPLEMENT_WIDGET(SBorder)

void SBorder::PrivateRegisterAttributes(FSlateAttributeInitializer& AttributeInitializer)
{
	// Both attributes affect only how the border looks, so a change asks for a repaint and no new
	// layout.
	SLATE_ADD_MEMBER_ATTRIBUTE_DEFINITION_WITH_NAME(AttributeInitializer, "BorderImage", BorderImage, EInvalidateWidgetReason::Paint);
	SLATE_ADD_MEMBER_ATTRIBUTE_DEFINITION_WITH_NAME(AttributeInitializer, "BorderBackgroundColor", BorderBackgroundColor, EInvalidateWidgetReason::Paint);
}

const FSlateBrush* SBorder::DefaultBorderBrush()
{
	return FCoreStyle::Get().GetBrush(TEXT("Border"));
}

SBorder::SBorder()
	: BorderImage(*this, DefaultBorderBrush())
	, BorderBackgroundColor(*this, FLinearColor::White)
{
}

void SBorder::Construct(const FArguments& InArgs)
{
	// An unset argument is skipped, which keeps the value the widget already has.
	if (InArgs._ColorAndOpacity.IsSet())
	{
		SetColorAndOpacity(InArgs._ColorAndOpacity);
	}
	if (InArgs._ForegroundColor.IsSet())
	{
		SetForegroundColor(InArgs._ForegroundColor);
	}
	BorderImage.Assign(*this, InArgs._BorderImage);
	BorderBackgroundColor.Assign(*this, InArgs._BorderBackgroundColor);
	SetOnMouseButtonDown(InArgs._OnMouseButtonDown);
	SetOnMouseButtonUp(InArgs._OnMouseButtonUp);
	SetOnMouseMove(InArgs._OnMouseMove);
	SetOnMouseDoubleClick(InArgs._OnMouseDoubleClick);
	ChildSlot.HAlign(InArgs._HAlign).VAlign(InArgs._VAlign).Padding(InArgs._Padding)[InArgs._Content.Widget];
}

int32 SBorder::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const FSlateBrush* Brush = BorderImage.Get();
	const bool bEnabled = ShouldBeEnabled(bParentEnabled);
	// Without a drawable brush the box is left out, but the child is still painted below.
	if (Brush && Brush->GetDrawType() != ESlateBrushDrawType::NoDrawType)
	{
		// The three colours multiply per channel: alphas of 0.5, 0.5 and 1 give 0.25.
		const FLinearColor Tint = Brush->GetTint(InWidgetStyle) * BorderBackgroundColor.Get().GetColor(InWidgetStyle) * InWidgetStyle.GetColorAndOpacityTint();
		FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), Brush,
			bEnabled ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect, Tint);
	}
	// Passing bEnabled rather than bParentEnabled makes a disabled border disable its child as
	// well.
	return SCompoundWidget::OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bEnabled);
}
