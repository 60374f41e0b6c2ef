/*
 * Defines the values that carry input and focus changes to widget handlers. Key, character, analog
 * and pointer events share the user index and repeat flag of FInputEvent, while FFocusEvent stands
 * apart with its own user index. The fields are private and have no setters, so an event is filled
 * in by its constructor and then read through getters.
 */
#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "Types/SlateEnums.h"

/** What every input event carries: which user sent it and whether it repeats. */
class SLATECORE_API FInputEvent
{
public:
	FInputEvent() = default;
	FInputEvent(uint32 InUserIndex, bool bInIsRepeat) : UserIndex(InUserIndex), bIsRepeat(bInIsRepeat) {}
	virtual ~FInputEvent() = default;

	uint32 GetUserIndex() const { return UserIndex; }
	bool IsRepeat() const { return bIsRepeat; }

private:
	uint32 UserIndex = 0;
	bool bIsRepeat = false;
};

/** A key press or release (keyboard, mouse button or gamepad button). */
class SLATECORE_API FKeyEvent : public FInputEvent
{
public:
	FKeyEvent() = default;
	/* Not explicit, so a bare FKey converts to an event for user 0 with no repeat and character
	   code 0. */
	FKeyEvent(const FKey InKey, uint32 InUserIndex = 0, bool bInIsRepeat = false, uint32 InCharacterCode = 0)
		: FInputEvent(InUserIndex, bInIsRepeat), Key(InKey), CharacterCode(InCharacterCode)
	{
	}

	FKey GetKey() const { return Key; }
	uint32 GetCharacter() const { return CharacterCode; }

private:
	FKey Key;
	/* Stays 0 unless the sender passes a character code along with the key. */
	uint32 CharacterCode = 0;
};

/** A typed character. */
class SLATECORE_API FCharacterEvent : public FInputEvent
{
public:
	FCharacterEvent() = default;
	FCharacterEvent(const TCHAR InCharacter, uint32 InUserIndex = 0, bool bInIsRepeat = false)
		: FInputEvent(InUserIndex, bInIsRepeat), Character(InCharacter)
	{
	}

	TCHAR GetCharacter() const { return Character; }

private:
	TCHAR Character = 0;
};

/** A new value of an analog axis (a stick or trigger). */
class SLATECORE_API FAnalogInputEvent : public FKeyEvent
{
public:
	FAnalogInputEvent() = default;
	/* An analog event is also a key event whose key names the axis. It leaves the repeat flag
	   false and the character code 0. */
	FAnalogInputEvent(const FKey InKey, uint32 InUserIndex, float InAnalogValue)
		: FKeyEvent(InKey, InUserIndex), AnalogValue(InAnalogValue)
	{
	}

	float GetAnalogValue() const { return AnalogValue; }

private:
	float AnalogValue = 0.f;
};

/** A pointer (mouse) event: where the cursor is and was, which buttons are held and which one changed. */
class SLATECORE_API FPointerEvent : public FInputEvent
{
public:
	FPointerEvent() = default;
	/* Pointer events are never marked as repeats. CursorDelta is worked out here from the two
	   positions: moving from (100, 60) to (110, 50) gives (10, -10). */
	FPointerEvent(uint32 InUserIndex, uint32 InPointerIndex, const FVector2D& InScreenSpacePosition, const FVector2D& InLastScreenSpacePosition,
		const TSet<FKey>& InPressedButtons, FKey InEffectingButton, float InWheelDelta = 0.f)
		: FInputEvent(InUserIndex, false)
		, ScreenSpacePosition(InScreenSpacePosition)
		, LastScreenSpacePosition(InLastScreenSpacePosition)
		, CursorDelta(InScreenSpacePosition - InLastScreenSpacePosition)
		, PressedButtons(InPressedButtons)
		, EffectingButton(InEffectingButton)
		, PointerIndex(InPointerIndex)
		, WheelDelta(InWheelDelta)
	{
	}

	const FVector2D& GetScreenSpacePosition() const { return ScreenSpacePosition; }
	const FVector2D& GetLastScreenSpacePosition() const { return LastScreenSpacePosition; }
	const FVector2D& GetCursorDelta() const { return CursorDelta; }
	/* This looks at the set of held buttons, not at the button that changed; use
	   GetEffectingButton to learn which button caused the event. */
	bool IsMouseButtonDown(FKey MouseButton) const { return PressedButtons.Contains(MouseButton); }
	FKey GetEffectingButton() const { return EffectingButton; }
	/* The reference points into this event, so copy the set if it must outlive the event. */
	const TSet<FKey>& GetPressedButtons() const { return PressedButtons; }
	uint32 GetPointerIndex() const { return PointerIndex; }
	float GetWheelDelta() const { return WheelDelta; }

private:
	FVector2D ScreenSpacePosition;
	FVector2D LastScreenSpacePosition;
	FVector2D CursorDelta;
	/* The event has its own copy of the set, so later presses and releases do not alter it. */
	TSet<FKey> PressedButtons;
	FKey EffectingButton;
	uint32 PointerIndex = 0;
	/* Stays 0 unless the constructor is given a wheel movement. */
	float WheelDelta = 0.f;
};

/** Why and for which user focus changed. */
class SLATECORE_API FFocusEvent
{
public:
	FFocusEvent() = default;
	/* Both values are needed together, since each user has separate focus and the same widget can
	   gain or lose it for one user alone. */
	FFocusEvent(EFocusCause InCause, uint32 InUserIndex) : Cause(InCause), UserIndex(InUserIndex) {}

	EFocusCause GetCause() const { return Cause; }
	uint32 GetUser() const { return UserIndex; }

private:
	/* A default-constructed event reports focus set directly, for user 0. */
	EFocusCause Cause = EFocusCause::SetDirectly;
	uint32 UserIndex = 0;
};
