#pragma once

#include "CoreMinimal.h"
#include "Layout/Geometry.h"

class SWidget;

/** A widget with the geometry its parent arranged it at. */
class SLATECORE_API FArrangedWidget
{
public:
	FArrangedWidget(TSharedRef<SWidget> InWidget, const FGeometry& InGeometry) : Geometry(InGeometry), Widget(MoveTemp(InWidget)) {}

	SWidget* GetWidgetPtr() const { return &Widget.Get(); }

	FGeometry Geometry;
	TSharedRef<SWidget> Widget;
};
