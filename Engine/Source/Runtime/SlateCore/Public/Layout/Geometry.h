#pragma once

#include "CoreMinimal.h"
#include "Layout/SlateRect.h"
#include "Rendering/SlateLayoutTransform.h"
#include "Rendering/SlateRenderTransform.h"

class FArrangedWidget;
class SWidget;

/** Where a widget is drawn: its local size, position and scale in the window (absolute space). */
struct SLATECORE_API FPaintGeometry
{
	FPaintGeometry() = default;
	FPaintGeometry(const FSlateRenderTransform& InRenderTransform, const FVector2f& InLocalSize, float InScale)
		: DrawPosition(InRenderTransform.GetTranslation()), DrawSize(InLocalSize), DrawScale(InScale), RenderTransform(InRenderTransform)
	{
	}

	FVector2f DrawPosition;
	/** Local size, before DrawScale. */
	FVector2f DrawSize;
	float DrawScale = 1.f;

	const FSlateRenderTransform& GetAccumulatedRenderTransform() const { return RenderTransform; }
	FVector2f GetLocalSize() const { return DrawSize; }

private:
	FSlateRenderTransform RenderTransform;
};

/**
 * A widget's allotted area: its local size and the transforms from local to window space (layout only, and layout with
 * every render transform on the way). Parents make their children's geometry with MakeChild.
 */
class SLATECORE_API FGeometry
{
public:
	FGeometry() = default;

	/** A root geometry (a window's): the size at the given position and scale. */
	static FGeometry MakeRoot(const FVector2D& LocalSize, const FSlateLayoutTransform& LayoutTransform);

	FVector2D GetLocalSize() const { return FVector2D(Size); }
	FVector2D GetAbsolutePosition() const { return FVector2D(AccumulatedRenderTransform.GetTranslation()); }
	FVector2D GetAbsoluteSize() const { return FVector2D(AccumulatedRenderTransform.TransformVector(Size)); }
	/** Layout scale from local to absolute space. */
	float Scale = 1.f;
	/** Layout position in absolute space, before render transforms. */
	FVector2f AbsolutePosition;
	FVector2f Size;

	/** A child at the given local offset and size; the child's own render transform is applied around its pivot. */
	FGeometry MakeChild(const FVector2D& InLocalSize, const FSlateLayoutTransform& LayoutTransform,
		const FSlateRenderTransform& RenderTransform = FSlateRenderTransform(), const FVector2D& RenderTransformPivot = FVector2D(0.5, 0.5)) const;
	FGeometry MakeChild(const FVector2D& ChildOffset, const FVector2D& InLocalSize, float ChildScale = 1.f) const
	{
		return MakeChild(InLocalSize, FSlateLayoutTransform(ChildScale, ChildOffset));
	}
	/** The child widget's geometry with its own render transform applied (defined with SWidget). */
	FArrangedWidget MakeChild(const TSharedRef<SWidget>& ChildWidget, const FVector2D& InLocalSize, const FSlateLayoutTransform& LayoutTransform) const;
	/** The same area with a render transform added (around the pivot, in fractions of the size). */
	FGeometry MakeChild(const FSlateRenderTransform& RenderTransform, const FVector2D& RenderTransformPivot = FVector2D(0.5, 0.5)) const;

	FVector2D LocalToAbsolute(const FVector2D& LocalCoordinate) const
	{
		return FVector2D(AccumulatedRenderTransform.TransformPoint(FVector2f(LocalCoordinate)));
	}
	FVector2D AbsoluteToLocal(const FVector2D& AbsoluteCoordinate) const
	{
		return FVector2D(AccumulatedRenderTransform.Inverse().TransformPoint(FVector2f(AbsoluteCoordinate)));
	}
	bool IsUnderLocation(const FVector2D& AbsoluteCoordinate) const;

	/** The bounding box in absolute space of the area with every render transform applied. */
	FSlateRect GetRenderBoundingRect() const;
	FSlateRect GetLayoutBoundingRect() const
	{
		return FSlateRect::FromPointAndExtent(FVector2D(AbsolutePosition), FVector2D(Size * Scale));
	}

	FPaintGeometry ToPaintGeometry() const { return FPaintGeometry(AccumulatedRenderTransform, Size, Scale); }
	FPaintGeometry ToPaintGeometry(const FVector2D& InLocalSize, const FSlateLayoutTransform& InLayoutTransform) const
	{
		return MakeChild(InLocalSize, InLayoutTransform).ToPaintGeometry();
	}

	const FSlateRenderTransform& GetAccumulatedRenderTransform() const { return AccumulatedRenderTransform; }
	FSlateLayoutTransform GetAccumulatedLayoutTransform() const { return FSlateLayoutTransform(Scale, AbsolutePosition); }

	bool operator==(const FGeometry& Other) const
	{
		return Size == Other.Size && Scale == Other.Scale && AbsolutePosition == Other.AbsolutePosition
			&& AccumulatedRenderTransform == Other.AccumulatedRenderTransform;
	}

private:
	FSlateRenderTransform AccumulatedRenderTransform;
};
