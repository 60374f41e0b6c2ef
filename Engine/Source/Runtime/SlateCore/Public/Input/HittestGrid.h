#pragma once

#include "CoreMinimal.h"
#include "Layout/ArrangedWidget.h"
#include "Layout/SlateRect.h"

class SWidget;

/**
 * The widgets one paint drew, in paint order with their parents, so that a point can be turned into the path of widgets
 * under it. Rebuilt by every paint of the window.
 */
class SLATECORE_API FHittestGrid
{
public:
	void Clear() { Entries.Reset(); }

	/** Records a painted widget; returns its index for its children to name as parent. */
	int32 AddWidget(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FSlateRect& CullingRect, int32 ParentIndex, bool bHitTestable);

	/**
	 * The widgets from the root down to the last-painted hit-testable widget under the point (empty when there is none),
	 * with the geometry each was painted at.
	 */
	TArray<FArrangedWidget> GetBubblePath(const FVector2D& ScreenSpaceCoordinate) const;

private:
	struct FEntry
	{
		TWeakPtr<SWidget> Widget;
		FGeometry Geometry;
		FSlateRect CullingRect;
		int32 ParentIndex = INDEX_NONE;
		bool bHitTestable = false;
	};

	TArray<FEntry> Entries;
};
