/*
 * Holds the user's video and quality choices, moves them to and from the user settings ini, and
 * applies them to the engine. Setters only store values; ApplySettings validates them, requests
 * the resolution, pushes quality and frame limit, tells listeners and saves. A second set of
 * resolution fields remembers the last mode the user confirmed.
 */
#include "GameFramework/GameUserSettings.h"

#include "ComponentRecreateRenderStateContext.h"
#include "Engine/Engine.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Parse.h"
#include "UnrealEngine.h"

UGameUserSettings* UGameUserSettings::GetGameUserSettings()
{
	return GEngine ? GEngine->GetGameUserSettings() : nullptr;
}

void UGameUserSettings::LoadSettings()
{
	LoadConfig(GetClass(), *GGameUserSettingsIni);
	// The levels were read from the same ini when the engine started, and the renderer already runs with them.
	ScalabilityQuality = Scalability::GetQualityLevels();
}

void UGameUserSettings::ValidateSettings()
{
	// One bad axis replaces the whole size: 0 x 1080 on a 1920 x 1200 system becomes 1920 x 1200.
	// The confirmed values are reset with it, so they do not point back to a mode from before the
	// repair.
	if (ResolutionSizeX <= 0 || ResolutionSizeY <= 0)
	{
		SetScreenResolution(FIntPoint(GSystemResolution.ResX, GSystemResolution.ResY));
		LastUserConfirmedResolutionSizeX = ResolutionSizeX;
		LastUserConfirmedResolutionSizeY = ResolutionSizeY;
		LastConfirmedFullscreenMode = FullscreenMode;
	}
	// The modes are stored as plain integers, so both are passed through the conversion before
	// use.
	FullscreenMode = EWindowMode::ConvertIntToWindowMode(FullscreenMode);
	LastConfirmedFullscreenMode = EWindowMode::ConvertIntToWindowMode(LastConfirmedFullscreenMode);
	ScalabilityQuality.Clamp();
}

void UGameUserSettings::ApplyResolutionSettings(bool bCheckForCommandLineOverrides)
{
	ValidateSettings();

	int32 ResX = ResolutionSizeX;
	int32 ResY = ResolutionSizeY;
	int32 Override = 0;
	// The axes are overridden separately: -ResX=1280 over a stored 1920 x 1080 requests 1280 x
	// 1080. Overrides stay in locals, so SaveSettings does not write them to the ini.
	if (bCheckForCommandLineOverrides && FParse::Value(FCommandLine::Get(), TEXT("-ResX="), Override) && Override > 0)
	{
		ResX = Override;
	}
	if (bCheckForCommandLineOverrides && FParse::Value(FCommandLine::Get(), TEXT("-ResY="), Override) && Override > 0)
	{
		ResY = Override;
	}
	FSystemResolution::RequestResolutionChange(ResX, ResY, GetFullscreenMode());
}

void UGameUserSettings::ApplyNonResolutionSettings()
{
	ValidateSettings();

	Scalability::SetQualityLevels(ScalabilityQuality);
	if (GEngine)
	{
		GEngine->SetMaxFPS(FrameRateLimit);
	}
}

void UGameUserSettings::ApplySettings(bool bCheckForCommandLineOverrides)
{
	{
		// This scope rebuilds component render state when it closes. It spans both apply calls so
		// that they share one rebuild, and it ends before listeners are told and the ini is
		// written.
		FGlobalComponentRecreateRenderStateContext Context;
		ApplyResolutionSettings(bCheckForCommandLineOverrides);
		ApplyNonResolutionSettings();
	}

	OnGameUserSettingsUINeedsUpdate.Broadcast();
	SaveSettings();
}

void UGameUserSettings::SaveSettings()
{
	// Quality levels are saved by Scalability and the config properties by SaveConfig, both into
	// the same ini.
	Scalability::SaveState(GGameUserSettingsIni);
	SaveConfig(CPF_Config, *GGameUserSettingsIni);
}

void UGameUserSettings::SetScreenResolution(FIntPoint Resolution)
{
	ResolutionSizeX = Resolution.X;
	ResolutionSizeY = Resolution.Y;
}

FIntPoint UGameUserSettings::GetScreenResolution() const
{
	return FIntPoint(ResolutionSizeX, ResolutionSizeY);
}

FIntPoint UGameUserSettings::GetLastConfirmedScreenResolution() const
{
	return FIntPoint(LastUserConfirmedResolutionSizeX, LastUserConfirmedResolutionSizeY);
}

void UGameUserSettings::SetFullscreenMode(EWindowMode::Type InFullscreenMode)
{
	FullscreenMode = EWindowMode::ConvertIntToWindowMode(InFullscreenMode);
}

EWindowMode::Type UGameUserSettings::GetFullscreenMode() const
{
	return EWindowMode::ConvertIntToWindowMode(FullscreenMode);
}

EWindowMode::Type UGameUserSettings::GetLastConfirmedFullscreenMode() const
{
	return EWindowMode::ConvertIntToWindowMode(LastConfirmedFullscreenMode);
}

// Until this runs, the last confirmed getters keep returning the earlier mode, which lets a caller
// go back to it.
void UGameUserSettings::ConfirmVideoMode()
{
	LastConfirmedFullscreenMode = FullscreenMode;
	LastUserConfirmedResolutionSizeX = ResolutionSizeX;
	LastUserConfirmedResolutionSizeY = ResolutionSizeY;
}

void UGameUserSettings::SetFrameRateLimit(float NewLimit)
{
	FrameRateLimit = NewLimit;
}

float UGameUserSettings::GetFrameRateLimit() const
{
	return FrameRateLimit;
}

void UGameUserSettings::SetVSyncEnabled(bool bEnable)
{
	bUseVSync = bEnable;
}

bool UGameUserSettings::IsVSyncEnabled() const
{
	return bUseVSync;
}

void UGameUserSettings::SetOverallScalabilityLevel(int32 Value)
{
	ScalabilityQuality.SetFromSingleQualityLevel(Value);
}

int32 UGameUserSettings::GetOverallScalabilityLevel() const
{
	return ScalabilityQuality.GetSingleQualityLevel();
}

void UGameUserSettings::RunHardwareBenchmark(int32 WorkScale, float CPUMultiplier, float GPUMultiplier)
{
	// WorkScale is raised to at least 1 before the cast, because -1 would become 4294967295 as a
	// uint32. The levels found stay in this object until they are applied.
	ScalabilityQuality = Scalability::BenchmarkQualityLevels(uint32(FMath::Max(WorkScale, 1)), CPUMultiplier, GPUMultiplier);
	LastCPUBenchmarkResult = ScalabilityQuality.CPUBenchmarkResults;
	LastGPUBenchmarkResult = ScalabilityQuality.GPUBenchmarkResults;
}

// Pushes the quality levels alone; resolution, frame limit and saving belong to ApplySettings.
void UGameUserSettings::ApplyHardwareBenchmarkResults()
{
	Scalability::SetQualityLevels(ScalabilityQuality);
}
