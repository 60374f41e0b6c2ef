/*
 * Checks how an input value stores a bool or one to three axes in a single vector and reads it
 * back as any of these types. A value's type decides which components survive construction;
 * reading as a smaller type then drops more.
 */
#include "InputActionValue.h"

#include <gtest/gtest.h>

TEST(InputActionValueTest, EachConstructorGivesItsTypeAndReadsBackAsEveryType)
{
	struct FCase
	{
		const char* Name;
		FInputActionValue Value;
		EInputActionValueType Type;
		FVector Expected;
	};
	const FCase Cases[] = {
		{"default", FInputActionValue(), EInputActionValueType::Boolean, FVector::ZeroVector},
		{"bool", FInputActionValue(true), EInputActionValueType::Boolean, FVector(1, 0, 0)},
		{"float", FInputActionValue(-0.5f), EInputActionValueType::Axis1D, FVector(-0.5, 0, 0)},
		{"2D", FInputActionValue(FVector2D(3, 4)), EInputActionValueType::Axis2D, FVector(3, 4, 0)},
		{"3D", FInputActionValue(FVector(1, 2, 2)), EInputActionValueType::Axis3D, FVector(1, 2, 2)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(Case.Value.GetValueType(), Case.Type);
		EXPECT_EQ(Case.Value.Get<FVector>(), Case.Expected);
		EXPECT_EQ(Case.Value.Get<FVector2D>(), FVector2D(Case.Expected.X, Case.Expected.Y));
		EXPECT_EQ(Case.Value.Get<float>(), float(Case.Expected.X));
		// True as soon as one component is not zero, so -0.5 reads as true.
		EXPECT_EQ(Case.Value.Get<bool>(), !Case.Expected.IsZero());
		// The length has no sign: -0.5 gives 0.5, (3, 4) gives 5 and (1, 2, 2) gives 3.
		EXPECT_FLOAT_EQ(Case.Value.GetMagnitude(), float(Case.Expected.Size()));
	}
}

TEST(InputActionValueTest, ATypedValueDropsTheComponentsItsTypeLacks)
{
	const FVector Raw(3, 4, 5);
	// A boolean keeps the raw 3 in X and doesn't reduce it to 1.
	EXPECT_EQ(FInputActionValue(EInputActionValueType::Boolean, Raw).Get<FVector>(), FVector(3, 0, 0));
	EXPECT_EQ(FInputActionValue(EInputActionValueType::Axis1D, Raw).Get<FVector>(), FVector(3, 0, 0));
	EXPECT_EQ(FInputActionValue(EInputActionValueType::Axis2D, Raw).Get<FVector>(), FVector(3, 4, 0));
	EXPECT_EQ(FInputActionValue(EInputActionValueType::Axis3D, Raw).Get<FVector>(), Raw);
	// The root of 9 + 16 is 5; a Z of 5 left in would give about 7.07.
	EXPECT_FLOAT_EQ(FInputActionValue(EInputActionValueType::Axis2D, Raw).GetMagnitude(), 5.0f);
}

TEST(InputActionValueTest, NonZeroMeansAMagnitudeOfAtLeastTheTolerance)
{
	EXPECT_FALSE(FInputActionValue(0.00005f).IsNonZero());
	EXPECT_TRUE(FInputActionValue(-0.0002f).IsNonZero());
	EXPECT_FALSE(FInputActionValue(0.3f).IsNonZero(0.5f));
	// (0.3, 0.4) has length 0.5, which just meets the tolerance although neither component does.
	EXPECT_TRUE(FInputActionValue(FVector2D(0.3, 0.4)).IsNonZero(0.5f)) << "the length counts, not each component";
	EXPECT_FALSE(FInputActionValue(false).Get<bool>());
}
