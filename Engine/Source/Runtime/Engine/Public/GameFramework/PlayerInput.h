#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "PlayerInput.generated.h"

class UInputComponent;

/**
 * Turns a player's device input into calls of the bindings of an input stack. The player controller hands it the
 * stack once per frame, before any actor ticks; the class the input settings name does the evaluation.
 */
UCLASS(Within = PlayerController, config = Input, transient)
class ENGINE_API UPlayerInput : public UObject
{
	GENERATED_BODY()

public:
	/** The stack goes from the bottom (the pawn's component) to the top (the controller's). */
	virtual void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime, const bool bGamePaused);
};
