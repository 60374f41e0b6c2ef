/*
 * Checks input modifiers on single values first, then as lists attached to key mappings and
 * actions, and finally with mouse and stick axes. The helpers build configured modifiers, which
 * MapKey attaches to a mapping or a test adds to an action. Tick then turns the key state into
 * action values, read back through PlayerInput or from the recorder.
 */
#include "EnhancedInputTestFixture.h"
#include "InputModifiers.h"

namespace
{
	UInputModifierNegate* Negate(const bool bX = true, const bool bY = true, const bool bZ = true)
	{
		UInputModifierNegate* Modifier = NewObject<UInputModifierNegate>();
		Modifier->bX = bX;
		Modifier->bY = bY;
		Modifier->bZ = bZ;
		return Modifier;
	}

	// The default order swaps X and Y, which moves a plain key's value from X to Y.
	UInputModifierSwizzleAxis* Swizzle(const EInputAxisSwizzle Order = EInputAxisSwizzle::YXZ)
	{
		UInputModifierSwizzleAxis* Modifier = NewObject<UInputModifierSwizzleAxis>();
		Modifier->Order = Order;
		return Modifier;
	}

	UInputModifierScalar* Scalar(const FVector& Scale)
	{
		UInputModifierScalar* Modifier = NewObject<UInputModifierScalar>();
		Modifier->Scalar = Scale;
		return Modifier;
	}

	// Magnitudes up to Lower become zero and the rest is rescaled so that Upper gives 1. With the
	// defaults 0.6 becomes (0.6 - 0.2) / (1.0 - 0.2) = 0.5. Radial measures the length of the
	// whole vector, Axial each component by itself.
	UInputModifierDeadZone* DeadZone(const EDeadZoneType Type, const float Lower = 0.2f, const float Upper = 1.0f)
	{
		UInputModifierDeadZone* Modifier = NewObject<UInputModifierDeadZone>();
		Modifier->Type = Type;
		Modifier->LowerThreshold = Lower;
		Modifier->UpperThreshold = Upper;
		return Modifier;
	}
}

using FModifierTest = FEnhancedInputTest;

