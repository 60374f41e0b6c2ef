#include "RadialMenuTestFixture.h"

namespace
{
	/** Targets read right after the selector jumps to them (a cursor speed of 0). */
	void ShowJumpingSelector(SRadialMenu::FArguments& Args) { Args.CursorSpeed(0.f); }
}

TEST_F(FRadialMenuTest, StickUpTurnsTheSelectorToTheTopChildAndFocusesItForEveryUser)
{
	App().GetOrCreateUser(1);
	App().RegisterVirtualUser(2);
	const TSharedRef<SRadialMenu> Menu = ShowFourChildMenu();
	Menu->RegisterAnalogCursor(false, EAnalogStickType::LeftStick);

	App().ProcessAnalogInputEvent(FAnalogInputEvent(EKeys::Gamepad_LeftY, 0, 1.f));
	Tick();
	EXPECT_FLOAT_EQ(Menu->GetTargetAngle(), 90.f);
	// Speed 10 at 60 ticks a second: a sixth of the remaining turn per tick.
	ASSERT_EQ(SelectorAngles.Num(), 1);
	EXPECT_FLOAT_EQ(SelectorAngles[0], 15.f);

	Tick(120);
	EXPECT_NEAR(Menu->GetCurrentAngle(), 90.f, 1.f);
	// The selector passes through child 0's half of the circle first; each change is announced once.
	EXPECT_EQ(Selections, TArray<int32>({0, 1}));
	EXPECT_EQ(Menu->GetSelectedIndex(), 1);
	const TSharedRef<SWidget> TopChild = Menu->GetChildren()->GetChildAt(1);
	EXPECT_EQ(App().GetUserFocusedWidget(0), TopChild);
	EXPECT_EQ(App().GetUserFocusedWidget(1), TopChild);
	EXPECT_FALSE(App().GetUserFocusedWidget(2).IsValid());

	// Within a degree of the target the selector rests.
	const int32 Moves = SelectorAngles.Num();
	Tick(10);
	EXPECT_EQ(SelectorAngles.Num(), Moves);
}

TEST_F(FRadialMenuTest, SelectorTurnsTheShortWayAcrossZeroAtItsSpeed)
{
	struct FSpeedCase
	{
		float CursorSpeed;
		float FirstAngle;
	};
	const FSpeedCase Cases[] = {{10.f, 315.f}, {60.f, 390.f}, {0.f, 390.f}, {-1.f, 390.f}};
	for (const FSpeedCase& Case : Cases)
	{
		SCOPED_TRACE(Case.CursorSpeed);
		// Children at 300, 390, 480 and 570: the second covers 345 through 360 to 75.
		const TSharedRef<SRadialMenu> Menu = ShowFourChildMenu([](SRadialMenu::FArguments& Args) { Args.StartingAngle(300.f); });
		Menu->RegisterAnalogCursor(false, EAnalogStickType::LeftStick);
		Menu->SnapToSlot(0);
		Selections.Reset();
		SelectorAngles.Reset();

		Menu->SetCursorSpeed(Case.CursorSpeed);
		PushStick(30.f);
		Tick();
		ASSERT_FALSE(SelectorAngles.IsEmpty());
		EXPECT_NEAR(SelectorAngles[0], Case.FirstAngle, 1e-3);

		// Forwards through 360, never back through 180; the selector may rest above 360 and still selects.
		Tick(120);
		for (int32 Index = 1; Index < SelectorAngles.Num(); ++Index)
		{
			EXPECT_GE(SelectorAngles[Index], SelectorAngles[Index - 1]);
		}
		EXPECT_NEAR(Menu->GetCurrentAngle(), 390.f, 1.f);
		EXPECT_EQ(Selections, TArray<int32>({1}));
	}
}

