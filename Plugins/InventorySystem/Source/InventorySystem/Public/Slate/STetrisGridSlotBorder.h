#pragma once

#include "CoreMinimal.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Layout/SBorder.h"

DECLARE_DELEGATE_RetVal_ThreeParams(FReply, FCellPointerEventHandler, const FGeometry&, const FPointerEvent&, FVector2D);

/**
 * One background cell of STetrisGridPanel: it takes the pointer over its cell and hands presses and drags, with its
 * cell, to the panel, which passes them on to the item covering the cell.
 */
class INVENTORYSYSTEM_API STetrisGridSlotBorder : public SBorder
{
	SLATE_DECLARE_WIDGET(STetrisGridSlotBorder, SBorder)

public:
	SLATE_BEGIN_ARGS(STetrisGridSlotBorder) {}
	SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_ARGUMENT(FVector2D, Cell)
	SLATE_EVENT(FCellPointerEventHandler, OnDragDetectedAtCell)
	SLATE_EVENT(FCellPointerEventHandler, OnPreviewMouseButtonDownAtCell)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	//~ Begin SWidget Interface
	FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply OnPreviewMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply OnDragDetected(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	//~ End SWidget Interface

private:
	FCellPointerEventHandler OnDragDetectedAtCell;
	FCellPointerEventHandler OnPreviewMouseButtonDownAtCell;
	FVector2D Cell;
};
