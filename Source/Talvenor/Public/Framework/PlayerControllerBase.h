#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"
#include "Templates/SubclassOf.h"
#include "PlayerControllerBase.generated.h"

class UInputConfig;
class UInputMappingContext;
struct FInputActionValue;

/** The player's controller: adds the mapping contexts and turns look, pause, menu and potion input into events. */
UCLASS(config = Game)
class TALVENOR_API APlayerControllerBase : public APlayerController
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Input")
	const UInputConfig* GetInputConfig() const;

	/** The first player's controller of the context's world, whatever its class. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Game", meta = (WorldContext = "WorldContextObject", DeterminesOutputType = "PlayerControllerClass"))
	static APlayerController* GetPlayerControllerByClass(const UObject* WorldContextObject, TSubclassOf<APlayerController> PlayerControllerClass);

protected:
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Input")
	TObjectPtr<UInputMappingContext> DefaultMappingContextKMB;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Input")
	TObjectPtr<UInputMappingContext> DefaultMappingContextGamepad;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Input")
	TObjectPtr<UInputConfig> InputConfig;

	UFUNCTION(BlueprintImplementableEvent, Category = "Input")
	void ShowPauseMenu();

	UFUNCTION(BlueprintImplementableEvent, Category = "Input")
	void ShowPotionsMenu();

	UFUNCTION(BlueprintImplementableEvent, Category = "Input")
	void HidePotionsMenu();

	UFUNCTION(BlueprintImplementableEvent, Category = "Input")
	void OnUsePotionInput();

	//~ Begin APlayerController Interface
	virtual void SetupInputComponent() override;
	//~ End APlayerController Interface

	void HandleLookInput(const FInputActionValue& Value);

private:
	void AddMappingContexts();
};
