#include "CoreMinimal.h"
#include "AttackBase.h"
#include "CombatComponent.h"
#include "Content/ContentClassBuilder.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
	constexpr int32 NumCharacters = 1000;
	constexpr int32 AttacksPerCharacter = 2;

	// One frame of 1,000 combat components, each ticking two attacks whose content Tick does nothing.
	void BM_CombatFrame(benchmark::State& State)
	{
		UWorld* World = UWorld::CreateWorld(EWorldType::Game, FName(TEXT("CombatBenchmarkWorld")));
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
				Combat->StartAttack(NewObject<UAttackBase>(Combat, IdleAttack));
			}
		}
		for (auto _ : State)
		{
			World->Tick(LEVELTICK_All, 1.f / 60.f);
		}
		World->CleanupWorld();
		UE::CoreUObject::ShutdownObjectSystem();
	}
	BENCHMARK(BM_CombatFrame)->Unit(benchmark::kMicrosecond);

	struct FPlainAttack
	{
		virtual ~FPlainAttack() = default;
		virtual void Tick(float DeltaTime) = 0;
	};

	struct FIdlePlainAttack final : FPlainAttack
	{
		void Tick(float DeltaTime) override { benchmark::DoNotOptimize(DeltaTime); }
	};

	// The floor: one virtual call per attack.
	void BM_PlainVirtualLoop(benchmark::State& State)
	{
		std::vector<std::unique_ptr<FPlainAttack>> Attacks;
		for (int32 Index = 0; Index < NumCharacters * AttacksPerCharacter; ++Index)
		{
			Attacks.push_back(std::make_unique<FIdlePlainAttack>());
		}
		for (auto _ : State)
		{
			for (const std::unique_ptr<FPlainAttack>& Attack : Attacks)
			{
				Attack->Tick(1.f / 60.f);
			}
		}
	}
	BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);
}
