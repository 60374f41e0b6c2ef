/*
 * Starts the game twice on one saved directory and compares the settings events of the two runs.
 * The order matters: the first run writes the settings file that the second one reads. The script
 * is empty, so only what the game does by itself is recorded.
 */
#include "GameStoryPlay.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

namespace
{
	const FDemoStoryEvent* FindEvent(const TArray<FDemoStoryEvent>& Events, EDemoStoryEvent Kind)
	{
		// Points into Events, or is null when no event has this kind; the array must outlive the
		// result.
		return Events.FindByPredicate([Kind](const FDemoStoryEvent& Event) { return Event.Kind == Kind; });
	}
}

// The first start saves the benchmark's result with the settings; the next start reads it and does not run it again.
TEST(UserSettingsStoryTest, TheNextStartDoesNotRunTheBenchmarkAgain)
{
	FInputScript Script;
	const FScopedSavedDir SavedDir(TEXT("UserSettingsStoryTest"));

	const TArray<FDemoStoryEvent> First = PlayStoryIn(Script, SavedDir.Dir);
	const TArray<FDemoStoryEvent> Next = PlayStoryIn(Script, SavedDir.Dir);

	EXPECT_TRUE(FPaths::FileExists(FPaths::Combine(SavedDir.Dir, TEXT("Config/GameUserSettings.ini"))));
	// Both runs record a BenchmarkRun event; its amount, 1 or 0, tells whether the benchmark ran.
	for (const auto& [Name, Events, Ran] : {std::tuple{"first start", &First, 1.0}, std::tuple{"next start", &Next, 0.0}})
	{
		SCOPED_TRACE(Name);
		const FDemoStoryEvent* Loaded = FindEvent(*Events, EDemoStoryEvent::SettingsLoaded);
		const FDemoStoryEvent* Benchmark = FindEvent(*Events, EDemoStoryEvent::BenchmarkRun);
		const FDemoStoryEvent* Listed = FindEvent(*Events, EDemoStoryEvent::QualityListed);
		ASSERT_TRUE(Loaded && Benchmark && Listed);
		EXPECT_EQ(Loaded->Amount, 5.0);
		EXPECT_EQ(Benchmark->Amount, Ran);
		EXPECT_EQ(Listed->Amount, 1.0) << "the stored quality is the one selected";
	}
}
