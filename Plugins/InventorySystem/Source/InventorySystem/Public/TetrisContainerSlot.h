#pragma once

#include "CoreMinimal.h"
#include "TetrisContainerSlot.generated.h"

class UContainerItemBase;
class UTetrisContainerSlotMetadata;

/** Where a tetris container placed one stack, and the footprint it registered for it. */
USTRUCT(BlueprintType)
struct INVENTORYSYSTEM_API FTetrisContainerSlot
{
	GENERATED_BODY()

	/** The cell of the footprint's origin. */
	UPROPERTY(BlueprintReadWrite, Category = "Tetris")
	FVector2f Position = FVector2f(0.f, 0.f);
	UPROPERTY(BlueprintReadWrite, Instanced, Category = "Tetris")
	UTetrisContainerSlotMetadata* SlotMetadata = nullptr;
	UPROPERTY(BlueprintReadWrite, Instanced, Category = "Tetris")
	UContainerItemBase* ContainerItem = nullptr;
};
