/*
 * Replays the demo level's input script through a headless game and compares the events it records
 * with the expected story. The runs use the whole script, the script with one kind of input taken
 * out, or a save slot holding bytes that are no save game. PlayStory gives each run a fresh saved
 * directory: Prepare fills it before the game boots, and Inspect reads it after shutdown, before
 * it is removed.
 */
#include "DemoStory.h"
#include "GameStoryPlay.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace
{
	std::string Utf8(const FString& Text)
	{
		return TCHAR_TO_UTF8(*Text);
	}

	FInputScript LoadDemoScript()
	{
		FInputScript Script;
		FString Error;
		// A failed load is reported here but does not stop the caller, because gtest's ASSERT
		// macros cannot be used in a function that returns a value.
		EXPECT_TRUE(FInputScript::LoadFile(FPaths::Combine(FString(TEXT(TALVENOR_PROJECT_DIR)), TEXT("Content/InputScripts/DemoLevel.txt")), Script, Error)) << Utf8(Error);
		return Script;
	}

	using FSavedDirStep = std::function<void(const std::filesystem::path&)>;

	/** Plays the script as the launcher does, in a saved directory of its own; Prepare and Inspect see it before and after. */
	TArray<FDemoStoryEvent> PlayStory(const FInputScript& Script, FSavedDirStep Prepare = nullptr, FSavedDirStep Inspect = nullptr)
	{
		// The directory goes when this function returns, so Inspect must copy out what it needs
		// rather than keep the path.
		const FScopedSavedDir SavedDir(TEXT("GameStoryTest"));
		if (Prepare)
		{
			Prepare(SavedDir.Path);
		}
		TArray<FDemoStoryEvent> Events = PlayStoryIn(Script, SavedDir.Dir);
		if (Inspect)
		{
			Inspect(SavedDir.Path);
		}
		return Events;
	}

	// The script is taken by value, so the caller's stays whole for the next case. The events left
	// keep their times: a removed input leaves a gap and does not move later ones forward.
	FInputScript Without(FInputScript Script, std::function<bool(const FInputScriptEvent&)> Removed)
	{
		Script.Events.RemoveAll([&Removed](const FInputScriptEvent& Event) { return Removed(Event); });
		return Script;
	}
}

TEST(GameStoryTest, TheDemoScriptTellsTheExpectedStoryInOrder)
{
	const TArray<FDemoStoryEvent> Recorded = PlayStory(LoadDemoScript());
	const TArray<FDemoStoryEvent>& Expected = DemoStory::GetExpectedStory();

	// Stops at the shorter of the two lists so that neither is read past its end; the count check
	// after the loop reports missing or surplus events.
	for (int32 Index = 0; Index < FMath::Min(Recorded.Num(), Expected.Num()); ++Index)
	{
		SCOPED_TRACE(Index + 1);
		EXPECT_TRUE(DemoStory::Matches(Recorded[Index], Expected[Index]))
			<< "expected " << Utf8(DemoStory::Describe(Expected[Index])) << "\n     saw " << Utf8(DemoStory::Describe(Recorded[Index]));
	}
	EXPECT_EQ(Recorded.Num(), Expected.Num());
	EXPECT_TRUE(DemoStory::FindMismatch(Recorded).IsEmpty());
}

