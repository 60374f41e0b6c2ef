#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "GameFramework/Controller.h"
#include "PlayerController.generated.h"

class APlayerCameraManager;
class UInputComponent;
class ULocalPlayer;
class UPlayer;
class UPlayerInput;

/**
 * The controller of a human player. Once a frame, before actors tick and while the game is paused too, the world
 * calls PlayerTick: the player input processes the input stack (the pawn's input component, then this controller's)
 * with the game's pause state, then the look input gathered meanwhile turns the control rotation within the camera
 * manager's limits.
 */
UCLASS(config = Game, BlueprintType, Blueprintable)
class ENGINE_API APlayerController : public AController
{
	GENERATED_BODY()

public:
	APlayerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UPlayer> Player;

	UPROPERTY(Transient)
	TObjectPtr<UPlayerInput> PlayerInput;

	UPROPERTY(BlueprintReadOnly, Category = PlayerController)
	TObjectPtr<APlayerCameraManager> PlayerCameraManager;

	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly, Category = PlayerController)
	TSubclassOf<APlayerCameraManager> PlayerCameraManagerClass;

	/** Look input gathered this frame; UpdateRotation applies and clears it. */
	UPROPERTY(Transient)
	FRotator RotationInput = FRotator::ZeroRotator;

	/** The values of the latest AddYawInput, AddPitchInput and AddRollInput calls, for tests to read. */
	float LastYawInput = 0.f;
	float LastPitchInput = 0.f;
	float LastRollInput = 0.f;

	/** Makes this the player's controller and sets up its input. */
	virtual void SetPlayer(UPlayer* InPlayer);
	ULocalPlayer* GetLocalPlayer() const;
	/** Creates the player input of the class the input settings name, then calls SetupInputComponent. */
	virtual void InitInputSystem();
	/** Creates InputComponent, of the configured class, when there is none. */
	virtual void SetupInputComponent();

	virtual void PlayerTick(float DeltaTime);
	virtual void TickPlayerInput(const float DeltaSeconds, const bool bGamePaused);
	virtual void ProcessPlayerInput(const float DeltaTime, const bool bGamePaused);
	/** From the bottom (the pawn's input component) to the top (this controller's). */
	virtual void BuildInputStack(TArray<UInputComponent*>& InputStack);
	virtual void UpdateRotation(float DeltaTime);

	// Input scales are 1 here, not the engine's 2.5 and -2.5, so the control rotation moves by exactly what is passed.
	virtual void AddYawInput(float Val);
	virtual void AddPitchInput(float Val);
	virtual void AddRollInput(float Val);

	virtual void SpawnPlayerCameraManager();

	bool IsPlayerController() const override { return true; }
	void PostInitializeComponents() override;
	void Destroyed() override;
};