TEST_F(FModifierTest, EachModifierReshapesTheValueAndKeepsItsType)
{
	struct FCase
	{
		const char* Name;
		UInputModifier* Modifier;
		FInputActionValue Input;
		FVector Expected;
	};
	// Three different components make every swizzle order give a different result.
	const FVector V(1, 2, 3);
	// Some rows hinge on the value type: swizzling the 1D value 1 moves it to Y, which a 1D value
	// cannot hold, so zero remains. The clamping row computes (0.9 - 0.2) / (0.5 - 0.2), about
	// 2.33, which is cut to 1 and keeps its minus sign. The step row has equal thresholds, where
	// the rescaling would divide by zero, so anything past 0.5 counts as 1.
	const FCase Cases[] = {
		{"negate all", Negate(), FInputActionValue(V), FVector(-1, -2, -3)},
		{"negate Y", Negate(false, true, false), FInputActionValue(V), FVector(1, -2, 3)},
		{"swizzle YXZ", Swizzle(EInputAxisSwizzle::YXZ), FInputActionValue(V), FVector(2, 1, 3)},
		{"swizzle ZYX", Swizzle(EInputAxisSwizzle::ZYX), FInputActionValue(V), FVector(3, 2, 1)},
		{"swizzle XZY", Swizzle(EInputAxisSwizzle::XZY), FInputActionValue(V), FVector(1, 3, 2)},
		{"swizzle YZX", Swizzle(EInputAxisSwizzle::YZX), FInputActionValue(V), FVector(2, 3, 1)},
		{"swizzle ZXY", Swizzle(EInputAxisSwizzle::ZXY), FInputActionValue(V), FVector(3, 1, 2)},
		{"swizzle out of a 1D value", Swizzle(), FInputActionValue(1.0f), FVector::ZeroVector},
		{"scalar", Scalar(FVector(2, 3, 4)), FInputActionValue(FVector2D(1, -1)), FVector(2, -3, 0)},
		{"radial dead zone inside", DeadZone(EDeadZoneType::Radial), FInputActionValue(FVector2D(0.1, 0.1)), FVector::ZeroVector},
		{"radial dead zone rescales", DeadZone(EDeadZoneType::Radial), FInputActionValue(FVector2D(0.6, 0)), FVector(0.5, 0, 0)},
		{"radial dead zone full", DeadZone(EDeadZoneType::Radial), FInputActionValue(FVector2D(0.6, 0.8)), FVector(0.6, 0.8, 0)},
		{"axial dead zone", DeadZone(EDeadZoneType::Axial), FInputActionValue(FVector2D(0.1, -0.6)), FVector(0, -0.5, 0)},
		{"dead zone clamps past the upper threshold", DeadZone(EDeadZoneType::Axial, 0.2f, 0.5f), FInputActionValue(-0.9f), FVector(-1, 0, 0)},
		{"dead zone without a range is a step", DeadZone(EDeadZoneType::Axial, 0.5f, 0.5f), FInputActionValue(0.6f), FVector(1, 0, 0)},
		{"dead zone leaves booleans", DeadZone(EDeadZoneType::Radial), FInputActionValue(true), FVector(1, 0, 0)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FInputActionValue Result = Case.Modifier->ModifyRaw(PlayerInput, Case.Input, 1.0f / 60.0f);
		EXPECT_EQ(Result.GetValueType(), Case.Input.GetValueType());
		// The thresholds are floats, so rescaled results match only within a tolerance.
		EXPECT_TRUE(Result.Get<FVector>().Equals(Case.Expected, 1e-6)) << "got " << testing::PrintToString(Result.Get<FVector>());
	}
}

TEST_F(FModifierTest, SwizzledAndNegatedKeysMakeOneMoveValue)
{
	UInputAction* Move = MakeAction(EInputActionValueType::Axis2D);
	UInputMappingContext* Context = MakeContext();
	// A pressed key arrives as (1, 0). W swizzles it to (0, 1), S then negates that to (0, -1), A
	// gives (-1, 0) and D stays as it is. W is mapped before S, which decides the tie when both
	// are held.
	MapKey(Context, Move, EKeys::W, {Swizzle()});
	MapKey(Context, Move, EKeys::S, {Swizzle(), Negate()});
	MapKey(Context, Move, EKeys::A, {Negate()});
	MapKey(Context, Move, EKeys::D);
	Subsystem->AddMappingContext(Context, 0);
	InputComponent->BindAction(Move, ETriggerEvent::Triggered, Recorder, &UInputEventRecorder::Record, "Move");

	struct FCase
	{
		TArray<FKey> Keys;
		FVector2D Expected;
	};
	const FCase Cases[] = {
		{{EKeys::W}, FVector2D(0, 1)},
		{{EKeys::S}, FVector2D(0, -1)},
		{{EKeys::A}, FVector2D(-1, 0)},
		{{EKeys::D}, FVector2D(1, 0)},
		{{EKeys::W, EKeys::D}, FVector2D(1, 1)},
		{{EKeys::S, EKeys::A}, FVector2D(-1, -1)},
		// Opposite keys do not cancel: each component keeps the value farthest from zero, the first mapping's on a tie.
		{{EKeys::S, EKeys::W}, FVector2D(0, 1)},
	};
	for (const FCase& Case : Cases)
	{
		for (const FKey& Key : Case.Keys)
		{
			Press(Key);
		}
		Tick();
		// Stops the test if no call came, since Values.back() would then be missing or left over
		// from an earlier row.
		ASSERT_EQ(Recorder->TakeCalls(), "Move");
		EXPECT_EQ(Recorder->Values.back().Get<FVector2D>(), Case.Expected) << TCHAR_TO_UTF8(*Case.Keys[0].ToString());
		// All keys of the row go up again, or they would add to the next row's value.
		for (const FKey& Key : Case.Keys)
		{
			Release(Key);
		}
		Tick();
		EXPECT_EQ(Recorder->TakeCalls(), "") << "nothing held moves nothing";
	}
}

TEST_F(FModifierTest, TheActionsModifiersRunAfterTheMappings)
{
	UInputAction* Move = MakeAction(EInputActionValueType::Axis2D);
	// Negating only Y makes the order visible. D gives (1, 0), the mapping's swizzle (0, 1), and
	// this modifier (0, -1); the other way round the result would be (0, 1).
	Move->Modifiers.Add(Negate(false, true, false));
	UInputMappingContext* Context = MakeContext();
	MapKey(Context, Move, EKeys::D, {Swizzle()});
	Subsystem->AddMappingContext(Context, 0);

	Press(EKeys::D);
	Tick();
	EXPECT_EQ(PlayerInput->GetActionValue(Move).Get<FVector2D>(), FVector2D(0, -1));
}

TEST_F(FModifierTest, MouseMovementAddsUpForOneFrameOnly)
{
	UInputAction* Look = MakeAction(EInputActionValueType::Axis2D);
	UInputAction* LookByAxis = MakeAction(EInputActionValueType::Axis2D);
	UInputMappingContext* Context = MakeContext();
	// Look reads both mouse axes through one paired key, while LookByAxis puts the same value
	// together from two separate mappings.
	MapKey(Context, Look, EKeys::Mouse2D, {Negate(false, true, false)});
	MapKey(Context, LookByAxis, EKeys::MouseX);
	MapKey(Context, LookByAxis, EKeys::MouseY, {Swizzle()});
	Subsystem->AddMappingContext(Context, 0);
	InputComponent->BindAction(Look, ETriggerEvent::Completed, Recorder, &UInputEventRecorder::Record, "LookStopped");

	// The two X moves before the tick add up to 3 + 1 = 4. Y is 2, which Look's modifier turns
	// into -2 and LookByAxis only moves to the Y component.
	MoveAxis(EKeys::MouseX, FVector(3, 0, 0));
	MoveAxis(EKeys::MouseY, FVector(2, 0, 0));
	MoveAxis(EKeys::MouseX, FVector(1, 0, 0));
	Tick();
	EXPECT_EQ(PlayerInput->GetActionValue(Look).Get<FVector2D>(), FVector2D(4, -2));
	EXPECT_EQ(PlayerInput->GetActionValue(LookByAxis).Get<FVector2D>(), FVector2D(4, 2));

	// No movement arrives before this tick, so the value falls back to zero and Look completes.
	Tick();
	EXPECT_EQ(PlayerInput->GetActionValue(Look).Get<FVector2D>(), FVector2D(0, 0));
	EXPECT_EQ(Recorder->TakeCalls(), "LookStopped");
}

TEST_F(FModifierTest, SticksHoldTheirPositionUntilTheyMove)
{
	UInputAction* Move = MakeAction(EInputActionValueType::Axis2D);
	UInputAction* Look = MakeAction(EInputActionValueType::Axis2D);
	UInputMappingContext* Context = MakeContext();
	MapKey(Context, Move, EKeys::Gamepad_Left2D);
	MapKey(Context, Look, EKeys::Gamepad_RightX);
	MapKey(Context, Look, EKeys::Gamepad_RightY, {Swizzle(), Negate()});
	Subsystem->AddMappingContext(Context, 0);

	MoveAxis(EKeys::Gamepad_LeftX, FVector(0.5, 0, 0));
	MoveAxis(EKeys::Gamepad_LeftY, FVector(-0.25, 0, 0));
	MoveAxis(EKeys::Gamepad_RightX, FVector(0.75, 0, 0));
	MoveAxis(EKeys::Gamepad_RightY, FVector(0.5, 0, 0));
	// The second pass ticks without new axis events, so the values must come from the positions
	// kept since the first.
	for (int32 Frame = 0; Frame < 2; ++Frame)
	{
		Tick();
		EXPECT_EQ(PlayerInput->GetActionValue(Move).Get<FVector2D>(), FVector2D(0.5, -0.25)) << "frame " << Frame;
		// The right stick's Y of 0.5 is swizzled to (0, 0.5) and then negated, hence -0.5.
		EXPECT_EQ(PlayerInput->GetActionValue(Look).Get<FVector2D>(), FVector2D(0.75, -0.5)) << "frame " << Frame;
	}

	// Only X returns to the centre; Y reports nothing new and keeps -0.25.
	MoveAxis(EKeys::Gamepad_LeftX, FVector::ZeroVector);
	Tick();
	EXPECT_EQ(PlayerInput->GetActionValue(Move).Get<FVector2D>(), FVector2D(0, -0.25));
}
