#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidgetPool.h"
#include "Components/PanelWidget.h"
#include "Templates/SubclassOf.h"
#include "TetrisGridPanel.generated.h"

class STetrisGridPanel;
class UTetrisGridSlot;
class UUserWidget;

/**
 * The board on which the content shows a tetris inventory: GridSize columns by rows of square cells, each showing a
 * pooled SlotWidgetClass widget, with the items (its children) placed on whole cells. Builds an STetrisGridPanel.
 */
UCLASS()
class INVENTORYSYSTEM_API UTetrisGridPanel : public UPanelWidget
{
	GENERATED_BODY()

public:
	UTetrisGridPanel();

	/** Adds the item on the cells given; its Slate slot is built at once when the panel is built. Null for no content. */
	UFUNCTION(BlueprintCallable, Category = "Tetris Grid Panel")
	UTetrisGridSlot* AddChildToGrid(UWidget* Content, FVector2D SlotSize, TSet<FVector2D> SlotForm, int32 InRow, int32 InColumn);
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Tetris Grid Panel")
	TSubclassOf<UUserWidget> GetSlotWidgetClass() const { return SlotWidgetClass; }
	/** Changes the cell size of a built panel at its next layout; its background cells stay those of the build. */
	UFUNCTION(BlueprintCallable, Category = "Tetris Grid Panel")
	void SetGridSize(FVector2D InGridSize);

	FVector2D GetGridSize() const { return GridSize; }

	//~ Begin UWidget Interface
	void SynchronizeProperties() override;
	//~ End UWidget Interface

	//~ Begin UVisual Interface
	void ReleaseSlateResources(bool bReleaseChildren) override;
	//~ End UVisual Interface

protected:
	//~ Begin UWidget Interface
	TSharedRef<SWidget> RebuildWidget() override;
	//~ End UWidget Interface

	//~ Begin UPanelWidget Interface
	UClass* GetSlotClass() const override;
	void OnSlotAdded(UPanelSlot* InSlot) override;
	void OnSlotRemoved(UPanelSlot* InSlot) override;
	//~ End UPanelWidget Interface

	/** X columns, Y rows; the content sets it. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Setter, Getter, Category = "Tetris Grid Panel")
	FVector2D GridSize = FVector2D::ZeroVector;

	/** Shown in every background cell. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tetris Grid Panel")
	TSubclassOf<UUserWidget> SlotWidgetClass;

	UPROPERTY(Transient)
	FUserWidgetPool EntryWidgetPool;

private:
	/** The background cell generator bound into the Slate panel. */
	TSharedRef<SWidget> HandleGenerateSlotWidget();

	TSharedPtr<STetrisGridPanel> MyTetrisGridPanel;
};
