#pragma once

#include "CoreMinimal.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/Geometry.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"
#include "Widgets/SWidget.h"

/** Offset and size of a child along one axis. */
struct AlignmentArrangeResult
{
	AlignmentArrangeResult(float InOffset, float InSize) : Offset(InOffset), Size(InSize) {}

	float Offset;
	float Size;
};

namespace ArrangeUtils
{
	template <EOrientation Orientation>
	struct GetChildAlignment
	{
		template <typename SlotType>
		static int32 AsInt(const SlotType& InSlot)
		{
			return Orientation == Orient_Horizontal ? int32(InSlot.GetHorizontalAlignment()) : int32(InSlot.GetVerticalAlignment());
		}
	};
}

/**
 * The engine's single-child alignment along one axis. Fill takes the allotted size less the padding; the other
 * alignments take the child's desired size (clamped to the room inside the padding when bClampToParent) and place it at
 * the start, the centre or the end of that room.
 */
template <EOrientation Orientation, typename SlotType>
static AlignmentArrangeResult AlignChild(float AllottedSize, float ChildDesiredSize, const SlotType& ChildToArrange, const FMargin& SlotPadding,
	const float& ContentScale = 1.0f, bool bClampToParent = true)
{
	const float TotalMargin = SlotPadding.GetTotalSpaceAlong<Orientation>();
	const float MarginPre = Orientation == Orient_Horizontal ? SlotPadding.Left : SlotPadding.Top;
	const float Room = FMath::Max(AllottedSize - TotalMargin, 0.f);
	const int32 Alignment = ArrangeUtils::GetChildAlignment<Orientation>::AsInt(ChildToArrange);
	if (Alignment == HAlign_Fill)
	{
		return AlignmentArrangeResult(MarginPre, Room * ContentScale);
	}

	const float ChildSize = FMath::Max(bClampToParent ? FMath::Min(ChildDesiredSize * ContentScale, Room) : ChildDesiredSize * ContentScale, 0.f);
	switch (Alignment)
	{
	case HAlign_Center:
		return AlignmentArrangeResult(MarginPre + (Room - ChildSize) * 0.5f, ChildSize);
	case HAlign_Right:
		return AlignmentArrangeResult(MarginPre + Room - ChildSize, ChildSize);
	default:
		return AlignmentArrangeResult(MarginPre, ChildSize);
	}
}

/** The same, with the slot's widget's desired size along the axis. */
template <EOrientation Orientation, typename SlotType>
static AlignmentArrangeResult AlignChild(float AllottedSize, const SlotType& ChildToArrange, const FMargin& SlotPadding, const float& ContentScale = 1.0f,
	bool bClampToParent = true)
{
	const FVector2D DesiredSize = ChildToArrange.GetWidget()->GetDesiredSize();
	const float ChildDesiredSize = float(Orientation == Orient_Horizontal ? DesiredSize.X : DesiredSize.Y);
	return AlignChild<Orientation>(AllottedSize, ChildDesiredSize, ChildToArrange, SlotPadding, ContentScale, bClampToParent);
}

/** Arranges a single-child slot in the allotted geometry with its padding and alignment (nothing for a child the filter rejects). */
template <typename SlotType>
static void ArrangeSingleChild(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren, const SlotType& ChildSlot,
	const FVector2D& ContentScale = FVector2D(1.0, 1.0))
{
	const TSharedRef<SWidget>& Widget = ChildSlot.GetWidget();
	const EVisibility ChildVisibility = Widget->GetVisibility();
	if (!ArrangedChildren.Accepts(ChildVisibility))
	{
		return;
	}

	const FMargin& SlotPadding = ChildSlot.GetPadding();
	const FVector2D LocalSize = AllottedGeometry.GetLocalSize();
	const AlignmentArrangeResult X = AlignChild<Orient_Horizontal>(float(LocalSize.X), ChildSlot, SlotPadding, float(ContentScale.X));
	const AlignmentArrangeResult Y = AlignChild<Orient_Vertical>(float(LocalSize.Y), ChildSlot, SlotPadding, float(ContentScale.Y));
	ArrangedChildren.AddWidget(ChildVisibility, AllottedGeometry.MakeChild(Widget, FVector2D(X.Size, Y.Size), FSlateLayoutTransform(FVector2f(X.Offset, Y.Offset))));
}
