#pragma once

#include "CoreMinimal.h"
#include "ItemMetadata.h"
#include "TetrisContainerSlotMetadata.generated.h"

class UItemData;

/** The cells an item covers in a tetris container: a rectangle of Size, or the cells of Form inside it. */
UCLASS(EditInlineNew, DefaultToInstanced)
class INVENTORYSYSTEM_API UTetrisContainerSlotMetadata : public UItemMetadata
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tetris")
	FVector2f Size = FVector2f(1.f, 1.f);
	/** Cells relative to the rectangle's origin; empty means the whole rectangle. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tetris")
	TSet<FVector2f> Form;

	/** The definition's entry of this class, or a new default one that is kept nowhere; null without a definition. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Tetris")
	static UTetrisContainerSlotMetadata* FindMetadata(UItemData* ItemData);
};
