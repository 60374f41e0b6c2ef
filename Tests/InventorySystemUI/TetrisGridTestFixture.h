/*
 * Gives each test a fresh Slate application, a window and an event log. Mouse helpers build
 * pointer events from the application's own cursor position and pressed buttons, then feed them in
 * through its normal input entry points. Recorders from MakeRecorder write to the one log, which
 * TakeLog empties between steps.
 */
#pragma once

#include "CoreTestPrinters.h"
#include "Framework/Application/SlateApplication.h"
#include "SEventRecorder.h"
#include "Widgets/SWindow.h"

#include <gtest/gtest.h>

/** The Slate application with a 600 x 300 window, pointer input injected as the player's mouse gives it. */
class FTetrisGridTest : public testing::Test
{
protected:
	void SetUp() override
	{
		FSlateApplication::Create();
		Window = FSlateApplication::Get().AddWindow(SNew(SWindow).ClientSize(FVector2D(600, 300)));
	}
	void TearDown() override;

	FSlateApplication& App() { return FSlateApplication::Get(); }
	/* Advances one frame of 1/60 second; tests call it after SetContent so the content is laid out
	   and painted before it is used. */
	void Tick() { App().Tick(1.f / 60.f); }

	TSharedRef<SEventRecorder> MakeRecorder(const FString& Name, FVector2D DesiredSize = FVector2D(20.0, 20.0))
	{
		return SNew(SEventRecorder).Name(Name).DesiredSize(DesiredSize).Log(Log);
	}
	/* Moving out leaves the shared array empty but in place, so the recorders go on writing to it. */
	TArray<FString> TakeLog() { return MoveTemp(*Log); }

	FPointerEvent MakePointer(FVector2D Position, const TSet<FKey>& Pressed, FKey Button = FKey()) const
	{
		return FPointerEvent(0, 0, Position, FSlateApplication::Get().GetCursorPos(), Pressed, Button);
	}
	void Press(FVector2D Position, FKey Button = EKeys::LeftMouseButton)
	{
		TSet<FKey> Pressed = App().GetPressedMouseButtons();
		/* The set describes the state after the event, so a press adds its button and a release
		   takes it out. */
		Pressed.Add(Button);
		App().ProcessMouseButtonDownEvent(MakePointer(Position, Pressed, Button));
	}
	void DoubleClick(FVector2D Position)
	{
		TSet<FKey> Pressed = App().GetPressedMouseButtons();
		Pressed.Add(EKeys::LeftMouseButton);
		App().ProcessMouseButtonDoubleClickEvent(MakePointer(Position, Pressed, EKeys::LeftMouseButton));
	}
	void Move(FVector2D Position) { App().ProcessMouseMoveEvent(MakePointer(Position, App().GetPressedMouseButtons())); }
	void Release(FVector2D Position, FKey Button = EKeys::LeftMouseButton)
	{
		TSet<FKey> Pressed = App().GetPressedMouseButtons();
		Pressed.Remove(Button);
		App().ProcessMouseButtonUpEvent(MakePointer(Position, Pressed, Button));
	}

	TSharedPtr<SWindow> Window;
	TSharedPtr<TArray<FString>> Log = MakeShared<TArray<FString>>();
};
