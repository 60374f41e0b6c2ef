/*
 * Gives short literal scripts to FInputScript::Parse and checks the events or the exact error text
 * that comes back. A last test asks LoadFile for a path that does not exist. Success is judged by
 * the returned bool, and a refusal must also leave the script without events.
 */
#include "InputScript.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	std::string Utf8(const FString& Text)
	{
		return TCHAR_TO_UTF8(*Text);
	}
}

TEST(InputScriptTest, EventsAreReadInOrderWithCommentsAndBlankLinesSkipped)
{
	const FString Text = TEXT("# header\n\n0.5  keyboard Tab 1   # open\r\n0.5 mouse MouseX -2.5\n\t1 gamepad Gamepad_FaceButton_Bottom 0\n2 game Restart\n");
	FInputScript Script;
	FString Error;
	ASSERT_TRUE(FInputScript::Parse(Text, TEXT("Demo.txt"), Script, Error)) << Utf8(Error);
	// An assertion rather than an expectation, since the checks below index four events.
	ASSERT_EQ(Script.Events.Num(), 4);
	EXPECT_EQ(Script.Events[0].Type, EInputScriptEventType::Input);
	EXPECT_EQ(Script.Events[0].Key, EKeys::Tab);
	EXPECT_EQ(Script.Events[0].Value, 1.f);
	EXPECT_EQ(Script.Events[0].Line, 3);
	// This event has the same time as the one before it, 0.5: time order allows equal times and
	// refuses only a step back.
	EXPECT_EQ(Script.Events[1].Key, EKeys::MouseX);
	EXPECT_EQ(Script.Events[1].Value, -2.5f);
	EXPECT_EQ(Script.Events[2].Time, 1.0);
	EXPECT_EQ(Script.Events[2].Line, 5);
	EXPECT_EQ(Script.Events[3].Type, EInputScriptEventType::Restart);
	EXPECT_EQ(Script.Events[3].Time, 2.0);
	EXPECT_EQ(Script.Events[3].Line, 6);
}

TEST(InputScriptTest, AMalformedLineIsRefusedWithItsFileAndLine)
{
	struct FCase
	{
		const TCHAR* Line;
		const char* Error;
	};
	// The texts "nan" and "inf" are refused although common number parsers accept them, and a
	// negative time gets the same message as a word. A key takes only 1 or 0, while an axis may
	// hold any finite number. In the time order cases, 0.25 is less than the 0.5 of the line put
	// before it.
	const FCase Cases[] = {
		{TEXT("0.5 keyboard W"), "Demo.txt:2: error: expected \"<seconds> <device> <key or axis> <value>\", found 3 fields"},
		{TEXT("soon keyboard W 1"), "Demo.txt:2: error: 'soon' is not a time in seconds"},
		{TEXT("-1 keyboard W 1"), "Demo.txt:2: error: '-1' is not a time in seconds"},
		{TEXT("nan keyboard W 1"), "Demo.txt:2: error: 'nan' is not a time in seconds"},
		{TEXT("1 joystick W 1"), "Demo.txt:2: error: unknown device 'joystick' (keyboard, mouse or gamepad)"},
		{TEXT("1 keyboard Jump 1"), "Demo.txt:2: error: unknown key 'Jump'"},
		{TEXT("1 keyboard LeftMouseButton 1"), "Demo.txt:2: error: 'LeftMouseButton' is not a keyboard key"},
		{TEXT("1 mouse W 1"), "Demo.txt:2: error: 'W' is not a mouse key"},
		{TEXT("1 gamepad Tab 1"), "Demo.txt:2: error: 'Tab' is not a gamepad key"},
		{TEXT("1 mouse Mouse2D 1"), "Demo.txt:2: error: 'Mouse2D' is a 2D axis: give each of its axes on a line of its own"},
		{TEXT("1 keyboard W lots"), "Demo.txt:2: error: 'lots' is not a number"},
		{TEXT("1 mouse MouseX inf"), "Demo.txt:2: error: 'inf' is not a number"},
		{TEXT("1 keyboard W 0.5"), "Demo.txt:2: error: 'W' is a key: its value is 1 (press) or 0 (release)"},
		{TEXT("1 game Restart 1"), "Demo.txt:2: error: expected \"<seconds> game <directive>\", found 4 fields"},
		{TEXT("1 game"), "Demo.txt:2: error: expected \"<seconds> game <directive>\", found 2 fields"},
		{TEXT("1 game Quit"), "Demo.txt:2: error: unknown game directive 'Quit' (Restart)"},
		{TEXT("later game Restart"), "Demo.txt:2: error: 'later' is not a time in seconds"},
		{TEXT("0.25 game Restart"), "Demo.txt:2: error: 0.25 comes before the previous event (0.500000 s): events are in time order"},
		{TEXT("0.25 keyboard W 1"), "Demo.txt:2: error: 0.25 comes before the previous event (0.500000 s): events are in time order"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Utf8(Case.Line));
		FInputScript Script;
		FString Error;
		EXPECT_FALSE(FInputScript::Parse(FString(TEXT("0.5 keyboard Tab 1\n")) + Case.Line + TEXT("\n1 keyboard Tab 0\n"), TEXT("Demo.txt"), Script, Error));
		EXPECT_EQ(Utf8(Error), Case.Error);
		EXPECT_TRUE(Script.Events.IsEmpty()) << "a refused script replays nothing";
	}
}

TEST(InputScriptTest, AMissingFileIsRefused)
{
	FInputScript Script;
	FString Error;
	EXPECT_FALSE(FInputScript::LoadFile(TEXT("/nonexistent/Demo.txt"), Script, Error));
	// No line number follows the file name here, because no line was read.
	EXPECT_EQ(Utf8(Error), "/nonexistent/Demo.txt: error: cannot read the input script");
}
