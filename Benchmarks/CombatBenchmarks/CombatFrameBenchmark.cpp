#include "CoreMinimal.h"
#include "AttackBase.h"
#include "CombatComponent.h"
#include "Content/ContentClassBuilder.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "PlainCombat.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
	constexpr int32 NumCharacters = 1000;
	constexpr int32 AttacksPerCharacter = 2;
	constexpr float FrameSeconds = 1.f / 60.f;

	/** 1,000 registered combat components, each running two attacks of a content class whose Tick does nothing. */
	class FCombatCrowd
	{
	public:
		FCombatCrowd()
		{
			World = UWorld::CreateWorld(EWorldType::Game, FName(TEXT("CombatBenchmarkWorld")));
			World->BeginPlay();
			UClass* IdleAttack = FContentClassBuilder(TEXT("/Game/Bench/BP_IdleAttack"), UAttackBase::StaticClass())
				.Override(TEXT("Tick"), [](UAttackBase*, float) {})
				.Build();
			for (int32 Index = 0; Index < NumCharacters; ++Index)
			{
				AActor* Owner = World->SpawnActor<AActor>();
				UCombatComponent* Combat = NewObject<UCombatComponent>(Owner);
				Owner->AddInstanceComponent(Combat);
				Combat->RegisterComponent();
				for (int32 Attack = 0; Attack < AttacksPerCharacter; ++Attack)
				{
					UAttackBase* Started = NewObject<UAttackBase>(Combat, IdleAttack);
					Combat->StartAttack(Started);
					Attacks.push_back(Started);
				}
				Components.push_back(Combat);
			}
		}

		~FCombatCrowd()
		{
			World->CleanupWorld();
			UE::CoreUObject::ShutdownObjectSystem();
		}

		UWorld* World = nullptr;
		std::vector<UCombatComponent*> Components;
		std::vector<UAttackBase*> Attacks;
	};

	// The components are ticked the way the world's tick group calls them, but without the rest of the world's frame
	// (movement, animation, overlaps), which is not the combat module's cost.
	void BM_CombatTick(benchmark::State& State)
	{
		FCombatCrowd Crowd;
		for (auto _ : State)
		{
			for (UCombatComponent* Combat : Crowd.Components)
			{
				Combat->TickComponent(FrameSeconds, LEVELTICK_All, &Combat->PrimaryComponentTick);
			}
		}
		State.SetItemsProcessed(State.iterations() * NumCharacters * AttacksPerCharacter);
	}
	BENCHMARK(BM_CombatTick)->Unit(benchmark::kMicrosecond);

	// Raising the content event alone: the part of the combat tick that belongs to the object system.
	void BM_ContentTickEvent(benchmark::State& State)
	{
		FCombatCrowd Crowd;
		for (auto _ : State)
		{
			for (UAttackBase* Attack : Crowd.Attacks)
			{
				Attack->Tick(FrameSeconds);
			}
		}
		State.SetItemsProcessed(State.iterations() * NumCharacters * AttacksPerCharacter);
	}
	BENCHMARK(BM_ContentTickEvent)->Unit(benchmark::kMicrosecond);

	// The floor: the same components, sets and attacks, and the same calls, without the object system.
	void BM_PlainComponentLoop(benchmark::State& State)
	{
		std::vector<std::unique_ptr<FPlainCombatComponent>> Components;
		for (int32 Index = 0; Index < NumCharacters; ++Index)
		{
			Components.push_back(NewPlainCombatComponent(AttacksPerCharacter));
		}
		for (auto _ : State)
		{
			for (const std::unique_ptr<FPlainCombatComponent>& Combat : Components)
			{
				Combat->TickComponent(FrameSeconds);
			}
		}
		State.SetItemsProcessed(State.iterations() * NumCharacters * AttacksPerCharacter);
	}
	BENCHMARK(BM_PlainComponentLoop)->Unit(benchmark::kMicrosecond);
}
