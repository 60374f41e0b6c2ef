#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Scalability.h"
#include "UObject/Object.h"
#include "GameUserSettings.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnGameUserSettingsUINeedsUpdate);

/**
 * The player's video settings, loaded from and saved to the user's GameUserSettings ini; the engine creates the one
 * object at start-up, of the class its config names, and the settings menu edits and applies it.
 */
UCLASS(config = GameUserSettings, configdonotcheckdefaults)
class ENGINE_API UGameUserSettings : public UObject
{
	GENERATED_BODY()

public:
	/** The engine's settings object. */
	UFUNCTION(BlueprintCallable, Category = Settings)
	static UGameUserSettings* GetGameUserSettings();

	/** Loads the ini's values and takes the scalability levels the renderer runs with. */
	virtual void LoadSettings();
	/** Corrects what no window or renderer can take: a resolution of no size, an unknown window mode, levels out of range. */
	UFUNCTION(BlueprintCallable, Category = Settings)
	virtual void ValidateSettings();
	/** Asks for the resolution and window mode; -ResX= and -ResY= override the size when checked. */
	UFUNCTION(BlueprintCallable, Category = Settings)
	virtual void ApplyResolutionSettings(bool bCheckForCommandLineOverrides);
	/** Applies the scalability levels and the frame rate limit. */
	UFUNCTION(BlueprintCallable, Category = Settings)
	virtual void ApplyNonResolutionSettings();
	/** Applies everything inside one render state recreation, asks the UI to update, and saves. */
	UFUNCTION(BlueprintCallable, Category = Settings)
	virtual void ApplySettings(bool bCheckForCommandLineOverrides);
	/** Writes the scalability levels and every Config property to the GameUserSettings ini. */
	UFUNCTION(BlueprintCallable, Category = Settings)
	virtual void SaveSettings();

	UFUNCTION(BlueprintCallable, Category = Settings)
	void SetScreenResolution(FIntPoint Resolution);
	UFUNCTION(BlueprintPure, Category = Settings)
	FIntPoint GetScreenResolution() const;
	UFUNCTION(BlueprintPure, Category = Settings)
	FIntPoint GetLastConfirmedScreenResolution() const;
	UFUNCTION(BlueprintCallable, Category = Settings)
	void SetFullscreenMode(EWindowMode::Type InFullscreenMode);
	UFUNCTION(BlueprintPure, Category = Settings)
	EWindowMode::Type GetFullscreenMode() const;
	UFUNCTION(BlueprintPure, Category = Settings)
	EWindowMode::Type GetLastConfirmedFullscreenMode() const;
	/** Makes the current resolution and window mode the confirmed ones. */
	UFUNCTION(BlueprintCallable, Category = Settings)
	void ConfirmVideoMode();
	/** Frames per second; 0 for no limit. */
	UFUNCTION(BlueprintCallable, Category = Settings)
	void SetFrameRateLimit(float NewLimit);
	UFUNCTION(BlueprintPure, Category = Settings)
	float GetFrameRateLimit() const;
	UFUNCTION(BlueprintCallable, Category = Settings)
	void SetVSyncEnabled(bool bEnable);
	UFUNCTION(BlueprintPure, Category = Settings)
	bool IsVSyncEnabled() const;
	/** Every scalability group at the level (0 low to 4 cinematic). */
	UFUNCTION(BlueprintCallable, Category = Settings)
	void SetOverallScalabilityLevel(int32 Value);
	/** The level every group has; -1 when the groups differ. */
	UFUNCTION(BlueprintPure, Category = Settings)
	int32 GetOverallScalabilityLevel() const;

	/** Times the machine and picks the scalability levels from the result; nothing is applied or saved. */
	UFUNCTION(BlueprintCallable, Category = Settings)
	virtual void RunHardwareBenchmark(int32 WorkScale = 10, float CPUMultiplier = 1.0f, float GPUMultiplier = 1.0f);
	/** Hands the benchmark's levels to the renderer. */
	UFUNCTION(BlueprintCallable, Category = Settings)
	virtual void ApplyHardwareBenchmarkResults();
	UFUNCTION(BlueprintPure, Category = Settings)
	float GetLastCPUBenchmarkResult() const { return LastCPUBenchmarkResult; }
	UFUNCTION(BlueprintPure, Category = Settings)
	float GetLastGPUBenchmarkResult() const { return LastGPUBenchmarkResult; }

	UPROPERTY(BlueprintAssignable, Category = Settings)
	FOnGameUserSettingsUINeedsUpdate OnGameUserSettingsUINeedsUpdate;

	/** Not a Config property: SaveSettings stores the levels the renderer runs with in [ScalabilityGroups]. */
	Scalability::FQualityLevels ScalabilityQuality;

protected:
	UPROPERTY(config)
	bool bUseVSync = false;

	UPROPERTY(config)
	int32 ResolutionSizeX = 0;

	UPROPERTY(config)
	int32 ResolutionSizeY = 0;

	UPROPERTY(config)
	int32 LastUserConfirmedResolutionSizeX = 0;

	UPROPERTY(config)
	int32 LastUserConfirmedResolutionSizeY = 0;

	/** An EWindowMode value. */
	UPROPERTY(config)
	int32 FullscreenMode = EWindowMode::WindowedFullscreen;

	UPROPERTY(config)
	int32 LastConfirmedFullscreenMode = EWindowMode::WindowedFullscreen;

	UPROPERTY(config)
	float FrameRateLimit = 0.f;

	/** Perf indices of the last hardware benchmark; -1 when none has run. */
	UPROPERTY(config)
	float LastCPUBenchmarkResult = -1.f;

	UPROPERTY(config)
	float LastGPUBenchmarkResult = -1.f;
};
