#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameUserSettings.h"
#include "ExtendedGameUserSettings.generated.h"

/**
 * The game's user settings: the engine's, plus the sound volumes the content applies and the request for a
 * benchmark-chosen quality. The engine makes it when its config names this class.
 */
UCLASS(config = GameUserSettings, configdonotcheckdefaults)
class TALVENOR_API UExtendedGameUserSettings : public UGameUserSettings
{
	GENERATED_BODY()

public:
	/** Null when the engine was configured with another settings class. */
	UFUNCTION(BlueprintCallable, Category = "Settings")
	static UExtendedGameUserSettings* GetExtendedGameUserSettings();

	/** Runs and applies the hardware benchmark when the quality is automatic and no result is stored; true when it ran. */
	UFUNCTION(BlueprintCallable, Category = "Settings")
	bool RunBenchmarkIfNeeded();

	//~ Begin UGameUserSettings Interface
	/** As the engine's, but the resolution is applied only when it differs from the confirmed one. */
	virtual void ApplySettings(bool bCheckForCommandLineOverrides) override;
	//~ End UGameUserSettings Interface

protected:
	UPROPERTY(BlueprintReadWrite, Config, Category = "Settings|Sound")
	float MasterSoundVolume = 1.f;

	UPROPERTY(BlueprintReadWrite, Config, Category = "Settings|Sound")
	float EffectsSoundVolume = 1.f;

	UPROPERTY(BlueprintReadWrite, Config, Category = "Settings|Sound")
	float MusicSoundVolume = 1.f;

	UPROPERTY(BlueprintReadWrite, Config, Category = "Settings|Sound")
	float DialogueSoundVolume = 1.f;

	/** 5 (AutomaticQuality) asks for the quality the hardware benchmark chooses. */
	UPROPERTY(BlueprintReadWrite, Config, Category = "Settings|Graphics")
	int32 AutoQuality = 5;

private:
	static constexpr int32 AutomaticQuality = 5;

	bool HasStoredBenchmarkResults() const;
	bool HasVideoModeChanged() const;
};
