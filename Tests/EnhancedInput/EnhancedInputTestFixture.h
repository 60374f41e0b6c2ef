#pragma once

#include "CoreMinimal.h"
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "EnhancedPlayerInput.h"
#include "InputAction.h"
#include "InputEventRecorder.h"
#include "InputMappingContext.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

class APlayerController;
class UGameInstance;
class UWorld;

inline void PrintTo(const FVector& Value, std::ostream* Os)
{
	*Os << "(" << Value.X << ", " << Value.Y << ", " << Value.Z << ")";
}

/**
 * A standalone game with the project's input config: its world, first local player and that player's controller,
 * possessing a pawn of PawnClass. Keys are injected into the controller's player input and take effect on the next
 * Tick of the world.
 */
class FEnhancedInputTest : public ::testing::Test
{
protected:
	void SetUp() override;
	void TearDown() override;

	/** One frame: the controller processes its input stack and the handlers run. */
	void Tick(float DeltaTime = 1.0f / 60.0f);
	void Press(const FKey& Key);
	void Release(const FKey& Key);
	void MoveAxis(const FKey& Key, const FVector& Value);

	UInputAction* MakeAction(EInputActionValueType ValueType = EInputActionValueType::Boolean);
	UInputMappingContext* MakeContext();
	/** Maps Key to Action in Context through the modifiers, in order. */
	FEnhancedActionKeyMapping& MapKey(UInputMappingContext* Context, const UInputAction* Action, const FKey& Key, std::initializer_list<UInputModifier*> Modifiers = {});

	/** The pawn the player starts with; a test sets it before SetUp. */
	UClass* PawnClass = nullptr;
	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
	APlayerController* PlayerController = nullptr;
	UEnhancedInputLocalPlayerSubsystem* Subsystem = nullptr;
	UEnhancedPlayerInput* PlayerInput = nullptr;
	/** The controller's. */
	UEnhancedInputComponent* InputComponent = nullptr;
	UInputEventRecorder* Recorder = nullptr;
};
