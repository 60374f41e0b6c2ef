#include "LaunchEngineLoop.h"

#include "Containers/Ticker.h"
#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameplayTagsManager.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Framework/Application/SlateApplication.h"
#include "Modules/ModuleManager.h"
#include "Scalability.h"
#include "SlateRasterizer.h"
#include "UObject/Package.h"
#include "UnrealClient.h"
#include "Widgets/SWindow.h"

namespace
{
	/** The game's viewport: the one window of the headless application, where user widgets go. */
	void CreateGameWindow()
	{
		if (!FSlateApplication::IsInitialized())
		{
			FSlateApplication::Create();
		}
		FSlateApplication::Get().AddWindow(SNew(SWindow));
	}

	/** The engine draws the viewport each frame; a pending screenshot is taken from that drawing. */
	void TakeRequestedScreenshot()
	{
		const TSharedPtr<SWindow> Viewport = FSlateApplication::Get().GetActiveTopLevelWindow();
		if (FScreenshotRequest::IsScreenshotRequested() && Viewport)
		{
			FSlateRasterizer::WriteWindowToPNG(*Viewport, FScreenshotRequest::GetFilename());
			FScreenshotRequest::Reset();
		}
	}
}

int32 FEngineLoop::PreInit(const TCHAR* CmdLine)
{
	FCommandLine::Set(CmdLine ? CmdLine : TEXT(""));
	FConfigCacheIni::InitializeConfigSystem();
	// The renderer starts with the player's levels, before any settings object exists.
	Scalability::LoadState(GGameUserSettingsIni);
	TArray<FName> ModuleNames;
	FModuleManager::Get().GetModuleNames(ModuleNames);
	for (const FName& ModuleName : ModuleNames)
	{
		FModuleManager::Get().LoadModule(ModuleName);
	}
	UGameplayTagsManager::Get().ConstructGameplayTagTree();
	CreateGameWindow();
	return 0;
}

int32 FEngineLoop::Init()
{
	UGameEngine* GameEngine = NewObject<UGameEngine>(GetTransientPackage());
	GEngine = GameEngine;
	GameEngine->Init();
	GameEngine->Start();
	const UWorld* World = GameEngine->GameInstance ? GameEngine->GameInstance->GetWorld() : nullptr;
	return World && World->HasBegunPlay() ? 0 : 1;
}

void FEngineLoop::Tick(float DeltaSeconds)
{
	// Once per frame and ahead of the engine, however many worlds the engine ticks.
	FTSTicker::GetCoreTicker().Tick(DeltaSeconds);
	if (GEngine)
	{
		GEngine->Tick(DeltaSeconds, false);
	}
	FSlateApplication::Get().Tick(DeltaSeconds);
	TakeRequestedScreenshot();
}

void FEngineLoop::Exit()
{
	if (GEngine)
	{
		GEngine->PreExit();
		GEngine = nullptr;
	}
	FModuleManager::Get().UnloadModulesAtShutdown();
	FScreenshotRequest::Reset();
	FSlateApplication::Shutdown();
	UE::CoreUObject::ShutdownObjectSystem();
}