TEST_F(FRadialMenuTest, StickMustLeaveTheDeadZoneToMoveTheTarget)
{
	struct FDeadZoneCase
	{
		const char* Name;
		float DeadZone;
		float Magnitude;
		float ExpectedTarget;
	};
	const FDeadZoneCase Cases[] = {
		{"0.52 rescales to 0.04", 0.5f, 0.52f, 0.f},
		{"0.53 rescales to 0.06", 0.5f, 0.53f, 90.f},
		{"a dead zone of 1 is kept below 1", 1.f, 1.f, 90.f},
		{"a dead zone above 1 too", 2.f, 1.f, 90.f},
		{"a negative dead zone counts as 0", -1.f, 0.04f, 0.f},
		{"no dead zone", 0.f, 0.06f, 90.f},
	};
	for (const FDeadZoneCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const TSharedRef<SRadialMenu> Menu = ShowFourChildMenu([&Case](SRadialMenu::FArguments& Args) { Args.DeadZone(Case.DeadZone).CursorSpeed(0.f); });
		Menu->RegisterAnalogCursor(false, EAnalogStickType::LeftStick);
		PushStick(90.f, Case.Magnitude);
		Tick();
		EXPECT_NEAR(Menu->GetTargetAngle(), Case.ExpectedTarget, 1e-3);
	}
}

TEST_F(FRadialMenuTest, OnlyTheChosenStickSteersAndAnyAnalogEventReusesItsLastVector)
{
	struct FStickCase
	{
		EAnalogStickType StickType;
		FKey XKey;
		FKey YKey;
		float ExpectedTarget;
	};
	const FStickCase Cases[] = {
		{EAnalogStickType::LeftStick, EKeys::Gamepad_LeftX, EKeys::Gamepad_LeftY, 225.f},
		{EAnalogStickType::LeftStick, EKeys::Gamepad_RightX, EKeys::Gamepad_RightY, 0.f},
		{EAnalogStickType::RightStick, EKeys::Gamepad_RightX, EKeys::Gamepad_RightY, 225.f},
		{EAnalogStickType::RightStick, EKeys::Gamepad_LeftX, EKeys::Gamepad_LeftY, 0.f},
	};
	for (const FStickCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "stick " << int32(Case.StickType) << ", " << TCHAR_TO_UTF8(*Case.XKey.ToString()));
		const TSharedRef<SRadialMenu> Menu = ShowFourChildMenu(&ShowJumpingSelector);
		Menu->RegisterAnalogCursor(false, Case.StickType);
		PushStick(225.f, 1.f, Case.XKey, Case.YKey);
		Tick();
		EXPECT_NEAR(Menu->GetTargetAngle(), Case.ExpectedTarget, 1e-3);
	}

	// A trigger changes no vector but makes the next tick aim with the stored one again.
	const TSharedRef<SRadialMenu> Menu = ShowFourChildMenu(&ShowJumpingSelector);
	Menu->RegisterAnalogCursor(false, EAnalogStickType::LeftStick);
	PushStick(90.f);
	Tick();
	Menu->SnapToSlot(0);
	Tick();
	EXPECT_FLOAT_EQ(Menu->GetTargetAngle(), 0.f);
	App().ProcessAnalogInputEvent(FAnalogInputEvent(EKeys::Gamepad_LeftTriggerAxis, 0, 1.f));
	Tick();
	EXPECT_NEAR(Menu->GetTargetAngle(), 90.f, 1e-3);
}

TEST_F(FRadialMenuTest, MousePositionModeAimsFromTheMiddleOfTheAllottedArea)
{
	const TSharedRef<SRadialMenu> Menu = ShowFourChildMenu(&ShowJumpingSelector);
	Menu->RegisterAnalogCursor(false, EAnalogStickType::LeftStick);

	MoveMouse(FVector2D(200, 200));
	Tick();
	EXPECT_FLOAT_EQ(Menu->GetTargetAngle(), 0.f);
	MoveMouse(FVector2D(200, 100));
	Tick();
	EXPECT_NEAR(Menu->GetTargetAngle(), 90.f, 1e-3);
	EXPECT_EQ(Menu->GetSelectedIndex(), 1);

	// The stick wins a frame it shares with the mouse; the mouse's position is used at the next tick.
	MoveMouse(FVector2D(100, 200));
	PushStick(0.f);
	Tick();
	EXPECT_NEAR(Menu->GetTargetAngle(), 0.f, 1e-3);
	Tick();
	EXPECT_NEAR(Menu->GetTargetAngle(), 180.f, 1e-3);

	// In a 400 x 200 area the children circle (200, 200) while the mouse is measured from (200, 100).
	SetWindowSize(FVector2D(400, 200));
	const TSharedRef<SRadialMenu> Wide = ShowFourChildMenu(&ShowJumpingSelector);
	Wide->RegisterAnalogCursor(false, EAnalogStickType::LeftStick);
	MoveMouse(FVector2D(200, 150));
	Tick();
	EXPECT_NEAR(Wide->GetTargetAngle(), 270.f, 1e-3);
}

