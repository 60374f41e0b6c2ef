#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ServiceBase.generated.h"

class UServicesSubsystem;

/** Base of every game-wide service: created once per resolved class by the services subsystem. */
UCLASS(Abstract, Blueprintable)
class GAMEINSTANCESERVICES_API UServiceBase : public UObject
{
	GENERATED_BODY()

public:
	virtual void Init();
	virtual void PostStartup();
	virtual void Deinitialize();

	/** The world of the game instance that owns the subsystem, so services can use world-context functions. */
	//~ Begin UObject Interface
	virtual UWorld* GetWorld() const override;
	//~ End UObject Interface

protected:
	UFUNCTION(BlueprintImplementableEvent, Category = "Services")
	void ReceiveInit();

	UFUNCTION(BlueprintImplementableEvent, Category = "Services")
	void ReceivePostStartup();

	UFUNCTION(BlueprintImplementableEvent, Category = "Services")
	void ReceiveDeinitialize();

	UServicesSubsystem* OwningSubsystem = nullptr;
};
