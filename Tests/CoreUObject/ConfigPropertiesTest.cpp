/*
 * Takes a settings class through real config files: a test writes DefaultGame.ini, restarts the
 * object and config systems, and compares what the class default object has read. Changed values
 * go back to disk through SaveConfig or UpdateDefaultConfigFile, and a second restart shows what
 * the next run would see. The file must be written before Restart, because values are read when
 * the default object is created. The fixture gives each test its own project directory.
 */
#include "PropertyTestTypes.h"

#include "ObjectTestFixture.h"
#include "HAL/FileManager.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
	const TCHAR* const SettingsSection = TEXT("[/Script/CoreUObjectTestModule.PropTestSettings]");

	class ConfigPropertiesTest : public FObjectSystemTest
	{
	protected:
		void SetUp() override
		{
			const testing::TestInfo* Info = testing::UnitTest::GetInstance()->current_test_info();
			// Naming the directory after the running test keeps tests from reading each other's
			// files, and clearing it removes what an interrupted run left behind.
			RootDir = std::filesystem::path(testing::TempDir()) / "ConfigProperties" / Info->name();
			std::filesystem::remove_all(RootDir);
			ProjectDir = FString(RootDir.string().c_str());
			IFileManager::Get().MakeDirectory(*(ProjectDir / TEXT("Config")), true);
			// Config paths are built from the project directory, so this has to be set before
			// Restart loads the config.
			FPaths::SetProjectDirForTesting(ProjectDir + TEXT("/"));
		}

		void TearDown() override
		{
			FObjectSystemTest::TearDown();
			// The files go last, after the base fixture has finished its own cleanup.
			std::filesystem::remove_all(RootDir);
		}

		void WriteDefaultGameIni(const FString& Text) const
		{
			// A fatal assertion needs a function returning void, and it leaves only this helper,
			// not the calling test.
			ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, *(ProjectDir / TEXT("Config/DefaultGame.ini"))));
		}

		/** A fresh config system and class default object, as a new run of the game would have. */
		static UPropTestSettings* Restart()
		{
			// The order matters: the old default object must go first, then the config is loaded,
			// and only then does GetMutableDefault create a new object that reads it. Settings
			// pointers obtained before this call must not be used afterwards.
			UE::CoreUObject::ShutdownObjectSystem();
			FConfigCacheIni::InitializeConfigSystem();
			return GetMutableDefault();
		}

		static UPropTestSettings* GetMutableDefault() { return UPropTestSettings::StaticClass()->GetDefaultObject<UPropTestSettings>(); }

		std::filesystem::path RootDir;
		FString ProjectDir;
	};

	const FString Service(TEXT("/Script/CoreUObjectTestModule.PropTestService"));
	const FString SaveService(TEXT("/Script/CoreUObjectTestModule.PropTestSaveService"));
}

