#include "Content/ContentClassBuilder.h"
#include "GearItem.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <functional>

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

// A content event runs the content class's callable through the same wrapper and ProcessEvent; the baseline calls
// the same callable through std::function, the cheapest way to hold a callable chosen at run time.

namespace
{
	const auto FitsTheHead = [](UGearItem*, EGearSlot InSlot) { return InSlot == EGearSlot::Head; };
}

static void BM_ContentEventThroughProcessEvent(benchmark::State& State)
{
	UClass* ContentClass = FContentClassBuilder(TEXT("/Game/Bench/BP_HeadGear"), UGearItem::StaticClass())
		.Override(TEXT("CanEquip"), FitsTheHead)
		.Build();
	UGearItem* Item = NewObject<UGearItem>(GetTransientPackage(), ContentClass);
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(Item->CanEquip(EGearSlot::Head));
	}
	UE::CoreUObject::ShutdownObjectSystem();
}
BENCHMARK(BM_ContentEventThroughProcessEvent);

static void BM_CallableThroughStdFunction(benchmark::State& State)
{
	UGearItem* Item = NewObject<UGearItem>();
	const std::function<bool(UGearItem*, EGearSlot)> Callable = FitsTheHead;
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(Callable(Item, EGearSlot::Head));
	}
	UE::CoreUObject::ShutdownObjectSystem();
}
BENCHMARK(BM_CallableThroughStdFunction);