// The story depends on each of these inputs: without it the story goes wrong where it should.
TEST(GameStoryTest, RemovingAStepOfTheScriptBreaksTheStoryAtThatStep)
{
	struct FCase
	{
		const char* Name;
		// The time windows tell apart presses of the same key: the space bar is matched before
		// 16.0, between 18.1 and 18.3, and between 21.0 and 22.0 seconds. They follow the times in
		// DemoLevel.txt, so moving an input there can mean moving its window here.
		std::function<bool(const FInputScriptEvent&)> Removed;
		// The whole text of the first mismatch. When the story ends before the step is reached, as
		// without the restart, it reads "did not happen" and has no "saw" part.
		const char* Mismatch;
	};
	const FCase Cases[] = {
		{"the stick in the potions menu", [](const FInputScriptEvent& Event) { return Event.Key.IsGamepadKey() && Event.Time < 1.0; },
			"step 11: expected \"WBP_PotionsMenu_C: the stick turns the selector to the Healing potion (child 0)\", saw \"controller: HidePotionsMenu (the radial menu closes)\""},
		{"the chest press", [](const FInputScriptEvent& Event) { return Event.Key == EKeys::LeftMouseButton && Event.Time < 3.0; },
			"step 16: expected \"BP_Chest_C: is opened for good: the save now holds 25 coins\", saw \"BP_Hero_C: health is now 75\""},
		{"the turn away from the enemy", [](const FInputScriptEvent& Event) { return Event.Key == EKeys::MouseX && Event.Value > 10.f; },
			"step 21: expected \"camera: the look comes to rest at pitch 0.0, yaw 180.0\", saw \"BP_Hero_C: is hit by the swing for 20\""},
		{"the second attack press", [](const FInputScriptEvent& Event) { return Event.Key == EKeys::LeftMouseButton && Event.Time > 6.2; },
			"step 31: expected \"BP_Hero_C: attack pressed: the attack queued\", saw \"BP_Hero_C: combo notify: the montage plays section Attack1\""},
		{"the equip key", [](const FInputScriptEvent& Event) { return Event.Key == EKeys::One; },
			"step 47: expected \"equips DA_Sword into Equipment.MainHand\", saw \"BP_Hero_C: traces find the edge of BP_ClimbWall_C at height 150\""},
		{"the jump off the ledge", [](const FInputScriptEvent& Event) { return Event.Key == EKeys::SpaceBar && Event.Time < 16.0; },
			"step 57: expected \"BP_Hero_C: jump pressed after 0 jumps: cannot jump\", saw \"camera: the look comes to rest at pitch 0.0, yaw 90.0\""},
		{"the second jump of the leap", [](const FInputScriptEvent& Event) { return Event.Key == EKeys::SpaceBar && Event.Time > 18.1 && Event.Time < 18.3; },
			"step 61: expected \"BP_Hero_C: jump pressed after 1 jumps: jumps\", saw \"BP_Hero_C: jump pressed after 0 jumps: jumps\""},
		{"the jump in the pool", [](const FInputScriptEvent& Event) { return Event.Key == EKeys::SpaceBar && Event.Time > 21.0 && Event.Time < 22.0; },
			"step 65: expected \"BP_Hero_C: tries to jump while wading\", saw \"BP_Hero_C: leaves the water: walking\""},
		{"the digit typed into the name box", [](const FInputScriptEvent& Event) { return Event.Key == EKeys::Two; },
			"step 71: expected \"BP_NameLetters_C: refuses \" ka2\": only letters and spaces\", saw \"BP_HeroNameBox_C: commits \"ka\"\""},
		{"the restart", [](const FInputScriptEvent& Event) { return Event.Type == EInputScriptEventType::Restart; },
			"step 79 did not happen: expected \"BP_SaveService_C: loads the save: level position DemoLevel/Chest, 25 coins\""},
	};
	const FInputScript Full = LoadDemoScript();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Every case boots the game again in a new directory, so a save written by one case cannot
		// change the next.
		EXPECT_EQ(Utf8(DemoStory::FindMismatch(PlayStory(Without(Full, Case.Removed)))), Case.Mismatch);
	}
}

// A slot the game cannot read (damaged, or from a newer version) is kept as it is: the game plays on a save of its own
// and never writes over the file.
TEST(GameStoryTest, ASlotThatCannotBeReadIsNeverWrittenOver)
{
	const std::string Damaged = "not a save game";
	const auto WriteDamagedSlot = [&Damaged](const std::filesystem::path& SavedDir)
	{
		// FScopedSavedDir only chooses a path and creates nothing, and a file stream does not make
		// parent directories.
		std::filesystem::create_directories(SavedDir / "SaveGames");
		// The temporary stream closes at the end of this statement, so the bytes are written out
		// before the game starts.
		std::ofstream(SavedDir / "SaveGames" / "DemoSlot.sav", std::ios::binary) << Damaged;
	};
	std::string Left;
	const auto ReadSlot = [&Left](const std::filesystem::path& SavedDir)
	{
		std::ifstream File(SavedDir / "SaveGames" / "DemoSlot.sav", std::ios::binary);
		// A slot file that is gone leaves this empty, which then fails the comparison with the
		// damaged bytes.
		Left.assign(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
	};
	const FString Mismatch = DemoStory::FindMismatch(PlayStory(LoadDemoScript(), WriteDamagedSlot, ReadSlot));
	EXPECT_EQ(Left, Damaged);
	// Steps 1 to 16 still match, so the chest opens and its 25 coins count; the first difference
	// is that no save to DemoSlot starts.
	EXPECT_EQ(Utf8(Mismatch), "step 17: expected \"controller: saving to slot DemoSlot started\", saw \"BP_Hero_C: health is now 75\"");
}
