/*
 * Checks what applying the extended user settings does to the window, the renderer, the UI and the
 * user's file, and in which order. Start writes an ini, starts the engine from it and binds a
 * listener that records the state at the moment the UI is notified. A test then changes settings,
 * calls ApplySettings and compares the global resolution, the scalability levels and the file.
 * Those globals outlive a single start, so they are reset or measured from a baseline.
 */
#include "UserSettingsTestFixture.h"

#include "ComponentRecreateRenderStateContext.h"
#include "Content/ContentClassBuilder.h"
#include "Content/ContentRegistry.h"
#include "Misc/CommandLine.h"
#include "UnrealEngine.h"

#include <memory>
#include <vector>

namespace
{
	/** The user's file holds a volume only once the settings have been saved. */
	bool HasBeenSaved(const FString& IniPath)
	{
		// The ini texts given to Start here lack this key, so finding it means the settings wrote
		// the file. A file that can't be read counts as not saved.
		FString Text;
		return FFileHelper::LoadFileToString(Text, *IniPath) && Text.Contains(TEXT("MusicSoundVolume="));
	}

	/** What was true when the settings asked the UI to update. */
	struct FUINotification
	{
		// Counted from the moment Start finished, not from process start.
		int32 Recreations = 0;
		bool bResolutionRequested = false;
		bool bSaved = false;
	};

	class FUserSettingsApplyTest : public FUserSettingsTest
	{
	protected:
		void TearDown() override
		{
			// Start builds its listener class under a fixed path, so the registry is emptied
			// between uses.
			FContentRegistry::Get().Reset();
			FUserSettingsTest::TearDown();
		}

		/** Starts the engine with the user's file and listens to the settings' UI notification. */
		UExtendedGameUserSettings* Start(const std::string& UserIni)
		{
			// The file must be in place first, because starting the engine is what reads it.
			UseUserIni(UserIni);
			UExtendedGameUserSettings* Settings = StartWithExtendedSettings();
			// Cleared after the start, so a refresh request seen later comes from ApplySettings.
			GSystemResolution = FSystemResolution();
			RecreationsAtStart = FGlobalComponentRecreateRenderStateContext::GetNumRecreationsForTesting();
			// The listener gets copies of the shared pointer, path and baseline rather than the
			// fixture itself; its vector is the one the test reads.
			const auto Log = Notifications;
			const FString IniPath(UserIniPath().string().c_str());
			const int32 Before = RecreationsAtStart;
			UClass* ListenerClass = FContentClassBuilder(TEXT("/Game/Tests/BP_SettingsMenu"), UObject::StaticClass())
				.Function(TEXT("Refresh"), FOnGameUserSettingsUINeedsUpdate::GetDelegateSignature(), [Log, IniPath, Before](UObject*)
				{
					// Sampling inside the callback is what reveals the order: work already done
					// shows here, and work still to come does not.
					Log->push_back({FGlobalComponentRecreateRenderStateContext::GetNumRecreationsForTesting() - Before,
						GSystemResolution.bForceRefresh, HasBeenSaved(IniPath)});
				})
				.Build();
			FScriptDelegate Refresh;
			Refresh.BindUFunction(NewObject<UObject>(GetTransientPackage(), ListenerClass), FName(TEXT("Refresh")));
			Settings->OnGameUserSettingsUINeedsUpdate.Add(Refresh);
			return Settings;
		}

		int32 RecreationsAtStart = 0;
		std::shared_ptr<std::vector<FUINotification>> Notifications = std::make_shared<std::vector<FUINotification>>();
	};

	// Current and confirmed modes are equal, 1600 by 900 in window mode 2, which is Windowed. A
	// test that changes nothing therefore has no resolution to apply.
	const char* const ConfirmedVideoMode =
		"ResolutionSizeX=1600\nResolutionSizeY=900\nLastUserConfirmedResolutionSizeX=1600\nLastUserConfirmedResolutionSizeY=900\n"
		"FullscreenMode=2\nLastConfirmedFullscreenMode=2\n";
}

