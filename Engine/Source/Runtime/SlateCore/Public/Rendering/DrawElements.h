#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Layout/Geometry.h"
#include "Layout/SlateRect.h"
#include "Rendering/RenderingCommon.h"
#include "Styling/SlateBrush.h"

class FSlateWindowElementList;
class SWindow;

/**
 * One recorded drawing request: a box, a text run or a polyline on a layer, with its paint geometry. The stand-in keeps
 * what the engine would hand to its renderer so tests can read it back and the rasterizer can draw it.
 */
class SLATECORE_API FSlateDrawElement
{
public:
	enum class EElementType : uint8
	{
		ET_Box,
		ET_RotatedBox,
		ET_Text,
		ET_Lines,
	};

	enum ERotationSpace
	{
		/** The rotation point is relative to the element's top-left corner. */
		RelativeToElement,
		/** The rotation point is in window space. */
		RelativeToWorld,
	};

	/** Nothing is recorded for a null brush or one with NoDrawType. */
	static void MakeBox(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FSlateBrush* InBrush,
		ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White);
	/** A box turned by Angle2D radians around the rotation point (the box's centre when unset). */
	static void MakeRotatedBox(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FSlateBrush* InBrush,
		ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, float Angle2D = 0.f, TOptional<FVector2D> InRotationPoint = TOptional<FVector2D>(),
		ERotationSpace RotationSpace = RelativeToElement, const FLinearColor& InTint = FLinearColor::White);
	/** Nothing is recorded for an empty text. */
	static void MakeText(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FString& InText,
		const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White);
	static void MakeText(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FText& InText,
		const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White)
	{
		MakeText(ElementList, InLayer, PaintGeometry, InText.ToString(), InFontInfo, InDrawEffects, InTint);
	}
	/** Points in the paint geometry's local space; fewer than two record nothing. */
	static void MakeLines(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, TArray<FVector2D> Points,
		ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White, bool bAntialias = true,
		float Thickness = 1.f);

	EElementType GetElementType() const { return ElementType; }
	int32 GetLayer() const { return Layer; }
	const FPaintGeometry& GetPaintGeometry() const { return PaintGeometry; }
	/** A copy of the brush as it was when the element was made. */
	const FSlateBrush& GetBrush() const { return Brush; }
	const FLinearColor& GetTint() const { return Tint; }
	ESlateDrawEffect GetDrawEffects() const { return DrawEffects; }
	const FString& GetText() const { return Text; }
	const FSlateFontInfo& GetFontInfo() const { return FontInfo; }
	const TArray<FVector2D>& GetPoints() const { return Points; }
	float GetThickness() const { return Thickness; }
	/** Radians. */
	float GetAngle() const { return Angle; }
	/** In window space. */
	const FVector2D& GetRotationPoint() const { return RotationPoint; }
	/** The culling rectangle in force when the element was made (the window's area when none was pushed). */
	const FSlateRect& GetClippingRect() const { return ClippingRect; }

private:
	static FSlateDrawElement& Add(FSlateWindowElementList& ElementList, EElementType InType, uint32 InLayer, const FPaintGeometry& InGeometry,
		ESlateDrawEffect InDrawEffects, const FLinearColor& InTint);

	EElementType ElementType = EElementType::ET_Box;
	int32 Layer = 0;
	FPaintGeometry PaintGeometry;
	FSlateBrush Brush;
	FLinearColor Tint = FLinearColor::White;
	ESlateDrawEffect DrawEffects = ESlateDrawEffect::None;
	FString Text;
	FSlateFontInfo FontInfo;
	TArray<FVector2D> Points;
	float Thickness = 1.f;
	float Angle = 0.f;
	FVector2D RotationPoint;
	FSlateRect ClippingRect;
};

/** The draw elements one paint of a window produced, in the order they were made. */
class SLATECORE_API FSlateWindowElementList
{
public:
	explicit FSlateWindowElementList(const TSharedPtr<SWindow>& InPaintWindow = nullptr) : PaintWindow(InPaintWindow) {}

	const TArray<FSlateDrawElement>& GetDrawElements() const { return DrawElements; }
	TSharedPtr<SWindow> GetPaintWindow() const { return PaintWindow.Pin(); }

	/** Elements made until the matching pop are clipped to the intersection with the enclosing rectangle. */
	void PushClip(const FSlateRect& ClipRect);
	void PopClip();
	FSlateRect GetClippingRect() const;

	void ResetElementList() { DrawElements.Reset(); ClipStack.Reset(); }

private:
	friend class FSlateDrawElement;

	TWeakPtr<SWindow> PaintWindow;
	TArray<FSlateDrawElement> DrawElements;
	TArray<FSlateRect> ClipStack;
};
