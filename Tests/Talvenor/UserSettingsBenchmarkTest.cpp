/*
 * Checks when the settings run the hardware benchmark and how its two figures become a quality
 * level. Most checks inject fixed CPU and GPU results before starting or asking for levels, which
 * makes the outcome repeatable; one lets the benchmark time the machine. StopEngine discards
 * injected results, so they must be set again for each row.
 */
#include "UserSettingsTestFixture.h"

#include <cmath>

namespace
{
	using FUserSettingsBenchmarkTest = FUserSettingsTest;
}

TEST_F(FUserSettingsBenchmarkTest, AFreshFileLoadsFullVolumesAndTheAutomaticQuality)
{
	UExtendedGameUserSettings* Settings = StartWithExtendedSettings();

	for (const TCHAR* Volume : {TEXT("MasterSoundVolume"), TEXT("EffectsSoundVolume"), TEXT("MusicSoundVolume"), TEXT("DialogueSoundVolume")})
	{
		EXPECT_EQ(Value<float>(Settings, Volume), 1.f) << TCHAR_TO_UTF8(Volume);
	}
	EXPECT_EQ(Value<int32>(Settings, TEXT("AutoQuality")), 5);
	// A result of -1 means that none is stored.
	EXPECT_EQ(Settings->GetLastCPUBenchmarkResult(), -1.f);
	EXPECT_EQ(Settings->GetLastGPUBenchmarkResult(), -1.f);
}

// The benchmark runs only for the automatic quality with no complete result stored; a NaN counts as no result.
TEST_F(FUserSettingsBenchmarkTest, RunBenchmarkIfNeededRunsOnlyWithoutAStoredResult)
{
	struct FCase
	{
		const char* Name;
		std::string Keys;
		bool bRuns;
	};
	// Either result missing is enough to run again, and a quality picked by hand prevents the run
	// even with no results stored.
	const FCase Cases[] = {
		{"fresh file", "", true},
		{"both results stored", "LastCPUBenchmarkResult=80\nLastGPUBenchmarkResult=90\n", false},
		{"GPU result missing", "LastCPUBenchmarkResult=80\nLastGPUBenchmarkResult=-1.0\n", true},
		{"CPU result NaN", "LastCPUBenchmarkResult=nan\nLastGPUBenchmarkResult=90\n", true},
		{"quality chosen by hand", "AutoQuality=2\n", false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The shadow level of 1 is a marker: it shows whether the stored levels were left alone
		// when the benchmark doesn't run.
		UseUserIni(std::string(SettingsSection) + Case.Keys + "[ScalabilityGroups]\nsg.ShadowQuality=1\n");
		Scalability::SetBenchmarkResultsForTesting(60.f, 45.f);
		UExtendedGameUserSettings* Settings = StartWithExtendedSettings();
		const int32 AutoQualityBefore = Value<int32>(Settings, TEXT("AutoQuality"));

		EXPECT_EQ(Settings->RunBenchmarkIfNeeded(), Case.bRuns);

		if (Case.bRuns)
		{
			EXPECT_EQ(Settings->GetLastCPUBenchmarkResult(), 60.f);
			EXPECT_EQ(Settings->GetLastGPUBenchmarkResult(), 45.f);
			// The lower index, 45, is medium; the renderer runs with it at once.
			EXPECT_EQ(Settings->GetOverallScalabilityLevel(), 1);
			EXPECT_EQ(Scalability::GetQualityLevels().GetSingleQualityLevel(), 1);
		}
		else
		{
			EXPECT_EQ(Scalability::GetQualityLevels().ShadowQuality, 1);
			// The groups are at differing levels, as the file set shadows alone, so there is no
			// overall level and -1 is returned.
			EXPECT_EQ(Settings->GetOverallScalabilityLevel(), -1);
		}
		// After a run both results are stored, so the second call has nothing to do; after a
		// skipped run the reason for skipping still holds.
		EXPECT_FALSE(Settings->RunBenchmarkIfNeeded()) << "a second call";
		// The run keeps the automatic choice and does not replace it with the level it found.
		EXPECT_EQ(Value<int32>(Settings, TEXT("AutoQuality")), AutoQualityBefore);
		EXPECT_EQ(ReadUserIni().find("LastCPUBenchmarkResult=60"), std::string::npos) << "nothing is saved";
		StopEngine();
	}
}

// With no result set by a test the benchmark times this machine; both indices are that one figure.
TEST_F(FUserSettingsBenchmarkTest, TheHardwareBenchmarkMeasuresTheProcessor)
{
	UExtendedGameUserSettings* Settings = StartWithExtendedSettings();

	ASSERT_TRUE(Settings->RunBenchmarkIfNeeded());

	const float CPU = Settings->GetLastCPUBenchmarkResult();
	// The speed of the machine is unknown, so the test can demand no more than a finite positive
	// figure.
	EXPECT_TRUE(std::isfinite(CPU) && CPU > 0.f) << CPU;
	EXPECT_EQ(Settings->GetLastGPUBenchmarkResult(), CPU);
	EXPECT_GE(Settings->GetOverallScalabilityLevel(), 0);
	EXPECT_LE(Settings->GetOverallScalabilityLevel(), 3) << "the benchmark never picks cinematic";
}

TEST_F(FUserSettingsBenchmarkTest, BenchmarkPerfIndicesMapToQualityLevels)
{
	struct FCase
	{
		float CPU;
		float GPU;
		int32 Level;
	};
	// The lower figure decides: 5 and 300 give level 0, 300 and 50 give level 2. The pairs 19.9
	// and 20, and 99 and 100, show that a limit belongs to the level above it.
	const FCase Cases[] = {{5.f, 300.f, 0}, {19.9f, 19.9f, 0}, {20.f, 20.f, 1}, {300.f, 50.f, 2}, {99.f, 99.f, 2}, {100.f, 100.f, 3}, {1000.f, 1000.f, 3}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.CPU << " / " << Case.GPU);
		Scalability::SetBenchmarkResultsForTesting(Case.CPU, Case.GPU);
		EXPECT_EQ(Scalability::BenchmarkQualityLevels().GetSingleQualityLevel(), Case.Level);
	}
}
