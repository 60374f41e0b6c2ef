#pragma once

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "Layout/Margin.h"
#include "Slate/STetrisGridPanel.h"
#include "Types/SlateEnums.h"
#include "TetrisGridSlot.generated.h"

class UWidget;

/**
 * Where a UTetrisGridPanel holds one item: its cells (column, row, size, form), padding and alignment. While the panel
 * is built it points at the Slate slot that the Slate panel owns and keeps it up to date.
 */
UCLASS()
class INVENTORYSYSTEM_API UTetrisGridSlot : public UPanelSlot
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Layout|Tetris Grid Slot")
	void SetPadding(FMargin InPadding);
	UFUNCTION(BlueprintCallable, Category = "Layout|Tetris Grid Slot")
	void SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment);
	UFUNCTION(BlueprintCallable, Category = "Layout|Tetris Grid Slot")
	void SetVerticalAlignment(EVerticalAlignment InVerticalAlignment);
	UFUNCTION(BlueprintCallable, Category = "Layout|Tetris Grid Slot")
	void SetRow(int32 InRow);
	UFUNCTION(BlueprintCallable, Category = "Layout|Tetris Grid Slot")
	void SetColumn(int32 InColumn);
	UFUNCTION(BlueprintCallable, Category = "Layout|Tetris Grid Slot")
	void SetSlotSize(FVector2D InSlotSize);
	UFUNCTION(BlueprintCallable, Category = "Layout|Tetris Grid Slot")
	void SetSlotForm(TSet<FVector2D> InSlotForm);
	/** The widget's slot when it sits in a tetris grid panel, else null. */
	UFUNCTION(BlueprintPure, Category = "Layout|Tetris Grid Slot")
	static UTetrisGridSlot* SlotAsTetrisGridSlot(UWidget* Widget);

	/** The built Slate slot's values when there is one (a negative row reads as 0 there). */
	FMargin GetPadding() const;
	EHorizontalAlignment GetHorizontalAlignment() const;
	EVerticalAlignment GetVerticalAlignment() const;
	int32 GetRow() const;
	int32 GetColumn() const;
	FVector2D GetSlotSize() const { return SlotSize; }
	TSet<FVector2D> GetSlotForm() const { return SlotForm; }

	/** Adds the item's Slate slot to the panel, on the item layer. */
	void BuildSlot(TSharedRef<STetrisGridPanel> InTetrisGridPanel);

	//~ Begin UPanelSlot Interface
	void SynchronizeProperties() override;
	//~ End UPanelSlot Interface

	//~ Begin UVisual Interface
	void ReleaseSlateResources(bool bReleaseChildren) override;
	//~ End UVisual Interface

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Setter, Getter, Category = "Layout|Tetris Grid Slot")
	FMargin Padding;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Setter, Getter, Category = "Layout|Tetris Grid Slot")
	TEnumAsByte<EHorizontalAlignment> HorizontalAlignment = HAlign_Fill;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Setter, Getter, Category = "Layout|Tetris Grid Slot")
	TEnumAsByte<EVerticalAlignment> VerticalAlignment = VAlign_Fill;

	/** Y of the top-left cell. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Setter, Getter, Category = "Layout|Tetris Grid Slot")
	int32 Row = 0;

	/** X of the top-left cell. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Setter, Getter, Category = "Layout|Tetris Grid Slot")
	int32 Column = 0;

	/** Cells spanned: X columns, Y rows. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Setter, Getter, Category = "Layout|Tetris Grid Slot")
	FVector2D SlotSize = FVector2D(1.0, 1.0);

	/** Cells covered, relative to (Column, Row); empty covers the whole SlotSize rectangle. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Setter, Getter, Category = "Layout|Tetris Grid Slot")
	TSet<FVector2D> SlotForm;

private:
	friend class UTetrisGridPanel;

	/** Relayouts the owner panel for the Slate slot, while that panel exists. */
	void UpdateGridSlot();

	/** Owned by the Slate panel; null until BuildSlot and after ReleaseSlateResources. */
	STetrisGridPanel::FSlot* GridSlot = nullptr;
};
