/*
 * Holds the engine-wide state: the global engine pointer, the asset manager, the user settings and
 * the frame-rate cap. Init makes an asset manager only if its configured class loads, while the
 * settings object is made on first request. Start, Tick and PreExit do nothing at this level.
 */
#include "Engine/Engine.h"

#include "Engine/AssetManager.h"
#include "GameFramework/GameUserSettings.h"
#include "UObject/Package.h"

UEngine* GEngine = nullptr;

UEngine::~UEngine()
{
	// Only the engine that the global points at clears it, so destroying another instance leaves
	// GEngine intact.
	if (GEngine == this)
	{
		GEngine = nullptr;
	}
}

void UEngine::Init()
{
	if (UClass* AssetManagerClass = AssetManagerClassName.TryLoadClass<UAssetManager>())
	{
		AssetManager = NewObject<UAssetManager>(this, AssetManagerClass);
		AssetManager->StartInitialLoading();
	}
}

void UEngine::Start()
{
}

void UEngine::Tick(float /*DeltaSeconds*/, bool /*bIdleMode*/)
{
}

void UEngine::PreExit()
{
}

UWorld* UEngine::GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode /*ErrorMode*/) const
{
	return Object ? Object->GetWorld() : nullptr;
}

UGameUserSettings* UEngine::GetGameUserSettings()
{
	if (!GameUserSettings)
	{
		// If the configured class does not load, the base settings class is used.
		UClass* SettingsClass = GameUserSettingsClassName.TryLoadClass<UGameUserSettings>();
		GameUserSettings = NewObject<UGameUserSettings>(GetTransientPackage(), SettingsClass ? SettingsClass : UGameUserSettings::StaticClass());
		GameUserSettings->LoadSettings();
	}
	return GameUserSettings;
}

void UEngine::SetMaxFPS(const float InMaxFPS)
{
	MaxFPS = InMaxFPS;
}

float UEngine::GetMaxFPS() const
{
	return MaxFPS;
}
