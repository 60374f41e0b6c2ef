#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/ObjectPtr.h"
#include "EquipmentComponentBase.generated.h"

class UEquipmentContainer;

/** Owns an actor's equipment container and registers its slots when play begins; until then it takes no stacks. */
UCLASS(config = Engine, ClassGroup = (Inventory), meta = (BlueprintSpawnableComponent))
class INVENTORYSYSTEM_API UEquipmentComponentBase : public UActorComponent
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Equipment")
	UEquipmentContainer* GetEquipmentContainer() const { return EquipmentContainer; }

	//~ Begin UActorComponent Interface
	virtual void BeginPlay() override;
	//~ End UActorComponent Interface

protected:
	UPROPERTY(EditAnywhere, Instanced, BlueprintReadOnly, Category = "Equipment")
	TObjectPtr<UEquipmentContainer> EquipmentContainer;
};
