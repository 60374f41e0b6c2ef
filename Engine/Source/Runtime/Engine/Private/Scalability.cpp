/*
 * Holds the active quality levels and picks, loads and saves them. The Groups table ties each
 * config key to its field, so clamping, comparing, loading and saving all loop over the same list.
 * SetQualityLevels is the way in for new levels and clamps them, and LoadState goes through it
 * too. BenchmarkQualityLevels only returns a suggestion, which takes effect once the caller passes
 * it to SetQualityLevels.
 */
#include "Scalability.h"

#include "HAL/PlatformTime.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Optional.h"

namespace Scalability
{
	namespace
	{
		struct FGroup
		{
			const TCHAR* Key;
			// A pointer to member, so one table entry works on any FQualityLevels instance.
			int32 FQualityLevels::*Level;
		};

		// A level missing from this table would be skipped by clamping, comparison, loading and
		// saving alike.
		constexpr FGroup Groups[] = {
			{TEXT("sg.ViewDistanceQuality"), &FQualityLevels::ViewDistanceQuality},
			{TEXT("sg.AntiAliasingQuality"), &FQualityLevels::AntiAliasingQuality},
			{TEXT("sg.ShadowQuality"), &FQualityLevels::ShadowQuality},
			{TEXT("sg.GlobalIlluminationQuality"), &FQualityLevels::GlobalIlluminationQuality},
			{TEXT("sg.ReflectionQuality"), &FQualityLevels::ReflectionQuality},
			{TEXT("sg.PostProcessQuality"), &FQualityLevels::PostProcessQuality},
			{TEXT("sg.TextureQuality"), &FQualityLevels::TextureQuality},
			{TEXT("sg.EffectsQuality"), &FQualityLevels::EffectsQuality},
			{TEXT("sg.FoliageQuality"), &FQualityLevels::FoliageQuality},
			{TEXT("sg.ShadingQuality"), &FQualityLevels::ShadingQuality},
		};

		const TCHAR* const GroupsSection = TEXT("ScalabilityGroups");

		// Perf index at or above which each level is picked: below the first is low; the benchmark never picks cinematic.
		constexpr float LevelThresholds[] = {20.f, 50.f, 100.f};

		// Seconds the reference machine (perf index 100) takes for one unit of the workload.
		constexpr double ReferenceSecondsPerUnit = 0.002;
		// Part of the calibration: changing this count or the loop body makes
		// ReferenceSecondsPerUnit wrong.
		constexpr uint32 IterationsPerUnit = 400000;

		FQualityLevels& ActiveLevels()
		{
			static FQualityLevels Levels;
			return Levels;
		}

		// While set, these figures replace the timed workload in BenchmarkQualityLevels.
		TOptional<FQualityLevels>& ResultsForTesting()
		{
			static TOptional<FQualityLevels> Results;
			return Results;
		}

		int32 ClampLevel(int32 Level)
		{
			return FMath::Clamp(Level, 0, NumQualityLevels - 1);
		}

		int32 LevelFromPerfIndex(float PerfIndex)
		{
			// Counts the thresholds reached: an index of 19 gives 0, 50 gives 2 and 100 or more
			// gives 3.
			int32 Level = 0;
			while (Level < int32(UE_ARRAY_COUNT(LevelThresholds)) && PerfIndex >= LevelThresholds[Level])
			{
				++Level;
			}
			return Level;
		}

		/** A chain of dependent integer and floating-point steps that no compiler can fold away. */
		float TimeProcessorWorkload(uint32 WorkScale)
		{
			// A scale of zero still runs one unit, so there is something to time.
			const uint32 Units = FMath::Max(WorkScale, 1u);
			const double Start = FPlatformTime::Seconds();
			// The seed must not be zero, because the shifts and xors below would then stay at zero
			// forever.
			uint64 Hash = 0x9E3779B97F4A7C15ull;
			double Accumulator = 0.0;
			// The product is taken in 64 bits; in 32 it would wrap from 10738 units on.
			for (uint64 Step = 0; Step < uint64(Units) * IterationsPerUnit; ++Step)
			{
				Hash ^= Hash << 13;
				Hash ^= Hash >> 7;
				Hash ^= Hash << 17;
				// Adds a fraction below 1 and shrinks the sum each time, so it stays between 0 and
				// 1000 and cannot overflow.
				Accumulator = Accumulator * 0.999 + double(Hash & 0xFFFF) / 65536.0;
			}
			const double Elapsed = FPlatformTime::Seconds() - Start;
			// Never true; reading the results keeps the work from being optimised away.
			if (Hash == 0 || Accumulator < 0.0)
			{
				return 0.f;
			}
			// One unit in 0.004 seconds gives 100 * 0.002 / 0.004 = 50, half the reference speed.
			// The floor on the elapsed time avoids a division by zero.
			return float(100.0 * ReferenceSecondsPerUnit * Units / FMath::Max(Elapsed, 1e-9));
		}
	}

