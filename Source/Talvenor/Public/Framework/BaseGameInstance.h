#pragma once

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "Templates/SubclassOf.h"
#include "BaseGameInstance.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnLevelLoaded);

/** The game's game instance base; the static getters find it from any world context. */
UCLASS()
class TALVENOR_API UBaseGameInstance : public UGameInstance
{
	GENERATED_BODY()

public:
	/** Raised and handled by the content once a level has finished loading. */
	UPROPERTY(EditDefaultsOnly, BlueprintAssignable, BlueprintCallable, Category = "Level")
	FOnLevelLoaded OnLevelLoaded;

	/** The running game instance when it is a UBaseGameInstance, else null. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Game", meta = (WorldContext = "WorldContextObject"))
	static UBaseGameInstance* GetBaseGameInstance(const UObject* WorldContextObject);

	/** Same as GetBaseGameInstance; the class only shapes the Blueprint node's output pin. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Game", meta = (WorldContext = "WorldContextObject", DeterminesOutputType = "GameInstanceClass"))
	static UBaseGameInstance* GetGameInstanceByClass(const UObject* WorldContextObject, TSubclassOf<UBaseGameInstance> GameInstanceClass);
};
