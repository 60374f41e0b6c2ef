// The demo's settings step: a start-up service that loads the player's settings, lets the benchmark choose the
// quality, fills the settings menu's quality selector, then applies and saves.
#include "Content/ContentClassBuilder.h"
#include "Content/ContentRegistry.h"
#include "Content/PropertyValue.h"
#include "DemoStory.h"
#include "ServiceBase.h"
#include "Settings/ExtendedGameUserSettings.h"
#include "Settings/QualitySelector.h"

namespace
{
	const TCHAR* const Settings = TEXT("settings");
	const TCHAR* const SettingsMenu = TEXT("WBP_SettingsMenu");

	// The order is fixed as master, effects, music, dialogue, with two decimals each, for example
	// "1.00/0.80/0.50/1.00". The text ends up in a story event that is compared exactly, so a
	// change of order or format changes the story.
	FString DescribeVolumes(UExtendedGameUserSettings* UserSettings)
	{
		TArray<FString> Volumes;
		for (const TCHAR* Volume : {TEXT("MasterSoundVolume"), TEXT("EffectsSoundVolume"), TEXT("MusicSoundVolume"), TEXT("DialogueSoundVolume")})
		{
			Volumes.Add(FString::Printf(TEXT("%.2f"), PropertyValue<float>(UserSettings, Volume)));
		}
		return FString::Join(Volumes, TEXT("/"));
	}

	FString JoinOptions(const UQualitySelector* Selector)
	{
		TArray<FString> Options;
		for (int32 Index = 0; Index < Selector->GetOptionCount(); ++Index)
		{
			Options.Add(Selector->GetOptionAtIndex(Index));
		}
		return FString::Join(Options, TEXT("/"));
	}

	void RunSettingsStep(UServiceBase* Service)
	{
		UExtendedGameUserSettings* UserSettings = UExtendedGameUserSettings::GetExtendedGameUserSettings();
		if (!UserSettings)
		{
			return;
		}
		// Recorded before the benchmark, so the event shows the settings as they were loaded.
		DemoStory::Record({EDemoStoryEvent::SettingsLoaded, Settings, DescribeVolumes(UserSettings), double(PropertyValue<int32>(UserSettings, TEXT("AutoQuality")))});
		DemoStory::Record({EDemoStoryEvent::BenchmarkRun, Settings, FString(), UserSettings->RunBenchmarkIfNeeded() ? 1.0 : 0.0});

		UQualitySelector* Selector = NewObject<UQualitySelector>(Service);
		// Read after the benchmark, which may have changed the quality. The engine returns -1 when
		// the quality groups are not all at one level.
		const int32 Chosen = UserSettings->GetOverallScalabilityLevel();
		Selector->InitDefaults(5, Chosen);
		// INDEX_NONE is ruled out first: with no single level, a selector with nothing selected
		// would also report -1, and the two would count as a match.
		DemoStory::Record({EDemoStoryEvent::QualityListed, SettingsMenu, JoinOptions(Selector), Chosen != INDEX_NONE && Selector->GetSelectedIndex() == Chosen ? 1.0 : 0.0});

		// The engine's ApplySettings also saves the settings, which is why no separate save call
		// comes before the event. The false argument skips the check for command-line overrides.
		UserSettings->ApplySettings(false);
		DemoStory::Record({EDemoStoryEvent::SettingsSaved, Settings});
	}

	struct FDemoSettingsAssets
	{
		FDemoSettingsAssets()
		{
			FContentRegistry::Get().RegisterFactory(FSoftObjectPath(TEXT("/Game/Services/BP_SettingsService.BP_SettingsService_C")), []() -> UObject*
			{
				return FContentClassBuilder(TEXT("/Game/Services/BP_SettingsService"), UServiceBase::StaticClass())
					.Override(TEXT("ReceiveInit"), &RunSettingsStep)
					.Build();
			});
		}
	};

	const FDemoSettingsAssets GDemoSettingsAssets;
}
