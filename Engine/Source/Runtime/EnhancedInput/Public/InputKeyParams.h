#pragma once

// Stand-in note: EInputEvent belongs in the Engine module's "Engine/EngineBaseTypes.h" and FInputKeyParams in its
// "GameFramework/PlayerInput.h". They live here until the Engine module has them; then this header goes away.

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

enum EInputEvent : int
{
	IE_Pressed = 0,
	IE_Released = 1,
	IE_Repeat = 2,
	IE_DoubleClick = 3,
	IE_Axis = 4,
	IE_MAX = 5,
};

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
