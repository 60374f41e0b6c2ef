#pragma once

#include "CoreMinimal.h"

class FAnalogInputEvent;
class FKeyEvent;
class FPointerEvent;
class FSlateApplication;
class ICursor;

/** Sees input before any widget does, in registration order; returning true consumes the event. */
class SLATE_API IInputProcessor
{
public:
	virtual ~IInputProcessor() = default;

	/** Called every application tick, before the widgets tick. */
	virtual void Tick(const float DeltaTime, FSlateApplication& SlateApp, TSharedRef<ICursor> Cursor) = 0;

	virtual bool HandleKeyDownEvent(FSlateApplication& /*SlateApp*/, const FKeyEvent& /*InKeyEvent*/) { return false; }
	virtual bool HandleKeyUpEvent(FSlateApplication& /*SlateApp*/, const FKeyEvent& /*InKeyEvent*/) { return false; }
	virtual bool HandleAnalogInputEvent(FSlateApplication& /*SlateApp*/, const FAnalogInputEvent& /*InAnalogInputEvent*/) { return false; }
	virtual bool HandleMouseMoveEvent(FSlateApplication& /*SlateApp*/, const FPointerEvent& /*MouseEvent*/) { return false; }
	virtual bool HandleMouseButtonDownEvent(FSlateApplication& /*SlateApp*/, const FPointerEvent& /*MouseEvent*/) { return false; }
	virtual bool HandleMouseButtonUpEvent(FSlateApplication& /*SlateApp*/, const FPointerEvent& /*MouseEvent*/) { return false; }
};
