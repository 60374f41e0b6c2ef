#pragma once

#include "CoreMinimal.h"
#include "ItemsContainerBase.h"
#include "ListItemsContainer.generated.h"

/** Stacks in the order they were added, with an optional limit. */
UCLASS(EditInlineNew, DefaultToInstanced)
class INVENTORYSYSTEM_API UListItemsContainer : public UItemsContainerBase
{
	GENERATED_BODY()

public:
	/** Negative: no limit. The list takes a stack while it holds MaxItems or fewer, so it ends at MaxItems + 1. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Container")
	int32 MaxItems = -1;
	UPROPERTY(BlueprintReadOnly, Category = "Container")
	TArray<UContainerItemBase*> Items;

	//~ Begin UItemsContainerBase Interface
	virtual bool AddContainerItem(UContainerItemBase* ContainerItem) override;
	/** Takes out every entry of the stack; false, and nothing raised, when the list does not hold it. */
	virtual bool RemoveContainerItem(UContainerItemBase* ContainerItem) override;
	virtual TArray<UContainerItemBase*> GetContainerItems() override;
	//~ End UItemsContainerBase Interface
};
