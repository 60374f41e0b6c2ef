/*
 * Records what a window should draw as a list of elements. Each Make function checks its input and
 * then goes through Add, which fills the shared fields and stamps the element with the clip on top
 * of the stack at that moment. A clip therefore has to be pushed before the elements it limits and
 * popped after them. Input with nothing to draw, such as a null brush or empty text, adds no
 * element.
 */
#include "Rendering/DrawElements.h"

FSlateDrawElement& FSlateDrawElement::Add(FSlateWindowElementList& ElementList, EElementType InType, uint32 InLayer, const FPaintGeometry& InGeometry,
	ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	// The reference points into the list's array and holds only until the next element is added,
	// since growth can move the storage.
	FSlateDrawElement& Element = ElementList.DrawElements.AddDefaulted_GetRef();
	Element.ElementType = InType;
	Element.Layer = int32(InLayer);
	Element.PaintGeometry = InGeometry;
	Element.DrawEffects = InDrawEffects;
	Element.Tint = InTint;
	Element.ClippingRect = ElementList.GetClippingRect();
	return Element;
}

void FSlateDrawElement::MakeBox(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FSlateBrush* InBrush,
	ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	if (!InBrush || InBrush->GetDrawType() == ESlateBrushDrawType::NoDrawType)
	{
		return;
	}

	// The brush is copied, so later changes to the caller's brush do not reach the recorded
	// element.
	Add(ElementList, EElementType::ET_Box, InLayer, PaintGeometry, InDrawEffects, InTint).Brush = *InBrush;
}

void FSlateDrawElement::MakeRotatedBox(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FSlateBrush* InBrush,
	ESlateDrawEffect InDrawEffects, float Angle2D, TOptional<FVector2D> InRotationPoint, ERotationSpace RotationSpace, const FLinearColor& InTint)
{
	if (!InBrush || InBrush->GetDrawType() == ESlateBrushDrawType::NoDrawType)
	{
		return;
	}

	FSlateDrawElement& Element = Add(ElementList, EElementType::ET_RotatedBox, InLayer, PaintGeometry, InDrawEffects, InTint);
	Element.Brush = *InBrush;
	Element.Angle = Angle2D;
	const FSlateRenderTransform& Transform = PaintGeometry.GetAccumulatedRenderTransform();
	// Without a given point the box turns about its centre: a local size of 100 by 40 gives (50,
	// 20).
	const FVector2D LocalPoint = InRotationPoint.IsSet() ? InRotationPoint.GetValue() : FVector2D(PaintGeometry.GetLocalSize() * 0.5f);
	// The stored point is in the space the render transform leads to. Only an explicit point
	// marked RelativeToWorld is already there; the default centre is local whatever the rotation
	// space says, so it is transformed as well.
	Element.RotationPoint = RotationSpace == RelativeToWorld && InRotationPoint.IsSet() ? InRotationPoint.GetValue()
																						: FVector2D(Transform.TransformPoint(FVector2f(LocalPoint)));
}

void FSlateDrawElement::MakeText(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FString& InText,
	const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	if (InText.IsEmpty())
	{
		return;
	}

	FSlateDrawElement& Element = Add(ElementList, EElementType::ET_Text, InLayer, PaintGeometry, InDrawEffects, InTint);
	Element.Text = InText;
	Element.FontInfo = InFontInfo;
}

void FSlateDrawElement::MakeLines(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, TArray<FVector2D> Points,
	ESlateDrawEffect InDrawEffects, const FLinearColor& InTint, bool /*bAntialias*/, float Thickness)
{
	// One point makes no segment, so a line needs at least two.
	if (Points.Num() < 2)
	{
		return;
	}

	FSlateDrawElement& Element = Add(ElementList, EElementType::ET_Lines, InLayer, PaintGeometry, InDrawEffects, InTint);
	// Points was passed by value, so its storage can be moved into the element without another
	// copy.
	Element.Points = MoveTemp(Points);
	Element.Thickness = Thickness;
}

void FSlateWindowElementList::PushClip(const FSlateRect& ClipRect)
{
	// Intersecting with the clip below means a nested clip can only narrow: pushing 50 to 200
	// inside 0 to 100 leaves 50 to 100. The stored entry is already the combined result, so the
	// top alone is enough.
	ClipStack.Add(ClipStack.Num() > 0 ? ClipStack.Last().IntersectionWith(ClipRect) : ClipRect);
}

void FSlateWindowElementList::PopClip()
{
	// A pop with no matching push does nothing.
	if (ClipStack.Num() > 0)
	{
		ClipStack.Pop();
	}
}

FSlateRect FSlateWindowElementList::GetClippingRect() const
{
	// Elements recorded with no clip on the stack carry a default-constructed rectangle.
	return ClipStack.Num() > 0 ? ClipStack.Last() : FSlateRect();
}