// The resolution is asked for only when it or the window mode differs from the confirmed one; the rest always applies,
// inside one render state recreation, then the UI hears of it, then the file is written.
TEST_F(FUserSettingsApplyTest, ApplySettingsAppliesTheResolutionOnlyWhenItChanged)
{
	struct FCase
	{
		const char* Name;
		FIntPoint Resolution;
		EWindowMode::Type WindowMode;
		bool bResolutionApplied;
	};
	// Each changed row differs from the confirmed mode in one respect, so width, height and window
	// mode must each trigger the request alone.
	const FCase Cases[] = {
		{"unchanged", FIntPoint(1600, 900), EWindowMode::Windowed, false},
		{"new width", FIntPoint(1920, 900), EWindowMode::Windowed, true},
		{"new height", FIntPoint(1600, 1080), EWindowMode::Windowed, true},
		{"new window mode", FIntPoint(1600, 900), EWindowMode::Fullscreen, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The vector is shared by the rows, and the count of exactly one notification below
		// depends on emptying it.
		Notifications->clear();
		UExtendedGameUserSettings* Settings = Start(std::string(SettingsSection) + ConfirmedVideoMode);
		Settings->SetScreenResolution(Case.Resolution);
		Settings->SetFullscreenMode(Case.WindowMode);
		Settings->SetOverallScalabilityLevel(1);
		Settings->SetFrameRateLimit(30.f);
		Value<float>(Settings, TEXT("MusicSoundVolume")) = 0.25f;

		Settings->ApplySettings(false);

		EXPECT_EQ(GSystemResolution.bForceRefresh, Case.bResolutionApplied);
		// An unchanged row leaves the freshly cleared resolution as it was, so there are no sizes
		// to compare.
		if (Case.bResolutionApplied)
		{
			EXPECT_EQ(FIntPoint(GSystemResolution.ResX, GSystemResolution.ResY), Case.Resolution);
			EXPECT_EQ(GSystemResolution.WindowMode, Case.WindowMode);
		}
		EXPECT_EQ(Scalability::GetQualityLevels().GetSingleQualityLevel(), 1);
		EXPECT_EQ(GEngine->GetMaxFPS(), 30.f);
		ASSERT_EQ(Notifications->size(), 1u);
		EXPECT_EQ((*Notifications)[0].Recreations, 1) << "the render state is recreated before the UI hears";
		EXPECT_EQ((*Notifications)[0].bResolutionRequested, Case.bResolutionApplied);
		EXPECT_FALSE((*Notifications)[0].bSaved) << "the file is written after the UI hears";
		// The same total as inside the callback, so no further recreation followed the
		// notification.
		EXPECT_EQ(FGlobalComponentRecreateRenderStateContext::GetNumRecreationsForTesting() - RecreationsAtStart, 1);
		EXPECT_NE(ReadUserIni().find("MusicSoundVolume=0.25"), std::string::npos);
		// Removes the engine, its objects and the Saved folder, so the next row can't pass on
		// leftovers.
		StopEngine();
		FContentRegistry::Get().Reset();
	}
}

TEST_F(FUserSettingsApplyTest, TheSavedFileReadsBackOnTheNextStart)
{
	UExtendedGameUserSettings* Settings = Start(std::string(SettingsSection) + ConfirmedVideoMode);
	Settings->SetScreenResolution(FIntPoint(1920, 1080));
	Settings->SetOverallScalabilityLevel(2);
	Value<float>(Settings, TEXT("MasterSoundVolume")) = 0.5f;
	Value<float>(Settings, TEXT("DialogueSoundVolume")) = 0.75f;
	Value<int32>(Settings, TEXT("AutoQuality")) = 1;
	Settings->ApplySettings(false);
	const std::string Saved = ReadUserIni();
	EXPECT_NE(Saved.find(SettingsSection), std::string::npos) << Saved;
	EXPECT_NE(Saved.find("[ScalabilityGroups]"), std::string::npos) << Saved;

	// Stops by hand because StopEngine would also delete the file that this test wants to read
	// back.
	GEngine = nullptr;
	UE::CoreUObject::ShutdownObjectSystem();
	// Scalability levels are global; without this reset the 2 expected below might be left from
	// before the restart.
	Scalability::SetQualityLevels(Scalability::FQualityLevels());
	// Start would overwrite the saved file with a new one, so the engine is started directly.
	UExtendedGameUserSettings* Reloaded = StartWithExtendedSettings();

	EXPECT_EQ(Reloaded->GetScreenResolution(), FIntPoint(1920, 1080));
	// Applying stores the new resolution without confirming it, so the confirmed one is still the
	// original.
	EXPECT_EQ(Reloaded->GetLastConfirmedScreenResolution(), FIntPoint(1600, 900));
	EXPECT_EQ(Reloaded->GetOverallScalabilityLevel(), 2);
	EXPECT_EQ(Value<float>(Reloaded, TEXT("MasterSoundVolume")), 0.5f);
	// Not changed by this test, so it reads back as the default full volume.
	EXPECT_EQ(Value<float>(Reloaded, TEXT("EffectsSoundVolume")), 1.f);
	EXPECT_EQ(Value<float>(Reloaded, TEXT("DialogueSoundVolume")), 0.75f);
	EXPECT_EQ(Value<int32>(Reloaded, TEXT("AutoQuality")), 1);
}

// What a hand-edited file holds out of range is corrected before it reaches the window or the renderer.
TEST_F(FUserSettingsApplyTest, ApplySettingsCorrectsAHandEditedFile)
{
	UExtendedGameUserSettings* Settings = Start(std::string(SettingsSection)
		+ "ResolutionSizeX=-640\nResolutionSizeY=480\nLastUserConfirmedResolutionSizeX=800\nLastUserConfirmedResolutionSizeY=600\n"
		  "FullscreenMode=7\nLastConfirmedFullscreenMode=-3\nAutoQuality=5\n"
		  "[ScalabilityGroups]\nsg.ShadowQuality=9\nsg.TextureQuality=-2\n");
	// Levels are already corrected by loading, before anything is applied: 9 comes down to 4 and
	// -2 goes up to 0.
	EXPECT_EQ(Scalability::GetQualityLevels().ShadowQuality, 4);
	EXPECT_EQ(Scalability::GetQualityLevels().TextureQuality, 0);

	Settings->ApplySettings(false);

	// The pair is replaced as a whole: the width of -640 is unusable, so the height of 480 goes
	// with it. The confirmed 800 by 600 also ends up as 1280 by 720.
	EXPECT_EQ(GSystemResolution.ResX, 1280);
	EXPECT_EQ(GSystemResolution.ResY, 720);
	EXPECT_EQ(GSystemResolution.WindowMode, EWindowMode::Windowed);
	EXPECT_EQ(Settings->GetScreenResolution(), FIntPoint(1280, 720));
	EXPECT_EQ(Settings->GetLastConfirmedScreenResolution(), FIntPoint(1280, 720));
	EXPECT_EQ(Value<int32>(Settings, TEXT("FullscreenMode")), int32(EWindowMode::Windowed));
	EXPECT_EQ(Value<int32>(Settings, TEXT("AutoQuality")), 5) << "the automatic value is no quality level";
	const std::string Saved = ReadUserIni();
	EXPECT_NE(Saved.find("ResolutionSizeX=1280"), std::string::npos) << Saved;
	EXPECT_NE(Saved.find("sg.ShadowQuality=4"), std::string::npos) << Saved;
}

TEST_F(FUserSettingsApplyTest, CommandLineSizesOverrideTheResolutionWhenChecked)
{
	UExtendedGameUserSettings* Settings = Start(std::string(SettingsSection) + ConfirmedVideoMode);
	Settings->SetScreenResolution(FIntPoint(1920, 1080));
	// The width is usable and replaces 1920; the negative height is not, so 1080 stays.
	FCommandLine::Set(TEXT("-ResX=1024 -ResY=-5"));

	Settings->ApplySettings(true);
	// The command line is global to the process, so it is emptied before the check and can't reach
	// other tests.
	FCommandLine::Set(TEXT(""));

	EXPECT_EQ(FIntPoint(GSystemResolution.ResX, GSystemResolution.ResY), FIntPoint(1024, 1080)) << "a size of no use is ignored";
}
