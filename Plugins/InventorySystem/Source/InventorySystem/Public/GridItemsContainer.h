#pragma once

#include "CoreMinimal.h"
#include "GridItemsContainerBase.h"
#include "GridItemsContainer.generated.h"

/** A grid in which every stack takes exactly one cell, with a reverse map from stack to cell. */
UCLASS(EditInlineNew, DefaultToInstanced)
class INVENTORYSYSTEM_API UGridItemsContainer : public UGridItemsContainerBase
{
	GENERATED_BODY()

public:
	void NotifyContainerItemRemoved(UContainerItemBase* Item) override;
	bool FindContainerItemPosition(UContainerItemBase* ContainerItem, FVector2f& OutPos) override;
	void AddPositionToMap(UContainerItemBase* ContainerItem, FVector2f Position) override;

protected:
	void RebuildFromItemsMap() override;

private:
	/** The exact reverse of ItemsMap. */
	TMap<UContainerItemBase*, FVector2f> ItemPositions;
};
