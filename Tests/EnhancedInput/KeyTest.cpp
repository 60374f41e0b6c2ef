/*
 * Checks what a key reports about its device, its shape and the two-axis key it belongs to, and
 * which names count as keys. One table covers known keys; the second test shows that an unknown
 * name answers no to everything.
 */
#include "InputCoreTypes.h"

#include <gtest/gtest.h>

namespace
{
	struct FKeyCase
	{
		FKey Key;
		bool bGamepad;
		bool bMouse;
		bool bAxis1D;
		bool bAxis2D;
		// Which half of a two-axis key this one is; PairedAxisKey names that key, and is an empty
		// key when unpaired.
		EPairedAxis PairedAxis;
		FKey PairedAxisKey;
	};
}

TEST(KeyTest, KeysKnowTheirDeviceAndShape)
{
	// Pairing runs one way: MouseX points to Mouse2D, while Mouse2D itself is unpaired. The mouse
	// wheel and the trigger axis are single axes without a partner.
	const FKeyCase Cases[] = {
		{EKeys::SpaceBar, false, false, false, false, EPairedAxis::Unpaired, FKey()},
		{EKeys::F12, false, false, false, false, EPairedAxis::Unpaired, FKey()},
		{EKeys::LeftMouseButton, false, true, false, false, EPairedAxis::Unpaired, FKey()},
		{EKeys::MouseX, false, true, true, false, EPairedAxis::X, EKeys::Mouse2D},
		{EKeys::MouseY, false, true, true, false, EPairedAxis::Y, EKeys::Mouse2D},
		{EKeys::Mouse2D, false, true, false, true, EPairedAxis::Unpaired, FKey()},
		{EKeys::MouseWheelAxis, false, true, true, false, EPairedAxis::Unpaired, FKey()},
		{EKeys::Gamepad_LeftX, true, false, true, false, EPairedAxis::X, EKeys::Gamepad_Left2D},
		{EKeys::Gamepad_RightY, true, false, true, false, EPairedAxis::Y, EKeys::Gamepad_Right2D},
		{EKeys::Gamepad_Left2D, true, false, false, true, EPairedAxis::Unpaired, FKey()},
		{EKeys::Gamepad_LeftTriggerAxis, true, false, true, false, EPairedAxis::Unpaired, FKey()},
		{EKeys::Gamepad_LeftTrigger, true, false, false, false, EPairedAxis::Unpaired, FKey()},
		{EKeys::Gamepad_FaceButton_Bottom, true, false, false, false, EPairedAxis::Unpaired, FKey()},
		{EKeys::Gamepad_DPad_Left, true, false, false, false, EPairedAxis::Unpaired, FKey()},
	};
	for (const FKeyCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Case.Key.ToString()));
		EXPECT_TRUE(Case.Key.IsValid());
		EXPECT_EQ(Case.Key.IsGamepadKey(), Case.bGamepad);
		// Holds for mouse axes as well as buttons: MouseX is expected to be true.
		EXPECT_EQ(Case.Key.IsMouseButton(), Case.bMouse);
		EXPECT_EQ(Case.Key.IsAxis1D(), Case.bAxis1D);
		EXPECT_EQ(Case.Key.IsAxis2D(), Case.bAxis2D);
		EXPECT_EQ(Case.Key.IsDigital(), !Case.bAxis1D && !Case.bAxis2D);
		EXPECT_EQ(Case.Key.GetPairedAxis(), Case.PairedAxis);
		EXPECT_EQ(Case.Key.GetPairedAxisKey(), Case.PairedAxisKey);
	}
}

TEST(KeyTest, AKeyIsItsNameAndOnlyKnownNamesAreValid)
{
	EXPECT_EQ(FKey(TEXT("spacebar")), EKeys::SpaceBar) << "names ignore case";
	EXPECT_EQ(EKeys::Gamepad_Special_Left.GetFName(), FName(TEXT("Gamepad_Special_Left")));
	EXPECT_EQ(EKeys::Zero.ToString(), FString(TEXT("Zero")));

	// "SpaceBar_1" is the tricky one: FName splits off the ending as a number, so the base name
	// matches a real key and only the number tells them apart.
	for (const FKey& NotAKey : {FKey(), FKey(NAME_None), FKey(TEXT("Gamepad_Left3D")), FKey(TEXT("SpaceBar_1"))})
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*NotAKey.ToString()));
		EXPECT_FALSE(NotAKey.IsValid());
		// For a known key, digital means not an axis; an unknown one is neither digital nor
		// analog.
		EXPECT_FALSE(NotAKey.IsDigital());
		EXPECT_FALSE(NotAKey.IsAnalog());
		EXPECT_FALSE(NotAKey.IsGamepadKey());
		EXPECT_EQ(NotAKey.GetPairedAxis(), EPairedAxis::Unpaired);
		EXPECT_FALSE(NotAKey.GetPairedAxisKey().IsValid());
	}
}
