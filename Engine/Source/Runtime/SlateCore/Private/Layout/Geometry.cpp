/*
 * Works out where widgets land by combining each child's transforms with those of its parent.
 * Layout scale and position accumulate apart from the render transform, so a render rotation or
 * scale leaves the layout values untouched. Geometries are built downward from MakeRoot, and
 * MakeChild returns a new one without altering the parent.
 */
#include "Layout/Geometry.h"

FGeometry FGeometry::MakeRoot(const FVector2D& LocalSize, const FSlateLayoutTransform& LayoutTransform)
{
	FGeometry Root;
	Root.Size = FVector2f(LocalSize);
	Root.Scale = LayoutTransform.GetScale();
	Root.AbsolutePosition = LayoutTransform.GetTranslation();
	Root.AccumulatedRenderTransform = FSlateRenderTransform(LayoutTransform);
	return Root;
}

static FSlateRenderTransform AroundPivot(const FSlateRenderTransform& RenderTransform, const FVector2f& PivotPoint)
{
	// Moves the pivot to the origin, applies the transform and moves back. Scaling by 2 around
	// (50, 10) takes the corner (0, 0) to (-50, -10), then (-100, -20), then (-50, -10).
	return FSlateRenderTransform(-PivotPoint).Concatenate(RenderTransform).Concatenate(FSlateRenderTransform(PivotPoint));
}

FGeometry FGeometry::MakeChild(
	const FVector2D& InLocalSize, const FSlateLayoutTransform& LayoutTransform, const FSlateRenderTransform& RenderTransform, const FVector2D& RenderTransformPivot) const
{
	FGeometry Child;
	Child.Size = FVector2f(InLocalSize);
	// The left transform applies first: a child offset of (10, 0) under a parent of scale 2 at
	// (100, 50) lands at (120, 50).
	const FSlateLayoutTransform Accumulated = LayoutTransform.Concatenate(GetAccumulatedLayoutTransform());
	Child.Scale = Accumulated.GetScale();
	Child.AbsolutePosition = Accumulated.GetTranslation();

	// The pivot is a fraction of the child's size, so (0.5, 0.5) on a 100 by 20 child means the
	// point (50, 10).
	const FSlateRenderTransform Local = AroundPivot(RenderTransform, Child.Size * FVector2f(RenderTransformPivot));
	Child.AccumulatedRenderTransform = Local.Concatenate(FSlateRenderTransform(LayoutTransform)).Concatenate(AccumulatedRenderTransform);
	return Child;
}

FGeometry FGeometry::MakeChild(const FSlateRenderTransform& RenderTransform, const FVector2D& RenderTransformPivot) const
{
	// Size, scale and position are kept from this geometry; only the render transform changes.
	FGeometry Child = *this;
	Child.AccumulatedRenderTransform = AroundPivot(RenderTransform, Size * FVector2f(RenderTransformPivot)).Concatenate(AccumulatedRenderTransform);
	return Child;
}

bool FGeometry::IsUnderLocation(const FVector2D& AbsoluteCoordinate) const
{
	const FVector2D Local = AbsoluteToLocal(AbsoluteCoordinate);
	// All edges count as inside, so a point on the border between two neighbours is under both.
	return Local.X >= 0 && Local.Y >= 0 && Local.X <= Size.X && Local.Y <= Size.Y;
}

FSlateRect FGeometry::GetRenderBoundingRect() const
{
	const FVector2f Corners[4] = {
		AccumulatedRenderTransform.TransformPoint(FVector2f(0, 0)),
		AccumulatedRenderTransform.TransformPoint(FVector2f(Size.X, 0)),
		AccumulatedRenderTransform.TransformPoint(FVector2f(0, Size.Y)),
		AccumulatedRenderTransform.TransformPoint(Size),
	};
	// Starts from a real corner, since a zero rectangle would wrongly pull the origin into the
	// bounds. All corners are compared because a rotation can make any of them outermost.
	FSlateRect Rect(Corners[0].X, Corners[0].Y, Corners[0].X, Corners[0].Y);
	for (const FVector2f& Corner : Corners)
	{
		Rect.Left = FMath::Min(Rect.Left, Corner.X);
		Rect.Top = FMath::Min(Rect.Top, Corner.Y);
		Rect.Right = FMath::Max(Rect.Right, Corner.X);
		Rect.Bottom = FMath::Max(Rect.Bottom, Corner.Y);
	}
	return Rect;
}