TEST_F(ConfigPropertiesTest, TheClassDefaultObjectReadsItsSectionWithArraysMapsStructsAndSoftClasses)
{
	// The first section also sets MaxPlayers, to 1, so reading 16 proves that only the class's own
	// section is used. Lines starting with + add one element each to an array or one pair to a
	// map, while PlatformSpawns and Features give a whole container on one line.
	WriteDefaultGameIni(FString(TEXT("[/Script/Other.Settings]\nMaxPlayers=1\n\n")) + SettingsSection + TEXT("\n"
		"MaxPlayers=16\n"
		"Motd=\"Hello, friends\"\n"
		"DefaultPlatform=Linux\n"
		"SpawnPoint=(X=3,Y=4,Label=\"Start\")\n"
		"+Maps=/Game/Maps/Arena\n"
		"+Maps=/Game/Maps/Forest\n"
		"+Services=/Script/CoreUObjectTestModule.PropTestService\n"
		"+Services=/Script/CoreUObjectTestModule.PropTestSaveService\n"
		"PlatformSpawns=((Linux, (X=1,Y=2)),(EPropTestPlatform::Console, (X=5)))\n"
		"+ServiceOverrides=(/Script/CoreUObjectTestModule.PropTestService, /Script/CoreUObjectTestModule.PropTestSaveService)\n"
		"Features=(Climbing,Combat)\n"
		"NotConfig=99\n"));
	const UPropTestSettings* Settings = Restart();
	ASSERT_NE(Settings, nullptr);

	EXPECT_EQ(Settings->MaxPlayers, 16);
	EXPECT_EQ(Settings->Motd, FString(TEXT("Hello, friends")));
	EXPECT_EQ(Settings->DefaultPlatform, EPropTestPlatform::Linux);
	// Members are matched by name inside the parentheses, and the quotes around Label are not part
	// of its value.
	EXPECT_EQ(Settings->SpawnPoint.Y, 4);
	EXPECT_EQ(Settings->SpawnPoint.Label, FString(TEXT("Start")));
	EXPECT_EQ(Settings->Maps, (TArray<FString>{TEXT("/Game/Maps/Arena"), TEXT("/Game/Maps/Forest")}));
	ASSERT_EQ(Settings->Services.Num(), 2);
	EXPECT_EQ(Settings->Services[1].Get(), UPropTestSaveService::StaticClass());
	ASSERT_EQ(Settings->PlatformSpawns.Num(), 2);
	// The file writes this key with its enum name in front and the Linux key without; both forms
	// are read.
	EXPECT_EQ(Settings->PlatformSpawns.FindRef(EPropTestPlatform::Console).X, 5);
	ASSERT_EQ(Settings->ServiceOverrides.Num(), 1);
	// The map is searched with a key built from the class itself, so it must equal the key read
	// from a path.
	EXPECT_EQ(Settings->ServiceOverrides.FindRef(TSoftClassPtr<UPropTestService>(UPropTestService::StaticClass())).Get(), UPropTestSaveService::StaticClass());
	EXPECT_EQ(Settings->Features.Num(), 2);
	EXPECT_TRUE(Settings->Features.Contains(TEXT("Combat")));
	// The section does hold NotConfig=99, but the property is not a config property and keeps its
	// 0.
	EXPECT_EQ(Settings->NotConfig, 0);

	// An instance starts from the class default object's config values.
	EXPECT_EQ(NewObject<UPropTestSettings>()->MaxPlayers, 16);
}

TEST_F(ConfigPropertiesTest, ValuesThatDoNotReadAreSkippedAndKeepTheirDefaults)
{
	// Broken values of each kind stand beside good ones. A bad single value leaves the property at
	// its default, while a bad array element or map pair is dropped alone: Services and
	// ServiceOverrides have two lines each and end up with one entry.
	WriteDefaultGameIni(FString(SettingsSection) + TEXT("\n"
		"MaxPlayers=lots\n"
		"DefaultPlatform=Mac\n"
		"SpawnPoint=(X=3,Y=\n"
		"+Maps=/Game/Maps/Arena\n"
		"+Services=/Script/CoreUObjectTestModule.PropTestService\n"
		"+Services=not a path\n"
		"+ServiceOverrides=(/Script/CoreUObjectTestModule.PropTestService, /Script/CoreUObjectTestModule.PropTestSaveService)\n"
		"+ServiceOverrides=(broken\n"
		"Features=(Unclosed\n"));
	const UPropTestSettings* Settings = Restart();
	EXPECT_EQ(Settings->MaxPlayers, 4);
	EXPECT_EQ(Settings->DefaultPlatform, EPropTestPlatform::Windows);
	// X=3 is readable before the text breaks off, yet X stays 0, so a struct is taken whole or not
	// at all.
	EXPECT_EQ(Settings->SpawnPoint.X, 0);
	EXPECT_EQ(Settings->Maps.Num(), 1);
	EXPECT_EQ(Settings->Services.Num(), 1);
	EXPECT_EQ(Settings->ServiceOverrides.Num(), 1);
	// The missing bracket rejects the whole set, including the name that was already readable.
	EXPECT_EQ(Settings->Features.Num(), 0);
}