TEST_F(FRadialMenuTest, MouseAnalogModeSteersTowardsEachFiftyPixelsOfMotion)
{
	const TSharedRef<SRadialMenu> Menu = ShowFourChildMenu(&ShowJumpingSelector);
	Menu->RegisterAnalogCursor(true, EAnalogStickType::LeftStick);
	Menu->SnapToSlot(1);

	struct FStep
	{
		FVector2D MouseTo;
		float ExpectedTarget;
	};
	const FStep Steps[] = {
		// The first move only tells where the cursor is: it is no motion from the screen's corner.
		{{300, 300}, 90.f},
		{{330, 300}, 90.f},
		// 60 pixels to the right in all.
		{{360, 300}, 0.f},
		// 60 up: halfway between the old direction and the new.
		{{360, 240}, 45.f},
	};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.MouseTo.X);
		SCOPED_TRACE(Step.MouseTo.Y);
		MoveMouse(Step.MouseTo);
		Tick();
		EXPECT_NEAR(Menu->GetTargetAngle(), Step.ExpectedTarget, 1e-3);
	}

	Menu->SetMouseAsAnalogCursor(false);
	MoveMouse(FVector2D(200, 300));
	Tick();
	EXPECT_NEAR(Menu->GetTargetAngle(), 270.f, 1e-3);
}

TEST_F(FRadialMenuTest, SnapToSlotJumpsAndSelectsOnlyValidChildren)
{
	const TSharedRef<SRadialMenu> Menu = ShowFourChildMenu();

	Menu->SnapToSlot(-1);
	Menu->SnapToSlot(4);
	EXPECT_TRUE(SelectorAngles.IsEmpty());
	EXPECT_EQ(Menu->GetSelectedIndex(), INDEX_NONE);

	Menu->SnapToSlot(2);
	EXPECT_FLOAT_EQ(Menu->GetCurrentAngle(), 180.f);
	EXPECT_FLOAT_EQ(Menu->GetTargetAngle(), 180.f);
	EXPECT_EQ(SelectorAngles, TArray<float>({180.f}));
	EXPECT_EQ(Selections, TArray<int32>({2}));
	EXPECT_EQ(App().GetUserFocusedWidget(0), Menu->GetChildren()->GetChildAt(2));

	// Snapping to the selected child moves the selector again but announces no new selection.
	Menu->SnapToSlot(2);
	EXPECT_EQ(SelectorAngles.Num(), 2);
	EXPECT_EQ(Selections.Num(), 1);

	// Without an analog cursor the menu takes no input.
	PushStick(90.f);
	Tick(60);
	EXPECT_FLOAT_EQ(Menu->GetTargetAngle(), 180.f);
}

TEST_F(FRadialMenuTest, SelectionListenerMayRemoveTheChildrenBeforeFocusMoves)
{
	TSharedPtr<SRadialMenu> Menu;
	Menu = ShowFourChildMenu([&Menu](SRadialMenu::FArguments& Args) {
		Args.OnSelectedIndexChanged(SRadialMenu::FOnSelectedIndexChanged::CreateLambda([&Menu](int32) {
			while (Menu->NumSlots() > 0)
			{
				Menu->RemoveSlot(Menu->GetChildren()->GetChildAt(0));
			}
		}));
	});

	Menu->SnapToSlot(3);
	EXPECT_EQ(Menu->GetSelectedIndex(), 3);
	EXPECT_EQ(Menu->NumSlots(), 0);
	EXPECT_FALSE(App().GetUserFocusedWidget(0).IsValid());
}

TEST_F(FRadialMenuTest, WithoutASlateApplicationTheMenuStillSnaps)
{
	FSlateApplication::Shutdown();
	const TSharedRef<SRadialMenu> Menu = SNew(SRadialMenu) + SRadialMenu::Slot()[MakeChild()] + SRadialMenu::Slot()[MakeChild()];
	Menu->RegisterAnalogCursor(true, EAnalogStickType::LeftStick);
	Menu->SnapToSlot(1);
	EXPECT_EQ(Menu->GetSelectedIndex(), 1);
	EXPECT_FLOAT_EQ(Menu->GetCurrentAngle(), 180.f);
}
