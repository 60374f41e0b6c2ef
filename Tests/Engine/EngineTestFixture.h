/*
 * Gives engine tests a running game instance and world without the engine loop. SetUp creates the
 * instance, takes its world and drops the start-up events, so a test begins with an empty record.
 * Tests then spawn named actors, advance the world by fixed frames and compare the drained events.
 * Derived fixtures have to call this SetUp before they use World.
 */
#pragma once

#include "CoreTestPrinters.h"
#include "Content/ContentRegistry.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "EngineTestEvents.h"
#include "RecordingActor.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/** A standalone game instance with its world and first local player; the world has not begun play. */
class FEngineTest : public ::testing::Test
{
protected:
	/* A quarter second has an exact binary value, so summed frame times can be compared without a
	   tolerance. */
	static constexpr float FrameTime = 0.25f;

	void SetUp() override
	{
		StartGameInstance(UGameInstance::StaticClass());
		EngineTestEvents::Take();
	}

	void TearDown() override
	{
		/* The instance and the world are shut down while their objects still exist, so both steps
		   come before ShutdownObjectSystem. The null checks cover a setup that stopped early. */
		if (GameInstance)
		{
			GameInstance->Shutdown();
		}
		if (World)
		{
			World->CleanupWorld();
		}
		FContentRegistry::Get().Reset();
		UE::CoreUObject::ShutdownObjectSystem();
		EngineTestEvents::Take();
	}

	/* GameInstanceClass must be UGameInstance or a class derived from it. */
	void StartGameInstance(UClass* GameInstanceClass)
	{
		GameInstance = NewObject<UGameInstance>(GetTransientPackage(), GameInstanceClass);
		GameInstance->InitializeStandalone(TEXT("TestWorld"));
		World = GameInstance->GetWorld();
	}

	void Tick(int32 Frames = 1)
	{
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			World->Tick(LEVELTICK_All, FrameTime);
		}
	}

	template<class T = ARecordingActor>
	T* Spawn(const TCHAR* Name, UClass* Class = T::StaticClass())
	{
		FActorSpawnParameters SpawnParameters;
		SpawnParameters.Name = Name;
		return World->SpawnActor<T>(Class, SpawnParameters);
	}

	/** The events recorded since the last call, readable in failure messages. */
	static std::vector<std::string> Events()
	{
		std::vector<std::string> Lines;
		for (const FString& Event : EngineTestEvents::Take())
		{
			Lines.emplace_back(TCHAR_TO_UTF8(*Event));
		}
		return Lines;
	}

	static std::string Utf8(const FString& Text) { return std::string(TCHAR_TO_UTF8(*Text)); }

	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
};
