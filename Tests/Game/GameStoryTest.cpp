#include "DemoStory.h"
#include "GameStoryPlay.h"
#include "HeadlessGameSession.h"
#include "InputScript.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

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
		EXPECT_TRUE(FInputScript::LoadFile(FPaths::Combine(FString(TEXT(TALVENOR_PROJECT_DIR)), TEXT("Content/InputScripts/DemoLevel.txt")), Script, Error)) << Utf8(Error);
		return Script;
	}

	/** Boots the game from the project's Config/, replays the script and shuts down, as the launcher does; a first start, with a Saved/ of its own. */
	TArray<FDemoStoryEvent> PlayStory(const FInputScript& Script)
	{
		const FScopedSavedDir SavedDir(TEXT("GameStoryTest"));
		return PlayStoryIn(Script, SavedDir.Dir);
	}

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
		std::function<bool(const FInputScriptEvent&)> Removed;
		const char* Mismatch;
	};
	const FCase Cases[] = {
		{"the stick in the potions menu", [](const FInputScriptEvent& Event) { return Event.Key.IsGamepadKey() && Event.Time < 1.0; },
			"step 11: expected \"WBP_PotionsMenu_C: the stick turns the selector to the Healing potion (child 0)\", saw \"controller: HidePotionsMenu (the radial menu closes)\""},
		{"the turn away from the enemy", [](const FInputScriptEvent& Event) { return Event.Key == EKeys::MouseX && Event.Value > 10.f; },
			"step 18: expected \"camera: the look comes to rest at pitch 0.0, yaw 180.0\", saw \"BP_Hero_C: is hit by the swing for 20\""},
		{"the second attack press", [](const FInputScriptEvent& Event) { return Event.Key == EKeys::LeftMouseButton && Event.Time > 6.2; },
			"step 28: expected \"BP_Hero_C: attack pressed: the attack queued\", saw \"BP_Hero_C: combo notify: the montage plays section Attack1\""},
		{"the equip key", [](const FInputScriptEvent& Event) { return Event.Key == EKeys::One; },
			"step 44: expected \"equips DA_Sword into Equipment.MainHand\", saw \"BP_Hero_C: traces find the edge of BP_ClimbWall_C at height 150\""},
		{"the jump off the ledge", [](const FInputScriptEvent& Event) { return Event.Key == EKeys::SpaceBar && Event.Time < 16.0; },
			"step 54: expected \"BP_Hero_C: jump pressed after 0 jumps: cannot jump\", saw \"camera: the look comes to rest at pitch 0.0, yaw 90.0\""},
		{"the second jump of the leap", [](const FInputScriptEvent& Event) { return Event.Key == EKeys::SpaceBar && Event.Time > 18.1 && Event.Time < 18.3; },
			"step 58: expected \"BP_Hero_C: jump pressed after 1 jumps: jumps\", saw \"BP_Hero_C: jump pressed after 0 jumps: jumps\""},
		{"the jump in the pool", [](const FInputScriptEvent& Event) { return Event.Key == EKeys::SpaceBar && Event.Time > 21.0; },
			"step 62: expected \"BP_Hero_C: tries to jump while wading\", saw \"BP_Hero_C: leaves the water: walking\""},
	};
	const FInputScript Full = LoadDemoScript();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(Utf8(DemoStory::FindMismatch(PlayStory(Without(Full, Case.Removed)))), Case.Mismatch);
	}
}
