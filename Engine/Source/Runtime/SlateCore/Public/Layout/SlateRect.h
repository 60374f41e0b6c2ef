/*
 * Stores a rectangle as four edges instead of a position and size, which turns overlap and
 * containment into plain comparisons. Edges are kept as given and never reordered, so a rectangle
 * can be inverted; IsValid tells such a result from a usable one.
 */
#pragma once

#include "CoreMinimal.h"

/** An axis-aligned rectangle by its edges, in absolute (window) space unless said otherwise. */
class SLATECORE_API FSlateRect
{
public:
	/* With all edges at -1, a default rectangle has zero size: IsValid and IsEmpty are both true
	   for it. */
	float Left = -1.f;
	float Top = -1.f;
	float Right = -1.f;
	float Bottom = -1.f;

	FSlateRect() = default;
	FSlateRect(float InLeft, float InTop, float InRight, float InBottom) : Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom) {}
	FSlateRect(const FVector2D& StartPos, const FVector2D& EndPos)
		: Left(float(StartPos.X)), Top(float(StartPos.Y)), Right(float(EndPos.X)), Bottom(float(EndPos.Y))
	{
	}

	static FSlateRect FromPointAndExtent(const FVector2D& TopLeft, const FVector2D& Size) { return FSlateRect(TopLeft, TopLeft + Size); }

	FVector2D GetTopLeft() const { return FVector2D(Left, Top); }
	FVector2D GetBottomRight() const { return FVector2D(Right, Bottom); }
	FVector2D GetSize() const { return FVector2D(Right - Left, Bottom - Top); }
	bool IsValid() const { return Left <= Right && Top <= Bottom; }
	bool IsEmpty() const { return Right - Left <= 0.f || Bottom - Top <= 0.f; }

	/** Edges inclusive. */
	bool ContainsPoint(const FVector2D& Point) const { return Point.X >= Left && Point.X <= Right && Point.Y >= Top && Point.Y <= Bottom; }

	/** The overlap, empty (Right < Left or Bottom < Top) when there is none. */
	FSlateRect IntersectionWith(const FSlateRect& Other) const
	{
		/* The inner edges win: X ranges 0..10 and 20..30 give Left 20 and Right 10, which IsValid
		   rejects. */
		return FSlateRect(FMath::Max(Left, Other.Left), FMath::Max(Top, Other.Top), FMath::Min(Right, Other.Right), FMath::Min(Bottom, Other.Bottom));
	}

	static bool DoRectanglesIntersect(const FSlateRect& A, const FSlateRect& B)
	{
		/* Touching edges count as intersecting: ranges 0..10 and 10..20 pass here, though their
		   IntersectionWith has zero width and IsEmpty is true for it. */
		return !(A.Left > B.Right || A.Right < B.Left || A.Top > B.Bottom || A.Bottom < B.Top);
	}

	bool operator==(const FSlateRect& Other) const
	{
		return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom;
	}
	bool operator!=(const FSlateRect& Other) const { return !(*this == Other); }
};
