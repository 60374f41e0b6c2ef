#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Misc/Guid.h"
#include "SaveActorComponent.generated.h"

/**
 * Gives a placed level actor a stable identifier, stored with its level, and destroys the actor at begin-play when
 * the current save lists it as destroyed for good. The content adds it to actors that can be destroyed for good.
 */
UCLASS(ClassGroup = (Saving), meta = (BlueprintSpawnableComponent))
class TALVENOR_API USaveActorComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USaveActorComponent();

	/** Records this component's identifier in the current save's destroyed actors; the slot is not written. */
	UFUNCTION(BlueprintCallable, Category = "Save")
	void SaveToDestroyed();

	//~ Begin UObject Interface
	virtual void Serialize(FArchive& Ar) override;
	virtual void Serialize(FStructuredArchive::FRecord Record) override;
	//~ End UObject Interface

	//~ Begin UActorComponent Interface
	virtual void BeginPlay() override;
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	//~ End UActorComponent Interface

protected:
	/** Zero until the component's level is first saved to a persistent archive. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Save")
	FGuid Guid;

private:
	/** Templates never carry an identifier; a persistent save or load gives one to an instance without it. */
	void AssignGuid(bool bPersistentArchive);
};
