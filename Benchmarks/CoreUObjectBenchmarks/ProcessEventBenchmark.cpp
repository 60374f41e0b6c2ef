#include "GearItem.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

// A native event goes through its generated wrapper, ProcessEvent and the thunk; the baseline calls the
// implementation directly, which is a virtual call.

static void BM_NativeEventThroughProcessEvent(benchmark::State& State)
{
	UGearItem* Item = NewObject<UGearItem>();
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(Item->CanEquip(EGearSlot::Head));
	}
	UE::CoreUObject::ShutdownObjectSystem();
}
BENCHMARK(BM_NativeEventThroughProcessEvent);

static void BM_DirectVirtualCall(benchmark::State& State)
{
	UGearItem* Item = NewObject<UGearItem>();
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(Item->CanEquip_Implementation(EGearSlot::Head));
	}
	UE::CoreUObject::ShutdownObjectSystem();
}
BENCHMARK(BM_DirectVirtualCall);
