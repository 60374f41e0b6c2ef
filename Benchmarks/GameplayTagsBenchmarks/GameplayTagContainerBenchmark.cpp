#include "GameplayTagContainer.h"
#include "GameplayTagsManager.h"

#include <benchmark/benchmark.h>

namespace
{
	constexpr int32 NumLeaves = 16;
	constexpr int32 NumBranchLevels = 4;

	/** "Bench.Group.X.X.X.X" for the bits of Leaf, six levels deep. */
	FString LeafName(const TCHAR* Root, int32 Leaf)
	{
		FString Name = FString(Root) + TEXT(".Group");
		for (int32 Level = 0; Level < NumBranchLevels; ++Level)
		{
			Name += (Leaf >> Level) & 1 ? TEXT(".B") : TEXT(".A");
		}
		return Name;
	}

	/**
	 * Sixteen leaves six levels deep, so the container implies sixteen parents. A third of the probes are its
	 * leaves, a third its parents from every level, a third tags of another tree: both paths see hits and misses.
	 */
	struct FHierarchyFixture
	{
		FGameplayTagContainer Container;
		TArray<FGameplayTag> Probes;

		FHierarchyFixture()
		{
			UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
			for (int32 Leaf = 0; Leaf < NumLeaves; ++Leaf)
			{
				const FGameplayTag LeafTag = Manager.AddNativeGameplayTag(FName(*LeafName(TEXT("Bench"), Leaf)));
				Container.AddTag(LeafTag);
				Probes.Add(LeafTag);
				Probes.Add(Manager.AddNativeGameplayTag(FName(*LeafName(TEXT("Other"), Leaf))));
			}
			for (int32 Leaf = 0; Leaf < NumLeaves; ++Leaf)
			{
				FGameplayTag Parent = Container.GetByIndex(Leaf);
				for (int32 Up = 0; Up <= Leaf % (NumBranchLevels + 1); ++Up)
				{
					Parent = Parent.RequestDirectParent();
				}
				Probes.Add(Parent);
			}
		}
	};

	const FHierarchyFixture& GetFixture()
	{
		static const FHierarchyFixture Fixture;
		return Fixture;
	}

	void BM_HasTagExact(benchmark::State& State)
	{
		const FHierarchyFixture& Fixture = GetFixture();
		for (auto _ : State)
		{
			for (const FGameplayTag& Probe : Fixture.Probes)
			{
				benchmark::DoNotOptimize(Fixture.Container.HasTagExact(Probe));
			}
		}
		State.SetItemsProcessed(State.iterations() * Fixture.Probes.Num());
	}
	BENCHMARK(BM_HasTagExact);

	void BM_HasTagHierarchical(benchmark::State& State)
	{
		const FHierarchyFixture& Fixture = GetFixture();
		for (auto _ : State)
		{
			for (const FGameplayTag& Probe : Fixture.Probes)
			{
				benchmark::DoNotOptimize(Fixture.Container.HasTag(Probe));
			}
		}
		State.SetItemsProcessed(State.iterations() * Fixture.Probes.Num());
	}
	BENCHMARK(BM_HasTagHierarchical);
}
