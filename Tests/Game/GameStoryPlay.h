#pragma once

#include "CoreMinimal.h"
#include "DemoStory.h"
#include "HeadlessGameSession.h"
#include "InputScript.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

/** A Saved/ directory of the caller's own, removed when it goes, so that parallel runs never share a settings file. */
struct FScopedSavedDir
{
	explicit FScopedSavedDir(const TCHAR* Name)
	{
		static std::atomic<int> Count = 0;
		Path = std::filesystem::temp_directory_path() / (std::string(TCHAR_TO_UTF8(Name)) + "-" + std::to_string(getpid()) + "-" + std::to_string(Count++));
		Dir = FString(Path.string().c_str());
	}
	~FScopedSavedDir() { std::filesystem::remove_all(Path); }

	std::filesystem::path Path;
	FString Dir;
};

/** Boots the game from the project's Config/ with its saves and settings in SavedDir, replays the script and shuts down. */
inline TArray<FDemoStoryEvent> PlayStoryIn(const FInputScript& Script, const FString& SavedDir)
{
	DemoStory::Reset();
	FHeadlessGameSession Session;
	FString Error;
	const FString CommandLine = FString(TEXT("-Project=")) + TEXT(TALVENOR_PROJECT_DIR) + TEXT(" -SavedDir=") + SavedDir;
	EXPECT_TRUE(Session.Start(*CommandLine, Error)) << TCHAR_TO_UTF8(*Error);
	EXPECT_TRUE(Session.Play(Script, [](double GameSeconds, const TArray<FInputScriptEvent>&) { DemoStory::SetTime(GameSeconds); }, Error)) << TCHAR_TO_UTF8(*Error);
	Session.Exit();
	return DemoStory::GetEvents();
}
