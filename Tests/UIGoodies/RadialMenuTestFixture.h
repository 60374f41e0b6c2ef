#pragma once

#include "Content/ContentRegistry.h"
#include "CoreTestPrinters.h"
#include "Framework/Application/SlateApplication.h"
#include "RadialMenu/SRadialMenu.h"
#include "Templates/Function.h"
#include "UObject/Package.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SWindow.h"

#include <gtest/gtest.h>

/**
 * The Slate application with one window holding the menu under test, and input injected as a gamepad and a mouse
 * would send it. Ticks run at 60 frames a second; the object system is shut down after each test.
 */
class FRadialMenuTest : public testing::Test
{
protected:
	void SetUp() override
	{
		FSlateApplication::Create();
		Window = App().AddWindow(SNew(SWindow).ClientSize(FVector2D(400, 400)));
	}
	void TearDown() override
	{
		Window.Reset();
		FSlateApplication::Shutdown();
		FContentRegistry::Get().Reset();
		UE::CoreUObject::ShutdownObjectSystem();
	}

	FSlateApplication& App() { return FSlateApplication::Get(); }
	void Tick(int32 Frames = 1)
	{
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			App().Tick(1.f / 60.f);
		}
	}
	void SetWindowSize(FVector2D Size)
	{
		Window.Reset();
		FSlateApplication::Shutdown();
		FSlateApplication::Create();
		Window = App().AddWindow(SNew(SWindow).ClientSize(Size));
	}

	/** A child that wants 40 x 20. */
	static TSharedRef<SBox> MakeChild() { return SNew(SBox).WidthOverride(40.f).HeightOverride(20.f); }

	/** A menu of children with these weights (unset: the slot's default), shown in the window and ticked once. */
	TSharedRef<SRadialMenu> ShowMenu(const TArray<TOptional<float>>& Weights, TFunctionRef<void(SRadialMenu::FArguments&)> Configure = [](SRadialMenu::FArguments&) {})
	{
		SRadialMenu::FArguments Args;
		for (const TOptional<float>& Weight : Weights)
		{
			Args + SRadialMenu::Slot().Weight(Weight)[MakeChild()];
		}
		Args.OnSelectedIndexChanged(SRadialMenu::FOnSelectedIndexChanged::CreateLambda([this](int32 Index) { Selections.Add(Index); }));
		Args.OnSelectorAngleChanged(SRadialMenu::FOnSelectorAngleChanged::CreateLambda([this](float Angle) { SelectorAngles.Add(Angle); }));
		Configure(Args);
		TSharedRef<SRadialMenu> Menu = MakeTDecl<SRadialMenu>() <<= Args;
		Window->SetContent(Menu);
		Tick();
		return Menu;
	}
	/** Four children of the default weight. */
	TSharedRef<SRadialMenu> ShowFourChildMenu(TFunctionRef<void(SRadialMenu::FArguments&)> Configure = [](SRadialMenu::FArguments&) {})
	{
		return ShowMenu({{}, {}, {}, {}}, Configure);
	}

	/** The left (or right) stick pushed towards an on-screen angle with the given magnitude; the stick's Y axis points up. */
	void PushStick(float Degrees, float Magnitude = 1.f, FKey XKey = EKeys::Gamepad_LeftX, FKey YKey = EKeys::Gamepad_LeftY)
	{
		const float Radians = FMath::DegreesToRadians(Degrees);
		App().ProcessAnalogInputEvent(FAnalogInputEvent(XKey, 0, Magnitude * FMath::Cos(Radians)));
		App().ProcessAnalogInputEvent(FAnalogInputEvent(YKey, 0, Magnitude * FMath::Sin(Radians)));
	}
	void MoveMouse(FVector2D Position) { App().ProcessMouseMoveEvent(FPointerEvent(0, 0, Position, App().GetCursorPos(), {}, FKey())); }

	TSharedPtr<SWindow> Window;
	TArray<int32> Selections;
	TArray<float> SelectorAngles;
};
