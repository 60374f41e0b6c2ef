// Headless launcher: boots the game from Config/, replays the demo's input script and prints the story as it happens.
#include "CoreMinimal.h"
#include "DemoStory.h"
#include "HeadlessGameSession.h"
#include "InputScript.h"
#include "Misc/Parse.h"
#include "Misc/Guid.h"
#include "Misc/Paths.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace
{
	// Starts at 1 to leave out the program's own name.
	FString JoinCommandLine(int ArgC, char* ArgV[])
	{
		FString CommandLine;
		for (int Index = 1; Index < ArgC; ++Index)
		{
			if (!CommandLine.IsEmpty())
			{
				CommandLine += TEXT(" ");
			}
			CommandLine += UTF8_TO_TCHAR(ArgV[Index]);
		}
		return CommandLine;
	}

	/** -InputScript=<file>, else the demo level's script under the project given by -Project=. */
	FString FindInputScript(const FString& CommandLine)
	{
		FString Script;
		if (FParse::Value(*CommandLine, TEXT("-InputScript="), Script))
		{
			return Script;
		}
		// Stays empty when -Project= is not given, and the script path then has no project
		// directory in front.
		FString Project;
		FParse::Value(*CommandLine, TEXT("-Project="), Project);
		return FPaths::Combine(Project, TEXT("Content/InputScripts/DemoLevel.txt"));
	}

	/**
	 * The story's first start finds no save: without -SavedDir=<dir> the run saves into a fresh directory of its own,
	 * removed when it ends, so that runs never share or inherit each other's slots.
	 */
	class FRunSavedDir
	{
	public:
		explicit FRunSavedDir(FString& InOutCommandLine)
		{
			FString Given;
			if (FParse::Value(*InOutCommandLine, TEXT("-SavedDir="), Given))
			{
				// Dir stays empty, which tells the destructor that the directory is the caller's
				// and must not be removed.
				return;
			}
			// Only the name is made here; the new GUID keeps runs apart.
			Dir = std::filesystem::temp_directory_path() / TCHAR_TO_UTF8(*(TEXT("TalvenorGame-") + FGuid::NewGuid().ToString()));
			// Added to the caller's string, so this must happen before the session starts with it.
			// The quotes keep a path with spaces in one piece.
			InOutCommandLine += FString::Printf(TEXT(" -SavedDir=\"%s\""), UTF8_TO_TCHAR(Dir.string().c_str()));
		}
		// A copy would remove the directory while the original still needs it.
		FRunSavedDir(const FRunSavedDir&) = delete;
		FRunSavedDir& operator=(const FRunSavedDir&) = delete;
		~FRunSavedDir()
		{
			// The overload with an error code reports a failed removal without throwing, which a
			// destructor must not do.
			std::error_code Ignored;
			if (!Dir.empty())
			{
				std::filesystem::remove_all(Dir, Ignored);
			}
		}

	private:
		std::filesystem::path Dir;
	};

	void PrintLine(double Time, const FString& Line)
	{
		std::printf("[%6.2fs] %s\n", Time, TCHAR_TO_UTF8(*Line));
		// Flushed per line, so the story shows up as it happens even when the output goes to a
		// pipe.
		std::fflush(stdout);
	}

	FString DescribeInput(const FInputScriptEvent& Event)
	{
		if (Event.Type == EInputScriptEventType::Restart)
		{
			return TEXT("game restarts from Config/");
		}
		if (Event.Key.IsAxis1D())
		{
			return FString::Printf(TEXT("input: %s moves to %g"), *Event.Key.GetFName().ToString(), Event.Value);
		}
		return FString::Printf(TEXT("input: %s %s"), *Event.Key.GetFName().ToString(), Event.Value > 0.f ? TEXT("pressed") : TEXT("released"));
	}

	// Returns the process's exit status, so that main can report and leave in one statement.
	int Fail(const FString& Why)
	{
		std::fprintf(stderr, "%s\n", TCHAR_TO_UTF8(*Why));
		return 1;
	}
}

int main(int ArgC, char* ArgV[])
{
	FString CommandLine = JoinCommandLine(ArgC, ArgV);
	FInputScript Script;
	FString Error;
	// The script is checked before the engine boots, so a typing error in it costs no start.
	if (!FInputScript::LoadFile(FindInputScript(CommandLine), Script, Error))
	{
		return Fail(Error);
	}

	// Declared before the session and thus destroyed after it: on every return the engine has
	// exited before its save directory is removed.
	const FRunSavedDir SavedDir(CommandLine);
	// Set before the start, so that events recorded while the engine boots are printed too.
	DemoStory::SetOnRecorded([](const FDemoStoryEvent& Event) { PrintLine(Event.Time, DemoStory::Describe(Event)); });
	FHeadlessGameSession Session;
	if (!Session.Start(*CommandLine, Error))
	{
		return Fail(TEXT("story failed: ") + Error);
	}
	PrintLine(0.0, TEXT("game started: the demo level has begun play"));
	double EndTime = 0.0;
	const bool bPlayed = Session.Play(Script, [&EndTime](double GameSeconds, const TArray<FInputScriptEvent>& Due)
	{
		// Runs before the frame's input and tick, so what they record carries this frame's time.
		DemoStory::SetTime(GameSeconds);
		EndTime = GameSeconds;
		for (const FInputScriptEvent& Event : Due)
		{
			PrintLine(GameSeconds, DescribeInput(Event));
		}
	}, Error);
	if (!bPlayed)
	{
		return Fail(TEXT("story failed: ") + Error);
	}
	PrintLine(EndTime, TEXT("game ends"));
	// Exits here and not in the destructor, so that events recorded during shutdown are part of
	// the story compared below.
	Session.Exit();

	const FString Mismatch = DemoStory::FindMismatch(DemoStory::GetEvents());
	if (!Mismatch.IsEmpty())
	{
		return Fail(TEXT("story failed: ") + Mismatch);
	}
	PrintLine(EndTime, TEXT("the story ran as expected"));
	return 0;
}
