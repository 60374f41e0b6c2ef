#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "TetrisSlot.generated.h"

/** For the content's background cell widgets of a tetris grid panel: whether the cell is usable, hovered and used. */
UINTERFACE(Abstract)
class INVENTORYSYSTEM_API UTetrisSlot : public UInterface
{
	GENERATED_BODY()
};

class INVENTORYSYSTEM_API ITetrisSlot
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, Category = "Tetris Slot")
	bool CanUseSlot();
	UFUNCTION(BlueprintNativeEvent, Category = "Tetris Slot")
	void OnSlotHoverChanged(bool bIsHovered);
	UFUNCTION(BlueprintNativeEvent, Category = "Tetris Slot")
	void OnSlotUsedChanged(bool bIsSlotUsed);

	virtual bool CanUseSlot_Implementation();
	virtual void OnSlotUsedChanged_Implementation(bool bIsSlotUsed);
	virtual void OnSlotHoverChanged_Implementation(bool bIsHovered);
};
