/*
 * Gives tests a running Slate application and short helpers for ticking it and sending pointer
 * events. The helpers take the previous position and the held buttons from the application, so
 * each event continues from the state the last one left.
 */
#pragma once

#include "CoreTestPrinters.h"
#include "Framework/Application/SlateApplication.h"
#include "Widgets/SWindow.h"

#include <gtest/gtest.h>

/** Boots the Slate application with one window and injects pointer input as the player's mouse would. */
class FSlateFixture : public testing::Test
{
protected:
	void SetUp() override
	{
		FSlateApplication::Create();
		Window = FSlateApplication::Get().AddWindow(SNew(SWindow).ClientSize(FVector2D(400, 300)));
	}
	void TearDown() override
	{
		/* Released first, so that the fixture does not hold the window beyond the application's
		   shutdown. */
		Window.Reset();
		FSlateApplication::Shutdown();
	}

	FSlateApplication& App() { return FSlateApplication::Get(); }
	void Tick() { App().Tick(1.f / 60.f); }

	FPointerEvent MakePointer(FVector2D Position, FKey Button = FKey()) const
	{
		return FPointerEvent(0, 0, Position, FSlateApplication::Get().GetCursorPos(), FSlateApplication::Get().GetPressedMouseButtons(), Button);
	}
	void Press(FVector2D Position, FKey Button = EKeys::LeftMouseButton)
	{
		TSet<FKey> Pressed = App().GetPressedMouseButtons();
		/* The event carries the buttons as they are after the press, so the new one is added to a
		   copy; Release removes it likewise. */
		Pressed.Add(Button);
		App().ProcessMouseButtonDownEvent(FPointerEvent(0, 0, Position, App().GetCursorPos(), Pressed, Button));
	}
	void Move(FVector2D Position) { App().ProcessMouseMoveEvent(MakePointer(Position)); }
	void Release(FVector2D Position, FKey Button = EKeys::LeftMouseButton)
	{
		TSet<FKey> Pressed = App().GetPressedMouseButtons();
		Pressed.Remove(Button);
		App().ProcessMouseButtonUpEvent(FPointerEvent(0, 0, Position, App().GetCursorPos(), Pressed, Button));
	}

	TSharedPtr<SWindow> Window;
};
