/*
 * Builds Slate events from keys and axis values and passes them to the Slate application,
 * returning whether it handled them. Mouse buttons and moves share one cursor position, which is
 * worked out on first use and then moved by the mouse axes. Other keys go out as a key event, with
 * a character event on a press if they type one, and other axes as analog events. The application
 * must exist before any of these calls.
 */
#include "SlateInputDelivery.h"

#include "Framework/Application/SlateApplication.h"
#include "Input/Events.h"
#include "Widgets/SWindow.h"

namespace
{
	/** The character a key types on a plain layout without modifiers; 0 for a key that types none. */
	TCHAR CharacterOf(const FKey& Key)
	{
		// Built once on the first call. The arrays must stay in alphabetical and numerical order,
		// because each character is the previous one plus one.
		static const TMap<FKey, TCHAR> Characters = []()
		{
			TMap<FKey, TCHAR> Map;
			const FKey Letters[] = {EKeys::A, EKeys::B, EKeys::C, EKeys::D, EKeys::E, EKeys::F, EKeys::G, EKeys::H, EKeys::I,
				EKeys::J, EKeys::K, EKeys::L, EKeys::M, EKeys::N, EKeys::O, EKeys::P, EKeys::Q, EKeys::R, EKeys::S, EKeys::T,
				EKeys::U, EKeys::V, EKeys::W, EKeys::X, EKeys::Y, EKeys::Z};
			TCHAR Letter = TEXT('a');
			for (const FKey& Key : Letters)
			{
				Map.Add(Key, Letter++);
			}
			const FKey Digits[] = {EKeys::Zero, EKeys::One, EKeys::Two, EKeys::Three, EKeys::Four, EKeys::Five, EKeys::Six,
				EKeys::Seven, EKeys::Eight, EKeys::Nine};
			TCHAR Digit = TEXT('0');
			for (const FKey& Key : Digits)
			{
				Map.Add(Key, Digit++);
			}
			Map.Add(EKeys::SpaceBar, TEXT(' '));
			return Map;
		}();
		const TCHAR* Character = Characters.Find(Key);
		return Character ? *Character : TCHAR(0);
	}
}

FVector2D& FSlateInputDelivery::GetCursor()
{
	// Placed on first use rather than at construction, as the size comes from the active window.
	// Without a window the cursor starts at zero.
	if (!bCursorPlaced)
	{
		const TSharedPtr<SWindow> Window = FSlateApplication::Get().GetActiveTopLevelWindow();
		Cursor = Window ? Window->GetClientSizeInScreen() * 0.5 : FVector2D::ZeroVector;
		bCursorPlaced = true;
	}
	return Cursor;
}

bool FSlateInputDelivery::Press(const FKey& Key)
{
	FSlateApplication& SlateApp = FSlateApplication::Get();
	if (Key.IsMouseButton())
	{
		TSet<FKey> Pressed = SlateApp.GetPressedMouseButtons();
		// The set passed along describes the buttons after this press, so the new one is added to
		// a copy; a release removes its button likewise.
		Pressed.Add(Key);
		return SlateApp.ProcessMouseButtonDownEvent(FPointerEvent(0, 0, GetCursor(), GetCursor(), Pressed, Key));
	}
	const TCHAR Character = CharacterOf(Key);
	const bool bKeyHandled = SlateApp.ProcessKeyDownEvent(FKeyEvent(Key, 0, false, Character));
	// A platform sends the character after the key, whether or not the key was handled.
	const bool bCharacterHandled = Character != 0 && SlateApp.ProcessKeyCharEvent(FCharacterEvent(Character));
	// Either event being handled counts, so a text box that takes only the character still keeps
	// the key from the player.
	return bKeyHandled || bCharacterHandled;
}

bool FSlateInputDelivery::Release(const FKey& Key)
{
	FSlateApplication& SlateApp = FSlateApplication::Get();
	if (Key.IsMouseButton())
	{
		TSet<FKey> Pressed = SlateApp.GetPressedMouseButtons();
		Pressed.Remove(Key);
		return SlateApp.ProcessMouseButtonUpEvent(FPointerEvent(0, 0, GetCursor(), GetCursor(), Pressed, Key));
	}
	return SlateApp.ProcessKeyUpEvent(FKeyEvent(Key, 0));
}

bool FSlateInputDelivery::MoveAxis(const FKey& Axis, float Value)
{
	FSlateApplication& SlateApp = FSlateApplication::Get();
	if (Axis != EKeys::MouseX && Axis != EKeys::MouseY)
	{
		return SlateApp.ProcessAnalogInputEvent(FAnalogInputEvent(Axis, 0, Value));
	}
	// No motion means no move event, and false lets the caller pass the zero on to the player's
	// input.
	if (Value == 0.f)
	{
		return false;
	}
	// A copy, because Cursor is overwritten below and the event needs both positions. With the
	// cursor at (640, 360), MouseY 1 gives (640, 359).
	const FVector2D LastPosition = GetCursor();
	// The mouse's Y is up-positive; the screen's goes down.
	const FVector2D Motion = Axis == EKeys::MouseX ? FVector2D(Value, 0.0) : FVector2D(0.0, -Value);
	const TSharedPtr<SWindow> Window = SlateApp.GetActiveTopLevelWindow();
	// Without a window the corner is zero, which pins the cursor there.
	const FVector2D Corner = Window ? Window->GetClientSizeInScreen() : FVector2D::ZeroVector;
	// The cursor stays inside the game window.
	Cursor = (LastPosition + Motion).ComponentMax(FVector2D::ZeroVector).ComponentMin(Corner);
	return SlateApp.ProcessMouseMoveEvent(FPointerEvent(0, 0, Cursor, LastPosition, SlateApp.GetPressedMouseButtons(), FKey()));
}
