#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "ItemsContainerBase.h"
#include "UObject/ObjectPtr.h"
#include "InventoryComponentBase.generated.h"

/** Gives an actor one container, configured inline, and relays its opening and closing. */
UCLASS(ClassGroup = (Inventory), meta = (BlueprintSpawnableComponent))
class INVENTORYSYSTEM_API UInventoryComponentBase : public UActorComponent
{
	GENERATED_BODY()

public:
	UInventoryComponentBase();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Inventory")
	UItemsContainerBase* GetItemsContainer() const { return ItemsContainer; }

	//~ Begin UActorComponent Interface
	/** Binds the container held now; one assigned later is not relayed. */
	virtual void InitializeComponent() override;
	//~ End UActorComponent Interface

	UFUNCTION()
	virtual void OnContainerOpened();
	UFUNCTION()
	virtual void OnContainerClosed();

protected:
	UPROPERTY(EditAnywhere, Instanced, BlueprintReadOnly, Category = "Inventory")
	TObjectPtr<UItemsContainerBase> ItemsContainer;

	UPROPERTY(BlueprintAssignable, Category = "Inventory")
	FContainerOpened OnOpen;
	UPROPERTY(BlueprintAssignable, Category = "Inventory")
	FContainerClosed OnClose;
};
