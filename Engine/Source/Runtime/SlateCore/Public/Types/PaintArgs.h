#pragma once

#include "CoreMinimal.h"

class FHittestGrid;
class SWidget;

/** What a paint pass hands down the tree: the time, the hit-test grid and the painted parent. */
class SLATECORE_API FPaintArgs
{
public:
	FPaintArgs(FHittestGrid* InHittestGrid, double InCurrentTime, float InDeltaTime)
		: HittestGrid(InHittestGrid), CurrentTime(InCurrentTime), DeltaTime(InDeltaTime)
	{
	}

	/** The same arguments with the widget as the parent of what is painted next. */
	FPaintArgs WithNewParent(const SWidget* Parent) const;

	FHittestGrid* GetHittestGrid() const { return HittestGrid; }
	double GetCurrentTime() const { return CurrentTime; }
	float GetDeltaTime() const { return DeltaTime; }
	int32 GetParentHittestIndex() const { return ParentHittestIndex; }
	/** False below a widget whose children do not take pointer hits. */
	bool GetInheritedHittestability() const { return bInheritedHittestability; }

private:
	FHittestGrid* HittestGrid;
	double CurrentTime;
	float DeltaTime;
	int32 ParentHittestIndex = INDEX_NONE;
	bool bInheritedHittestability = true;
};
