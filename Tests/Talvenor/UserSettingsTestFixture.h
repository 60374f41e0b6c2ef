#pragma once

#include "CoreMinimal.h"
#include "Content/PropertyValue.h"
#include "Engine/GameEngine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Scalability.h"
#include "Settings/ExtendedGameUserSettings.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

/**
 * A project of its own on disk whose Engine ini names a settings class, with the user's GameUserSettings ini under its
 * Saved/Config, and an engine that makes the settings object as at start-up.
 */
class FUserSettingsTest : public ::testing::Test
{
protected:
	static constexpr const char* SettingsSection = "[/Script/Talvenor.ExtendedGameUserSettings]\n";

	void SetUp() override
	{
		const std::string Name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
		ProjectDir = std::filesystem::temp_directory_path() / ("UserSettingsTest-" + std::to_string(getpid()) + "-" + Name);
		FPaths::SetProjectDirForTesting(FString(ProjectDir.string().c_str()));
		UseEngineIni("/Script/Talvenor.ExtendedGameUserSettings");
	}

	void TearDown() override
	{
		StopEngine();
		Scalability::SetQualityLevels(Scalability::FQualityLevels());
		FPaths::SetProjectDirForTesting(FString());
		FConfigCacheIni::InitializeConfigSystem();
		std::filesystem::remove_all(ProjectDir);
	}

	void UseEngineIni(const char* SettingsClass)
	{
		Write(ProjectDir / "Config" / "DefaultEngine.ini", std::string("[/Script/Engine.Engine]\nGameUserSettingsClassName=") + SettingsClass + "\n");
	}

	/** The user's file as a hand or an earlier run left it. */
	void UseUserIni(const std::string& Text) { Write(UserIniPath(), Text); }

	/** Reads the config as the engine does at start-up and makes the engine's settings object. */
	UGameUserSettings* StartEngine()
	{
		FConfigCacheIni::InitializeConfigSystem();
		Scalability::LoadState(GGameUserSettingsIni);
		GEngine = NewObject<UGameEngine>(GetTransientPackage());
		return GEngine->GetGameUserSettings();
	}

	/** Forgets the engine, its objects and the user's file, so that a table's next row starts afresh. */
	void StopEngine()
	{
		GEngine = nullptr;
		UE::CoreUObject::ShutdownObjectSystem();
		Scalability::ResetBenchmarkResultsForTesting();
		std::filesystem::remove_all(ProjectDir / "Saved");
	}

	UExtendedGameUserSettings* StartWithExtendedSettings()
	{
		UExtendedGameUserSettings* Settings = Cast<UExtendedGameUserSettings>(StartEngine());
		EXPECT_NE(Settings, nullptr);
		return Settings;
	}

	std::filesystem::path UserIniPath() const { return ProjectDir / "Saved" / "Config" / "GameUserSettings.ini"; }

	std::string ReadUserIni() const
	{
		FString Text;
		FFileHelper::LoadFileToString(Text, *FString(UserIniPath().string().c_str()));
		return TCHAR_TO_UTF8(*Text);
	}

	template<class T>
	static T& Value(UObject* Settings, const TCHAR* Name) { return PropertyValue<T>(Settings, Name); }

	std::filesystem::path ProjectDir;

private:
	static void Write(const std::filesystem::path& Path, const std::string& Text)
	{
		ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(Text.c_str()), *FString(Path.string().c_str())));
	}
};
