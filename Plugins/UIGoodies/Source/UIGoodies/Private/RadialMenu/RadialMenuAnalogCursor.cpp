/*
 * Turns stick and mouse events into one direction that the radial menu picks up on its own tick.
 * Stick events write AnalogValue directly; in mouse mode, Tick gathers cursor motion and steers
 * the same vector once enough has built up. Flags mark fresh input, and the menu clears them as it
 * reads.
 */
#include "RadialMenu/RadialMenuAnalogCursor.h"
#include "Input/Events.h"
#include "InputCoreTypes.h"
#include "RadialMenu/SRadialMenu.h"

namespace
{
	/** The distance, in pixels, the mouse travels before the steered direction turns towards its motion. */
	constexpr double MouseSteeringDistance = 50.0;
}

RadialMenuAnalogCursor::RadialMenuAnalogCursor(const TSharedRef<SRadialMenu>& InMenu, bool bInMouseAsAnalogCursor, EAnalogStickType InStickType)
	: Menu(InMenu)
	, StickType(InStickType)
	, bMouseAsAnalogCursor(bInMouseAsAnalogCursor)
{
}

void RadialMenuAnalogCursor::Tick(const float, FSlateApplication&, TSharedRef<ICursor>)
{
	if (!bMouseAsAnalogCursor)
	{
		return;
	}

	// Small moves add up over several ticks, and moves in opposite directions cancel out.
	MouseDelta += MousePosition - LastMousePosition;
	if (MouseDelta.SizeSquared() > MouseSteeringDistance * MouseSteeringDistance)
	{
		// A unit step along the motion is added to the old direction and the sum is normalised, so
		// the direction turns by degrees: (1, 0) with motion straight down, (0, 1), gives about
		// (0.71, 0.71). Motion exactly against the old direction cancels it, and the check avoids
		// dividing by zero.
		const FVector2D Steered = AnalogValue + MouseDelta / MouseDelta.Size();
		AnalogValue = Steered.SizeSquared() > 1e-8 ? Steered / Steered.Size() : FVector2D::ZeroVector;
		bHasAnalogInput = true;
		MouseDelta = FVector2D::ZeroVector;
	}
	LastMousePosition = MousePosition;
}

bool RadialMenuAnalogCursor::HandleAnalogInputEvent(FSlateApplication&, const FAnalogInputEvent& InAnalogInputEvent)
{
	const FKey Key = InAnalogInputEvent.GetKey();
	const bool bLeft = StickType == EAnalogStickType::LeftStick;
	// Stick Y is up-positive; the menu's vectors point down like the screen.
	if (Key == (bLeft ? EKeys::Gamepad_LeftX : EKeys::Gamepad_RightX))
	{
		AnalogValue.X = InAnalogInputEvent.GetAnalogValue();
	}
	else if (Key == (bLeft ? EKeys::Gamepad_LeftY : EKeys::Gamepad_RightY))
	{
		AnalogValue.Y = -InAnalogInputEvent.GetAnalogValue();
	}
	bHasAnalogInput = true;
	return false;
}

bool RadialMenuAnalogCursor::HandleMouseMoveEvent(FSlateApplication&, const FPointerEvent& MouseEvent)
{
	MousePosition = MouseEvent.GetScreenSpacePosition();
	if (!bHasSeenMouse)
	{
		LastMousePosition = MousePosition;
		bHasSeenMouse = true;
	}
	bHasMousePosition = true;
	return false;
}
