/*
 * Extends the engine's user settings with a hardware benchmark that runs only while automatic
 * quality is chosen and no full result is stored, and with an ApplySettings that touches the
 * resolution only when it or the window mode changed.
 */
#include "Settings/ExtendedGameUserSettings.h"

#include "ComponentRecreateRenderStateContext.h"

namespace
{
	/** No result is stored as -1; a NaN read from a hand-edited file is no result either. */
	bool IsStoredResult(float Result)
	{
		return !FMath::IsNaN(Result) && Result != -1.f;
	}
}

UExtendedGameUserSettings* UExtendedGameUserSettings::GetExtendedGameUserSettings()
{
	return Cast<UExtendedGameUserSettings>(UGameUserSettings::GetGameUserSettings());
}

bool UExtendedGameUserSettings::RunBenchmarkIfNeeded()
{
	// Both results must be stored: a CPU result of 80 with a GPU result of -1 still runs the
	// benchmark.
	if (AutoQuality != AutomaticQuality || HasStoredBenchmarkResults())
	{
		return false;
	}

	RunHardwareBenchmark(10, 1.f, 1.f);
	ApplyHardwareBenchmarkResults();
	return true;
}

void UExtendedGameUserSettings::ApplySettings(bool bCheckForCommandLineOverrides)
{
	{
		// Render states are recreated when Context leaves this block, so the braces make that
		// happen before the broadcast and the save.
		FGlobalComponentRecreateRenderStateContext Context;
		if (HasVideoModeChanged())
		{
			ApplyResolutionSettings(bCheckForCommandLineOverrides);
		}
		ApplyNonResolutionSettings();
	}

	OnGameUserSettingsUINeedsUpdate.Broadcast();
	SaveSettings();
}

bool UExtendedGameUserSettings::HasStoredBenchmarkResults() const
{
	return IsStoredResult(LastCPUBenchmarkResult) && IsStoredResult(LastGPUBenchmarkResult);
}

bool UExtendedGameUserSettings::HasVideoModeChanged() const
{
	return GetScreenResolution() != GetLastConfirmedScreenResolution() || GetFullscreenMode() != GetLastConfirmedFullscreenMode();
}
