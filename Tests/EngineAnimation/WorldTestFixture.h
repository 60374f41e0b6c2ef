/*
 * Gives tests a world that advances only when Tick is called, in steps of 0.1 seconds, and actors
 * that share one log. SetUp starts the game before a test spawns anything, and TearDown takes it
 * apart from the game instance down to the object system.
 */
#pragma once

#include "AnimTestRecorders.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "OverlapTestActor.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

#include <utility>

/** A playing standalone world, ticked by hand, and a log the test actors write to. */
class FWorldTest : public ::testing::Test
{
protected:
	static constexpr float FrameTime = 0.1f;

	void SetUp() override
	{
		GameInstance = NewObject<UGameInstance>(GetTransientPackage());
		GameInstance->InitializeStandalone(TEXT("AnimWorld"));
		World = GameInstance->GetWorld();
		World->BeginPlay();
	}

	void TearDown() override
	{
		GameInstance->Shutdown();
		World->CleanupWorld();
		UE::CoreUObject::ShutdownObjectSystem();
	}

	void Tick(int32 Frames = 1)
	{
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			World->Tick(LEVELTICK_All, FrameTime);
		}
	}

	AOverlapTestActor* SpawnVolume(const TCHAR* Name, FVector Location)
	{
		FActorSpawnParameters SpawnParameters;
		SpawnParameters.Name = Name;
		AOverlapTestActor* Actor = World->SpawnActor<AOverlapTestActor>(AOverlapTestActor::StaticClass(), Location, FRotator::ZeroRotator, SpawnParameters);
		/* Set only after spawning, so events the new actor raises while it spawns are not logged
		   on its side. */
		Actor->Log = &Log;
		return Actor;
	}

	/* Leaves an empty log behind, so each take returns only newer lines. */
	FAnimTestLog TakeLog() { return std::exchange(Log, {}); }

	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
	FAnimTestLog Log;
};
