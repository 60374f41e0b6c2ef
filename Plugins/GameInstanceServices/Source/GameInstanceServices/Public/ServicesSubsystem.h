#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "Templates/SubclassOf.h"
#include "ServicesSubsystem.generated.h"

class UGameInstance;
class UServiceBase;

/** Creates the game-wide services and hands out one instance per resolved service class. */
UCLASS()
class GAMEINSTANCESERVICES_API UServicesSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	//~ Begin USubsystem Interface
	virtual void Initialize(FSubsystemCollectionBase& Collection) override;
	virtual void Deinitialize() override;
	//~ End USubsystem Interface

	/** The service for the class after replacements, created and initialised on its first request. */
	UFUNCTION(BlueprintCallable, Category = "Services")
	UServiceBase* GetService(TSubclassOf<UServiceBase> ServiceClass);

	/** The service of the game instance that owns the world of the context object. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Services", meta = (WorldContext = "WorldContextObject", DeterminesOutputType = "ServiceClass", DisplayName = "Get Service"))
	static UServiceBase* K2_GetService(const UObject* WorldContextObject, TSubclassOf<UServiceBase> ServiceClass);

protected:
	/** Live services keyed by the class that was created. Nothing is ever removed. */
	UPROPERTY()
	TMap<TSubclassOf<UServiceBase>, TObjectPtr<UServiceBase>> Services;

	/** Requested class to resolved class (possibly null), computed once per requested class. */
	UPROPERTY()
	TMap<TSubclassOf<UServiceBase>, UClass*> CachedServiceReferences;

private:
	void HandleStartGameInstance(UGameInstance* GameInstance);
	UClass* ResolveServiceClass(TSubclassOf<UServiceBase> ServiceClass);

	/** Services whose Init is still running, so a request for them from inside it gets the same object. */
	TMap<UClass*, UServiceBase*> ServicesBeingInitialized;
};
