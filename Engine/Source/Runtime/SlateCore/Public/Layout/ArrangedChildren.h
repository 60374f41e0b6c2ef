/*
 * Collects the widgets and geometries produced by one arrange pass. The filter is fixed at
 * construction and decides what AddWidget keeps, so Num can be smaller than the panel's child
 * count and an index here need not match the slot index.
 */
#pragma once

#include "CoreMinimal.h"
#include "Layout/ArrangedWidget.h"
#include "Layout/Visibility.h"

/** The children a panel arranged, keeping only those whose visibility passes the filter. */
class SLATECORE_API FArrangedChildren
{
public:
	explicit FArrangedChildren(EVisibility InVisibilityFilter) : VisibilityFilter(InVisibilityFilter) {}

	bool Accepts(EVisibility InVisibility) const { return EVisibility::DoesVisibilityPassFilter(InVisibility, VisibilityFilter); }
	EVisibility GetFilter() const { return VisibilityFilter; }

	/** Added only when the widget's visibility passes the filter. */
	void AddWidget(const FArrangedWidget& InWidgetGeometry);
	void AddWidget(EVisibility VisibilityOverride, const FArrangedWidget& InWidgetGeometry);

	int32 Num() const { return Array.Num(); }
	/* The index must be below Num, and adding more widgets can move the array and leave this
	   reference dangling. */
	FArrangedWidget& operator[](int32 Index) { return Array[Index]; }
	const FArrangedWidget& operator[](int32 Index) const { return Array[Index]; }
	/* The list must not be empty. */
	FArrangedWidget& Last() { return Array.Last(); }
	auto begin() { return Array.begin(); }
	auto end() { return Array.end(); }
	auto begin() const { return Array.begin(); }
	auto end() const { return Array.end(); }
	/* Entries added straight to this array bypass the visibility filter. */
	TArray<FArrangedWidget>& GetInternalArray() { return Array; }

private:
	EVisibility VisibilityFilter;
	TArray<FArrangedWidget> Array;
};