	void FQualityLevels::SetFromSingleQualityLevel(int32 QualityLevel)
	{
		for (const FGroup& Group : Groups)
		{
			this->*Group.Level = ClampLevel(QualityLevel);
		}
	}

	// Returns the level shared by all groups, or -1 when they differ.
	int32 FQualityLevels::GetSingleQualityLevel() const
	{
		const int32 First = this->*Groups[0].Level;
		for (const FGroup& Group : Groups)
		{
			if (this->*Group.Level != First)
			{
				return -1;
			}
		}
		return First;
	}

	void FQualityLevels::Clamp()
	{
		for (const FGroup& Group : Groups)
		{
			this->*Group.Level = ClampLevel(this->*Group.Level);
		}
	}

	void FQualityLevels::SetDefaults()
	{
		*this = FQualityLevels();
	}

	// Compares the group levels only; two values with different benchmark results can still be
	// equal.
	bool FQualityLevels::operator==(const FQualityLevels& Other) const
	{
		for (const FGroup& Group : Groups)
		{
			if (this->*Group.Level != Other.*Group.Level)
			{
				return false;
			}
		}
		return true;
	}

	FQualityLevels BenchmarkQualityLevels(uint32 WorkScale, float CPUMultiplier, float GPUMultiplier)
	{
		FQualityLevels Results;
		if (const TOptional<FQualityLevels>& Set = ResultsForTesting())
		{
			// Only the two indices are taken from the test results. The multipliers and the choice
			// of level still run as usual.
			Results.CPUBenchmarkResults = Set->CPUBenchmarkResults;
			Results.GPUBenchmarkResults = Set->GPUBenchmarkResults;
		}
		else
		{
			Results.CPUBenchmarkResults = TimeProcessorWorkload(WorkScale);
			Results.GPUBenchmarkResults = Results.CPUBenchmarkResults;
		}
		Results.CPUBenchmarkResults *= CPUMultiplier;
		Results.GPUBenchmarkResults *= GPUMultiplier;
		// The slower of the two decides: 120 for the processor and 30 for the graphics card give
		// level 1 in every group.
		Results.SetFromSingleQualityLevel(LevelFromPerfIndex(FMath::Min(Results.CPUBenchmarkResults, Results.GPUBenchmarkResults)));
		return Results;
	}

	void SetQualityLevels(const FQualityLevels& QualityLevels, bool /*bForce*/)
	{
		FQualityLevels& Active = ActiveLevels();
		Active = QualityLevels;
		// Clamped after the copy, so the caller's levels stay as they were and the active ones are
		// always in range.
		Active.Clamp();
	}

	FQualityLevels GetQualityLevels()
	{
		return ActiveLevels();
	}

	void LoadState(const FString& IniName)
	{
		FQualityLevels Loaded;
		for (const FGroup& Group : Groups)
		{
			if (GConfig)
			{
				// GetInt leaves the value alone when the key is absent, so a missing entry keeps
				// its default.
				GConfig->GetInt(GroupsSection, Group.Key, Loaded.*Group.Level, IniName);
			}
		}
		SetQualityLevels(Loaded);
	}

	void SaveState(const FString& IniName)
	{
		// Without a config nothing is written, whereas LoadState then still sets the defaults.
		if (!GConfig)
		{
			return;
		}
		for (const FGroup& Group : Groups)
		{
			GConfig->SetInt(GroupsSection, Group.Key, ActiveLevels().*Group.Level, IniName);
		}
	}

	void SetBenchmarkResultsForTesting(float CPUPerfIndex, float GPUPerfIndex)
	{
		FQualityLevels Results;
		Results.CPUBenchmarkResults = CPUPerfIndex;
		Results.GPUBenchmarkResults = GPUPerfIndex;
		ResultsForTesting() = Results;
	}

	void ResetBenchmarkResultsForTesting()
	{
		ResultsForTesting().Reset();
	}
}