TEST_F(ConfigPropertiesTest, SaveConfigWritesTheSavedLayerThatTheNextRunReads)
{
	// These defaults differ from the values saved below, so the reload shows which layer wins.
	WriteDefaultGameIni(FString(SettingsSection) + TEXT("\nMaxPlayers=16\n+Maps=/Game/Maps/Arena\n"));
	UPropTestSettings* Settings = Restart();
	Settings->MaxPlayers = 32;
	// Written bare, the outer spaces could be trimmed and the semicolon taken for the start of a
	// comment. The round trip therefore depends on the value being quoted and its inner quotes
	// escaped.
	Settings->Motd = TEXT("  padded; \"quoted\"  ");
	Settings->DefaultPlatform = EPropTestPlatform::Console;
	Settings->SpawnPoint = {7, 8, TEXT("Saved")};
	Settings->Maps = {TEXT("/Game/Maps/Forest"), TEXT("/Game/Maps/Cave")};
	// The element type is the base service, but the pointer may name a derived class, and that
	// class must come back.
	Settings->Services = {TSoftClassPtr<UPropTestService>(UPropTestSaveService::StaticClass())};
	Settings->PlatformSpawns.Add(EPropTestPlatform::Linux, {1, 2, TEXT("l")});
	Settings->ServiceOverrides.Add(TSoftClassPtr<UPropTestService>(UPropTestService::StaticClass()), TSoftClassPtr<UPropTestService>(UPropTestSaveService::StaticClass()));
	Settings->Features = {TEXT("Climbing")};
	// This writes the generated Game.ini and leaves DefaultGame.ini as the layer below it.
	Settings->SaveConfig();
	EXPECT_TRUE(FPaths::FileExists(FPaths::GeneratedConfigDir() / TEXT("Game.ini")));

	const UPropTestSettings* Reloaded = Restart();
	EXPECT_EQ(Reloaded->MaxPlayers, 32);
	EXPECT_EQ(Reloaded->Motd, FString(TEXT("  padded; \"quoted\"  ")));
	EXPECT_EQ(Reloaded->DefaultPlatform, EPropTestPlatform::Console);
	EXPECT_EQ(Reloaded->SpawnPoint.Label, FString(TEXT("Saved")));
	// The saved array replaces the default one: the result is Forest and Cave, without the Arena
	// entry from DefaultGame.ini.
	EXPECT_EQ(Reloaded->Maps, (TArray<FString>{TEXT("/Game/Maps/Forest"), TEXT("/Game/Maps/Cave")}));
	ASSERT_EQ(Reloaded->Services.Num(), 1);
	// Compared as a path, which is the form in which a soft class is stored.
	EXPECT_EQ(Reloaded->Services[0].ToString(), SaveService);
	EXPECT_EQ(Reloaded->PlatformSpawns.FindRef(EPropTestPlatform::Linux).Y, 2);
	EXPECT_EQ(Reloaded->ServiceOverrides.Num(), 1);
	EXPECT_TRUE(Reloaded->Features.Contains(TEXT("Climbing")));
}

TEST_F(ConfigPropertiesTest, UpdateDefaultConfigFileRewritesOnlyTheClassSection)
{
	// This text opens the file with a comment and a foreign section, both of which the rewrite
	// must leave alone.
	const FString Other = TEXT("; kept comment\n[/Script/Other.Settings]\nValue=1\n\n");
	WriteDefaultGameIni(Other + SettingsSection + TEXT("\nMaxPlayers=16\n"));
	UPropTestSettings* Settings = Restart();
	EXPECT_EQ(Settings->GetDefaultConfigFilename(), FPaths::ProjectConfigDir() / TEXT("DefaultGame.ini"));
	Settings->MaxPlayers = 8;
	Settings->Maps = {TEXT("/Game/Maps/Arena"), TEXT("/Game/Maps/Forest")};
	Settings->PlatformSpawns.Add(EPropTestPlatform::Console, {5, 6, TEXT("c")});
	// Unlike SaveConfig, this changes the project's own DefaultGame.ini, where MaxPlayers=16
	// becomes 8.
	Settings->UpdateDefaultConfigFile();

	FString Written;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Written, *Settings->GetDefaultConfigFilename()));
	// The case-sensitive comparison shows that the text before the class section, comment
	// included, is kept letter for letter.
	EXPECT_TRUE(Written.StartsWith(Other, ESearchCase::CaseSensitive));
	EXPECT_TRUE(Written.Contains(TEXT("MaxPlayers=8")));

	const UPropTestSettings* Reloaded = Restart();
	EXPECT_EQ(Reloaded->MaxPlayers, 8);
	// Only two maps come back, so the array was written without duplicate entries.
	EXPECT_EQ(Reloaded->Maps.Num(), 2);
	EXPECT_EQ(Reloaded->PlatformSpawns.FindRef(EPropTestPlatform::Console).Label, FString(TEXT("c")));
	FString OtherValue;
	// Reading the value through the config system shows that the other section still parses and
	// was not merely kept as text.
	EXPECT_TRUE(GConfig->GetString(TEXT("/Script/Other.Settings"), TEXT("Value"), OtherValue, GGameIni));
	EXPECT_EQ(OtherValue, FString(TEXT("1")));
}
