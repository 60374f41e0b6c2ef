/*
 * Keeps one vector per key, written by press, release and axis events and read through GetValue.
 * EndFrame must come after the frame's reads, because it clears mouse movement and completes
 * postponed releases; held keys and stick positions carry over.
 */
#include "EnhancedPlayerInput.h"

namespace
{
	/** Mouse axes report movement since the last event, not a position. */
	bool IsMovementAxis(const FKey& Key)
	{
		return Key.IsMouseButton() && Key.IsAnalog();
	}
}

void UEnhancedPlayerInput::FKeyStates::Press(const FKey& Key)
{
	FKeyState& State = States.FindOrAdd(Key);
	State.Value = FVector(1.0, 0.0, 0.0);
	State.bPressedThisFrame = true;
	// Pressing again cancels a postponed release, or EndFrame would zero a key that is down.
	State.bReleasePending = false;
}

void UEnhancedPlayerInput::FKeyStates::Release(const FKey& Key)
{
	FKeyState& State = States.FindOrAdd(Key);
	// Zeroing at once would hide a tap that starts and ends between two EndFrame calls, so the
	// value stays 1 until EndFrame.
	if (State.bPressedThisFrame)
	{
		State.bReleasePending = true;
	}
	else
	{
		State.Value = FVector::ZeroVector;
	}
}

void UEnhancedPlayerInput::FKeyStates::SetAxis(const FKey& Key, const FVector& AxisValue)
{
	const FVector Value = Key.IsAxis1D() ? FVector(AxisValue.X, 0.0, 0.0) : AxisValue;
	MoveAxis(Key, Value);
	const FKey PairedKey = Key.GetPairedAxisKey();
	if (PairedKey.IsValid())
	{
		FKeyState& Paired = States.FindOrAdd(PairedKey);
		// A stick's Y axis at 0.5 turns a paired value of (0.3, 0, 0) into (0.3, 0.5, 0).
		double& Component = Key.GetPairedAxis() == EPairedAxis::Y ? Paired.Value.Y : Paired.Value.X;
		Component = IsMovementAxis(PairedKey) ? Component + Value.X : Value.X;
	}
}

void UEnhancedPlayerInput::FKeyStates::MoveAxis(const FKey& Key, const FVector& Value)
{
	FKeyState& State = States.FindOrAdd(Key);
	State.Value = IsMovementAxis(Key) ? State.Value + Value : Value;
}

FVector UEnhancedPlayerInput::FKeyStates::GetValue(const FKey& Key) const
{
	const FKeyState* State = States.Find(Key);
	return State ? State->Value : FVector::ZeroVector;
}

void UEnhancedPlayerInput::FKeyStates::EndFrame()
{
	for (TPair<FKey, FKeyState>& Pair : States)
	{
		FKeyState& State = Pair.Value;
		if (State.bReleasePending || IsMovementAxis(Pair.Key))
		{
			State.Value = FVector::ZeroVector;
		}
		State.bPressedThisFrame = false;
		State.bReleasePending = false;
	}
}
