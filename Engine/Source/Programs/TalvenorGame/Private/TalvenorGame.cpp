// Headless launcher: boots the game from Config/, plays the demo level's scripted timeline and checks the story.
#include "CoreMinimal.h"
#include "DemoChecks.h"
#include "DemoLevel.h"
#include "DemoStory.h"
#include "DemoTimeline.h"
#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "LaunchEngineLoop.h"
#include "Misc/CommandLine.h"
#include "Sound/SoundBase.h"
#include "Recording/AudioDeviceRecorder.h"

#include <cstdio>

namespace
{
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

	UWorld* GetGameWorld()
	{
		const UGameEngine* GameEngine = Cast<UGameEngine>(GEngine);
		return GameEngine && GameEngine->GameInstance ? GameEngine->GameInstance->GetWorld() : nullptr;
	}

	/** The stand-in records what would be heard; the timeline shows each new sound. */
	void LogNewSounds(int32& SoundsLogged)
	{
		const TArray<FActiveSound>& Sounds = FAudioDeviceRecorder::Get().GetPlayedSounds();
		for (; SoundsLogged < Sounds.Num(); ++SoundsLogged)
		{
			const FActiveSound& Played = Sounds[SoundsLogged];
			DemoStory::Log(FString::Printf(TEXT("sound: %s plays %s"), *(Played.Sound ? Played.Sound->GetName() : FString(TEXT("None"))),
				Played.bLocationDefined ? *FString::Printf(TEXT("at %s"), *Played.Location.ToString()) : TEXT("in 2D")));
		}
	}

	int32 Fail(const TArray<FString>& Failures)
	{
		for (const FString& Failure : Failures)
		{
			std::fprintf(stderr, "story failed: %s\n", TCHAR_TO_UTF8(*Failure));
		}
		return Failures.IsEmpty() ? 0 : 1;
	}
}

int main(int ArgC, char* ArgV[])
{
	FEngineLoop EngineLoop;
	const bool bPreInit = EngineLoop.PreInit(*JoinCommandLine(ArgC, ArgV)) == 0;
	if (bPreInit)
	{
		DemoLevel::Register();
	}
	if (!bPreInit || EngineLoop.Init() != 0)
	{
		std::fprintf(stderr, "story failed: the game did not start (see the configuration in Config/)\n");
		EngineLoop.Exit();
		return 1;
	}
	DemoStory::Log(TEXT("game started: the demo level has begun play"));

	APlayerController* Controller = nullptr;
	int32 SoundsLogged = 0;
	for (int32 Frame = 0; Frame < DemoTimeline::FrameCount; ++Frame)
	{
		Controller = UGameplayStatics::GetPlayerController(GetGameWorld(), 0);
		DemoStory::SetTime(Frame * DemoTimeline::FrameSeconds);
		DemoTimeline::InjectInput(Frame, Controller);
		EngineLoop.Tick(DemoTimeline::FrameSeconds);
		LogNewSounds(SoundsLogged);
	}

	TArray<FString> Failures;
	DemoChecks::CheckAfterPlay(Controller, Failures);
	DemoStory::Log(TEXT("game ends"));
	EngineLoop.Exit();
	DemoChecks::CheckAfterExit(Failures);
	if (Failures.IsEmpty())
	{
		DemoStory::Log(TEXT("the story ran as expected"));
	}
	return Fail(Failures);
}
