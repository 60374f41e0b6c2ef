/*
 * Compares finding FName keys in TMap and in std::unordered_map. Both benchmarks build the same
 * 10,000 keys, insert them in index order and look them up in the same shuffled order, with only
 * the lookups timed. The benchmark argument selects the key style.
 */
#include "Containers/Map.h"
#include "UObject/NameTypes.h"

#include <benchmark/benchmark.h>

#include <unordered_map>

namespace
{
	constexpr int32 NumKeys = 10000;

	enum class EKeyStyle
	{
		// "Key_<i>": one plain name, the number tells keys apart.
		NumberSuffix,
		// "Item<i>x": every key is its own plain name.
		DistinctPlain
	};

	TArray<FName> MakeKeys(EKeyStyle Style)
	{
		TArray<FName> Keys;
		Keys.Reserve(NumKeys);
		for (int32 Index = 0; Index < NumKeys; ++Index)
		{
			Keys.Add(Style == EKeyStyle::NumberSuffix ? FName(*FString::Printf(TEXT("Key_%d"), Index))
													  : FName(*FString::Printf(TEXT("Item%dx"), Index)));
		}
		return Keys;
	}

	/** Every key once, shuffled by a fixed linear congruential sequence so each run looks keys up in the same order. */
	TArray<FName> MakeLookupOrder(const TArray<FName>& Keys)
	{
		// A Fisher-Yates shuffle from the back: Index + 1 lets an entry stay where it is, and
		// swapping keeps each key in the list exactly once. The unsigned state wraps on overflow,
		// which the sequence relies on.
		TArray<FName> Order = Keys;
		uint32 State = 12345u;
		for (int32 Index = Order.Num() - 1; Index > 0; --Index)
		{
			State = State * 1664525u + 1013904223u;
			Order.Swap(Index, static_cast<int32>(State % static_cast<uint32>(Index + 1)));
		}
		return Order;
	}

	// Gives the standard map the engine's own name hash, so that the containers differ in their
	// tables and not in hashing.
	struct FNameHasher
	{
		size_t operator()(const FName& Name) const { return GetTypeHash(Name); }
	};

	void BM_TMapFind(benchmark::State& State)
	{
		const TArray<FName> Keys = MakeKeys(static_cast<EKeyStyle>(State.range(0)));
		const TArray<FName> Order = MakeLookupOrder(Keys);
		TMap<FName, int32> Map;
		for (int32 Index = 0; Index < Keys.Num(); ++Index)
		{
			Map.Add(Keys[Index], Index);
		}
		for (auto _ : State)
		{
			int64 Sum = 0;
			for (const FName& Key : Order)
			{
				// Order holds the same keys as the map, so Find cannot return null here; a key
				// missing from the map would break this.
				Sum += *Map.Find(Key);
			}
			benchmark::DoNotOptimize(Sum);
		}
		// Counts single lookups, 10,000 per iteration.
		State.SetItemsProcessed(State.iterations() * Order.Num());
	}

	void BM_StdUnorderedMapFind(benchmark::State& State)
	{
		const TArray<FName> Keys = MakeKeys(static_cast<EKeyStyle>(State.range(0)));
		const TArray<FName> Order = MakeLookupOrder(Keys);
		std::unordered_map<FName, int32, FNameHasher> Map;
		for (int32 Index = 0; Index < Keys.Num(); ++Index)
		{
			Map.emplace(Keys[Index], Index);
		}
		for (auto _ : State)
		{
			int64 Sum = 0;
			for (const FName& Key : Order)
			{
				Sum += Map.find(Key)->second;
			}
			benchmark::DoNotOptimize(Sum);
		}
		State.SetItemsProcessed(State.iterations() * Order.Num());
	}
}

// The key style travels as an integer and is cast back inside the benchmark.
BENCHMARK(BM_TMapFind)->Arg(static_cast<int>(EKeyStyle::NumberSuffix))->Arg(static_cast<int>(EKeyStyle::DistinctPlain));
BENCHMARK(BM_StdUnorderedMapFind)->Arg(static_cast<int>(EKeyStyle::NumberSuffix))->Arg(static_cast<int>(EKeyStyle::DistinctPlain));
