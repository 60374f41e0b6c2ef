#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "InputCoreTypes.h"
#include "UObject/Object.h"
#include "PlayerInput.generated.h"

class UInputComponent;

/** One key event from a device: what happened to which key, and for axes by how much. */
struct FInputKeyParams
{
	FInputKeyParams() = default;
	FInputKeyParams(const FKey& InKey, const EInputEvent InEvent, const FVector& InDelta, const bool bGamepadOverride = false)
		: Key(InKey)
		, Event(InEvent)
		, Delta(InDelta)
		, bIsGamepadOverride(bGamepadOverride)
	{
	}
	/** An axis event of a 1D axis. */
	FInputKeyParams(const FKey& InKey, const float InDelta, const float InDeltaTime, const int32 InNumSamples, const bool bGamepadOverride = false)
		: Key(InKey)
		, Event(IE_Axis)
		, Delta(InDelta, 0.0, 0.0)
		, DeltaTime(InDeltaTime)
		, NumSamples(InNumSamples)
		, bIsGamepadOverride(bGamepadOverride)
	{
	}

	bool IsGamepad() const { return Key.IsGamepadKey() || bIsGamepadOverride; }

	FKey Key;
	EInputEvent Event = IE_Pressed;
	/** The axis value: X for a 1D axis, X and Y for a 2D one. */
	FVector Delta = FVector::ZeroVector;
	float DeltaTime = 1.0f / 60.0f;
	int32 NumSamples = 0;
	bool bIsGamepadOverride = false;
};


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
