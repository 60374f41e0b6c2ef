#pragma once

#include "CoreMinimal.h"

namespace Scalability
{
	/** Every group's levels run from 0 (low) to this minus one (cinematic). */
	inline constexpr int32 NumQualityLevels = 5;

	/** The renderer's quality level per scalability group, with the perf indices of the benchmark that chose them. */
	struct ENGINE_API FQualityLevels
	{
		int32 ViewDistanceQuality = 3;
		int32 AntiAliasingQuality = 3;
		int32 ShadowQuality = 3;
		int32 GlobalIlluminationQuality = 3;
		int32 ReflectionQuality = 3;
		int32 PostProcessQuality = 3;
		int32 TextureQuality = 3;
		int32 EffectsQuality = 3;
		int32 FoliageQuality = 3;
		int32 ShadingQuality = 3;

		/** 100 is the reference machine; -1 when no benchmark chose these levels. */
		float CPUBenchmarkResults = -1.f;
		float GPUBenchmarkResults = -1.f;

		/** Every group at the level, clamped to the valid levels. */
		void SetFromSingleQualityLevel(int32 QualityLevel);
		/** The level every group has; -1 when the groups differ. */
		int32 GetSingleQualityLevel() const;
		/** Every group within the valid levels. */
		void Clamp();
		void SetDefaults();

		/** Compares the levels only, not the benchmark results. */
		bool operator==(const FQualityLevels& Other) const;
	};

	/**
	 * Times a fixed processor workload, WorkScale times over, and picks every group's level from the perf index. There is
	 * no graphics device to time: a headless machine renders in software, so the graphics index is the processor's.
	 */
	ENGINE_API FQualityLevels BenchmarkQualityLevels(uint32 WorkScale = 10, float CPUMultiplier = 1.f, float GPUMultiplier = 1.f);

	/** Hands the levels, clamped, to the renderer. */
	ENGINE_API void SetQualityLevels(const FQualityLevels& QualityLevels, bool bForce = false);
	/** The levels the renderer runs with. */
	ENGINE_API FQualityLevels GetQualityLevels();

	/** Applies the groups stored in the ini's [ScalabilityGroups] section; a group it lacks gets its default. */
	ENGINE_API void LoadState(const FString& IniName);
	/** Stores the renderer's levels in the ini's [ScalabilityGroups] section. */
	ENGINE_API void SaveState(const FString& IniName);

	/** Stand-in only: benchmarks report these perf indices instead of timing the machine, until reset. */
	ENGINE_API void SetBenchmarkResultsForTesting(float CPUPerfIndex, float GPUPerfIndex);
	ENGINE_API void ResetBenchmarkResultsForTesting();
}
