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
	//~ Begin UItemsContainerBase Interface
	virtual void NotifyContainerItemRemoved(UContainerItemBase* Item) override;
	//~ End UItemsContainerBase Interface
	//~ Begin UGridItemsContainerBase Interface
	virtual bool FindContainerItemPosition(UContainerItemBase* ContainerItem, FVector2f& OutPos) override;
	virtual void AddPositionToMap(UContainerItemBase* ContainerItem, FVector2f Position) override;
	//~ End UGridItemsContainerBase Interface

protected:
	//~ Begin UGridItemsContainerBase Interface
	virtual void RebuildFromItemsMap() override;
	//~ End UGridItemsContainerBase Interface

private:
	/** The exact reverse of ItemsMap. */
	TMap<UContainerItemBase*, FVector2f> ItemPositions;
};
