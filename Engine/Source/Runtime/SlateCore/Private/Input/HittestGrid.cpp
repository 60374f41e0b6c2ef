/*
 * Records widgets with their geometry and finds the chain of widgets under a point. AddWidget
 * returns an index that a child's entry gives as its ParentIndex, so the flat list also forms a
 * tree. The search runs from the newest entry back, so where widgets overlap the one added last
 * wins.
 */
#include "Input/HittestGrid.h"
#include "Widgets/SWidget.h"

int32 FHittestGrid::AddWidget(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FSlateRect& CullingRect, int32 ParentIndex, bool bHitTestable)
{
	return Entries.Add({Widget, Geometry, CullingRect, ParentIndex, bHitTestable});
}

TArray<FArrangedWidget> FHittestGrid::GetBubblePath(const FVector2D& ScreenSpaceCoordinate) const
{
	TArray<FArrangedWidget> Path;
	for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
	{
		const FEntry& Entry = Entries[Index];
		if (!Entry.bHitTestable || !Entry.CullingRect.ContainsPoint(ScreenSpaceCoordinate) || !Entry.Geometry.IsUnderLocation(ScreenSpaceCoordinate))
		{
			continue;
		}

		// Ancestors join the path even if they are not hit-testable themselves or do not contain
		// the point.
		for (int32 PathIndex = Index; PathIndex != INDEX_NONE; PathIndex = Entries[PathIndex].ParentIndex)
		{
			const TSharedPtr<SWidget> Widget = Entries[PathIndex].Widget.Pin();
			if (!Widget)
			{
				// With a widget gone the chain would have a gap, so the whole path is dropped.
				return {};
			}
			// Inserting at the front puts the root first and the hit widget last.
			Path.Insert(FArrangedWidget(Widget.ToSharedRef(), Entries[PathIndex].Geometry), 0);
		}
		return Path;
	}
	return Path;
}
