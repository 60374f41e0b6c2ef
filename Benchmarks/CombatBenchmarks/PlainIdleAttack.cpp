#include "PlainCombat.h"

#include <benchmark/benchmark.h>

namespace
{
	struct FIdlePlainAttack final : FPlainAttack
	{
		void Tick(float DeltaTime) override { benchmark::DoNotOptimize(DeltaTime); }
	};
}

// Apart from the component's loop, so that the loop cannot guess the attack's class and call its Tick directly.
std::unique_ptr<FPlainCombatComponent> NewPlainCombatComponent(int32 NumAttacks)
{
	std::unique_ptr<FPlainCombatComponent> Combat = std::make_unique<FPlainCombatComponent>();
	for (int32 Attack = 0; Attack < NumAttacks; ++Attack)
	{
		Combat->ActiveAttacks.Add(new FIdlePlainAttack());
	}
	return Combat;
}
