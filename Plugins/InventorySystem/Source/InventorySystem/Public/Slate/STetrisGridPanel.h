#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SPanel.h"

DECLARE_DELEGATE_RetVal(TSharedRef<SWidget>, FOnGenerateSlotWidget);

/**
 * The Slate board behind UTetrisGridPanel: square cells sized to fit GridSize into the allotted area, background cells
 * (layer 0) under the items (layer 1), and pointer events on a background cell handed to the item that covers it.
 */
class INVENTORYSYSTEM_API STetrisGridPanel : public SPanel
{
	SLATE_DECLARE_WIDGET(STetrisGridPanel, SPanel)

public:
	static constexpr int32 BackgroundLayer = 0;
	static constexpr int32 ItemLayer = 1;

	/** A child placed on whole cells: at (Column, Row), spanning Size, covering Form's cells (or the whole rectangle). */
	class INVENTORYSYSTEM_API FSlot : public TBasicLayoutWidgetSlot<FSlot>
	{
	public:
		FSlot(int32 InColumn, int32 InRow, const FVector2D& InSize, TSet<FVector2D> InForm, int32 InLayer);

		SLATE_SLOT_BEGIN_ARGS(FSlot, TBasicLayoutWidgetSlot<FSlot>)
		SLATE_ARGUMENT(TOptional<int32>, Column)
		SLATE_ARGUMENT(TOptional<int32>, Row)
		SLATE_ARGUMENT(TOptional<int32>, Layer)
		SLATE_ARGUMENT(TOptional<FVector2D>, Size)
		SLATE_SLOT_END_ARGS()

		void Construct(const FChildren& SlotOwner, FSlotArguments&& InArgs);

		TWeakPtr<STetrisGridPanel> OwnerPanel;
		int32 Column;
		int32 Row;
		int32 Layer;
		/** X columns, Y rows. */
		FVector2D Size;
		/** Relative to (Column, Row); empty covers the whole Size rectangle. */
		TSet<FVector2D> Form;

	private:
		friend STetrisGridPanel;

		/** When the slot last entered its cells in the cell map; a vacated cell goes to the latest slot still covering it. */
		uint64 CellMapEntryOrder = 0;
	};

	SLATE_BEGIN_ARGS(STetrisGridPanel) : _GridSize(6.0, 6.0) { _Visibility = EVisibility::SelfHitTestInvisible; }
	SLATE_ARGUMENT(FVector2D, GridSize)
	SLATE_EVENT(FOnGenerateSlotWidget, OnGenerateSlotWidget)
	SLATE_SLOT_ARGUMENT(FSlot, Slots)
	SLATE_END_ARGS()

	STetrisGridPanel();
	void Construct(const FArguments& InArgs);

	static FSlot::FSlotArguments Slot();

	using FScopedWidgetSlotArguments = TPanelChildren<FSlot>::FScopedWidgetSlotArguments;
	/** Slot arguments that join the panel, after every slot of a lower or equal layer, when they go out of scope. */
	FScopedWidgetSlotArguments AddSlot(int32 Column, int32 Row, FVector2D Size, TSet<FVector2D> Form, int32 Layer);
	/** Brings the column and row arrays and the cell map up to date after the slot's position, size or form changed. */
	void UpdateSlot(FSlot& InSlot);
	/** Removes the first slot holding the widget; true when there was one. */
	bool RemoveSlot(const TSharedRef<SWidget>& SlotWidget);
	/** Removes that very slot; true when it was one of this panel's. */
	bool RemoveSlot(const FSlot& InSlot);
	/** Changes the cell size from the next layout on; the background cells stay those made at construction. */
	void SetGridSize(FVector2D InGridSize);
	TSharedPtr<SWidget> FindWidgetAtCell(FVector2D Cell) const;

	//~ Begin SWidget Interface
	FChildren* GetChildren() override { return &Slots; }
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	//~ End SWidget Interface

	virtual FReply OnCellDragDetected(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent, FVector2D Cell);
	virtual FReply OnCellPreviewMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent, FVector2D Cell);
	virtual FReply OnCellMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent, FVector2D Cell);
	virtual FReply OnCellMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent, FVector2D Cell);
	virtual FReply OnCellMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent, FVector2D Cell);
	virtual FReply OnCellMouseDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent, FVector2D Cell);
	virtual void OnCellMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent, FVector2D Cell);
	virtual void OnCellMouseLeave(const FPointerEvent& MouseEvent, FVector2D Cell);

protected:
	//~ Begin SWidget Interface
	void CacheDesiredSize(float InLayoutScaleMultiplier) override;
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
	//~ End SWidget Interface

private:
	void AddBackgroundCell(int32 Column, int32 Row);
	/** The index of the first slot above the layer, or INDEX_NONE when there is none. */
	int32 FindLayerInsertIndex(int32 Layer) const;
	bool RemoveSlotAt(int32 Index);
	/** Drops the slot's cell map entries; returns the cells it held. */
	TArray<FVector2D> ReleaseCellsOf(const FSlot& InSlot);
	/** Hands each cell that no slot holds any more to the latest entered item slot that still covers it. */
	void ReassignVacatedCells(const TArray<FVector2D>& Cells);
	float ComputeCellSize(const FVector2D& AllottedSize) const;
	FReply RouteToItemAtCell(FVector2D Cell, const FPointerEvent& MouseEvent, FReply (SWidget::*Handler)(const FGeometry&, const FPointerEvent&));

	TPanelChildren<FSlot> Slots;
	FOnGenerateSlotWidget OnGenerateSlotWidget;
	/** Cell (X column, Y row) to the item slot that covers it; the slots belong to Slots. */
	TMap<FVector2D, FSlot*> CellMap;
	/** Desired size per column and row, recomputed each layout; they only grow, to reach every slot's column and row. */
	TArray<float> ColumnWidths;
	TArray<float> RowHeights;
	FVector2D TotalDesiredSize = FVector2D::ZeroVector;
	FVector2D GridSize = FVector2D::ZeroVector;
	uint64 LastCellMapEntryOrder = 0;
	/** Reused by every arrangement, which runs at each layout and paint. */
	mutable TArray<float> ColumnOffsets;
	mutable TArray<float> RowOffsets;
};
