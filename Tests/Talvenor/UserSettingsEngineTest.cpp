/*
 * Checks that the engine creates the settings object and the asset manager from the class names in
 * its config. Settings classes are chosen by rewriting the Engine ini before StartEngine, the
 * asset manager by setting the loaded config directly.
 */
#include "UserSettingsTestFixture.h"

#include "Engine/AssetManager.h"
#include "Framework/ExtendedAssetManager.h"

namespace
{
	using FUserSettingsEngineTest = FUserSettingsTest;
}

TEST_F(FUserSettingsEngineTest, GetExtendedGameUserSettingsIsNullForAnotherSettingsClass)
{
	struct FCase
	{
		const char* SettingsClass;
		bool bExtended;
	};
	// A class name that can't be found still yields a settings object, just not the extended one.
	const FCase Cases[] = {
		{"/Script/Talvenor.ExtendedGameUserSettings", true},
		{"/Script/Engine.GameUserSettings", false},
		{"/Script/Talvenor.NoSuchSettings", false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.SettingsClass);
		UseEngineIni(Case.SettingsClass);
		UGameUserSettings* EngineSettings = StartEngine();

		ASSERT_NE(EngineSettings, nullptr);
		EXPECT_EQ(UGameUserSettings::GetGameUserSettings(), EngineSettings);
		EXPECT_EQ(UExtendedGameUserSettings::GetExtendedGameUserSettings() != nullptr, Case.bExtended);
		EXPECT_EQ(UExtendedGameUserSettings::GetExtendedGameUserSettings(), Cast<UExtendedGameUserSettings>(EngineSettings));
		StopEngine();
	}
}

TEST_F(FUserSettingsEngineTest, GetExtendedGameUserSettingsIsNullWithoutAnEngine)
{
	// The fixture's SetUp writes files but starts no engine, so GEngine is null here.
	EXPECT_EQ(UExtendedGameUserSettings::GetExtendedGameUserSettings(), nullptr);
}

TEST_F(FUserSettingsEngineTest, TheEngineMakesTheConfiguredAssetManagerAndStartsItsLoading)
{
	FConfigCacheIni::InitializeConfigSystem();
	// Set after the config is initialised, since initialising reads the files anew.
	GConfig->SetString(TEXT("/Script/Engine.Engine"), TEXT("AssetManagerClassName"), TEXT("/Script/Talvenor.ExtendedAssetManager"), GEngineIni);
	UEngine* Engine = NewObject<UGameEngine>(GetTransientPackage());
	GEngine = Engine;

	// The qualified call runs the base class's Init and bypasses any override in UGameEngine.
	Engine->UEngine::Init();

	ASSERT_NE(Engine->AssetManager, nullptr);
	EXPECT_EQ(Engine->AssetManager->GetClass(), UExtendedAssetManager::StaticClass());
	EXPECT_TRUE(Engine->AssetManager->HasInitialScanCompleted());
}
