#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

/**
 * The platform's side of the game window: delivers the script's input to the Slate application as a platform does
 * (keys with the characters they type, mouse buttons and moves at a cursor the mouse axes move, gamepad axes as analog
 * events). Each call returns whether a widget or an input preprocessor handled the event, which then does not reach
 * the player, as the game viewport only passes on what the interface left.
 */
class FSlateInputDelivery
{
public:
	bool Press(const FKey& Key);
	bool Release(const FKey& Key);
	/** A mouse axis moves the cursor by Value pixels (Y up); any other axis is an analog event of that value. */
	bool MoveAxis(const FKey& Axis, float Value);

private:
	FVector2D Cursor = FVector2D::ZeroVector;
	bool bCursorPlaced = false;

	/** Where the cursor is: the middle of the game window until the mouse first moves it. */
	FVector2D& GetCursor();
};
