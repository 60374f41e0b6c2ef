/*
 * Measures a whole world frame over 1,000 idle actors against a bare loop that calls TickActor on
 * the same kind of crowd. The gap between them is what the world's frame adds around the actors'
 * own ticks. Each benchmark owns one crowd, which shuts down the object system when it goes.
 */
#include "CoreMinimal.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
	constexpr int32 NumActors = 1000;
	constexpr float FrameSeconds = 1.f / 60.f;

	/** A world that has begun play with 1,000 actors whose tick does nothing but raise the unimplemented ReceiveTick. */
	class FIdleCrowd
	{
	public:
		FIdleCrowd()
		{
			World = UWorld::CreateWorld(EWorldType::Game, FName(TEXT("WorldFrameBenchmarkWorld")));
			for (int32 Index = 0; Index < NumActors; ++Index)
			{
				AActor* Actor = World->SpawnActor<AActor>();
				// Set before BeginPlay below, when actors register their tick functions; set
				// later, the actors would miss that registration.
				Actor->PrimaryActorTick.bCanEverTick = true;
				Actors.push_back(Actor);
			}
			World->BeginPlay();
		}

		~FIdleCrowd()
		{
			// The world is cleaned up while its objects still exist, then the object system goes.
			World->CleanupWorld();
			UE::CoreUObject::ShutdownObjectSystem();
		}

		UWorld* World = nullptr;
		std::vector<AActor*> Actors;
	};

	void BM_WorldFrame(benchmark::State& State)
	{
		FIdleCrowd Crowd;
		for (auto _ : State)
		{
			Crowd.World->Tick(LEVELTICK_All, FrameSeconds);
		}
		State.SetItemsProcessed(State.iterations() * NumActors);
	}
	BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond);

	// The floor: the same actors' tick, one virtual call each.
	void BM_PlainActorTickLoop(benchmark::State& State)
	{
		FIdleCrowd Crowd;
		for (auto _ : State)
		{
			for (AActor* Actor : Crowd.Actors)
			{
				Actor->TickActor(FrameSeconds, LEVELTICK_All, Actor->PrimaryActorTick);
			}
		}
		State.SetItemsProcessed(State.iterations() * NumActors);
	}
	BENCHMARK(BM_PlainActorTickLoop)->Unit(benchmark::kMicrosecond);
}
