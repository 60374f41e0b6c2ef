/*
 * Tests that gameplay tags listed in a project's ini reach the tag manager. The fixture writes the
 * ini text into a temporary project and restarts the config system on it. A test then either
 * rebuilds the tag tree of the current manager or shuts the object system down, so that the next
 * tag request meets a new manager. LoadIni has to come before either step, because the tags are
 * read from the config at that moment.
 */
#include "GameplayTagsManager.h"
#include "GameplayTagsTestTags.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
	/** A project of its own whose Config/DefaultGameplayTags.ini holds the given text. */
	class GameplayTagsConfig : public testing::Test
	{
	protected:
		// The directory carries the running test's name, so two tests do not share one, and it is
		// deleted first so that files of an earlier run cannot leak in. The project paths are set
		// before the config system starts, since that is where it looks for the ini.
		void LoadIni(const TCHAR* IniText)
		{
			const std::filesystem::path Root = std::filesystem::temp_directory_path() / ("GameplayTagsConfig_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
			std::filesystem::remove_all(Root);
			std::filesystem::create_directories(Root / "Config");
			const FString ProjectDir(UTF8_TO_TCHAR(Root.string().c_str()));
			ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(IniText), *FPaths::Combine(ProjectDir, TEXT("Config"), TEXT("DefaultGameplayTags.ini"))));
			FPaths::SetProjectDirForTesting(ProjectDir);
			FPaths::SetProjectSavedDirForTesting(FPaths::Combine(ProjectDir, TEXT("Saved")));
			FConfigCacheIni::InitializeConfigSystem();
		}
	};
}

TEST_F(GameplayTagsConfig, LoadsListedTagsAndSkipsMalformedEntries)
{
	// Config.Loaded.Third stands after five bad entries, so a loader that gave up at the first bad
	// one would miss it.
	LoadIni(TEXT(
		"[/Script/GameplayTags.GameplayTagsSettings]\n"
		"+GameplayTagList=(Tag=\"Config.Loaded.First\",DevComment=\"first\")\n"
		"+GameplayTagList=(Tag=\"Config.Loaded.Second\")\n"
		"+GameplayTagList=(Tag=\"Config..DoubleDot\",DevComment=\"malformed name\")\n"
		"+GameplayTagList=(Tag=\"Config.With Space\")\n"
		"+GameplayTagList=(DevComment=\"no tag at all\")\n"
		"+GameplayTagList=not a row\n"
		"+GameplayTagList=(Tag=\"Config.Unclosed\"\n"
		"+GameplayTagList=(Tag=\"Config.Loaded.Third\",DevComment=\"after the bad ones\")\n"
		"[/Script/Other.Settings]\n"
		"+GameplayTagList=(Tag=\"Config.WrongSection\")\n"));
	UGameplayTagsManager::Get().ConstructGameplayTagTree();

	EXPECT_TRUE(Tag(TEXT("Config.Loaded.First")).IsValid());
	EXPECT_TRUE(Tag(TEXT("Config.Loaded.Second")).IsValid());
	EXPECT_TRUE(Tag(TEXT("Config.Loaded.Third")).IsValid());
	EXPECT_TRUE(Tags({TEXT("Config.Loaded.Third")}).HasTag(Tag(TEXT("Config.Loaded"))));
	EXPECT_FALSE(Tag(TEXT("Config..DoubleDot")).IsValid());
	// The repaired spelling must not be registered in place of the malformed name.
	EXPECT_FALSE(Tag(TEXT("Config.DoubleDot")).IsValid());
	EXPECT_FALSE(Tag(TEXT("Config.With Space")).IsValid());
	EXPECT_FALSE(Tag(TEXT("Config.Unclosed")).IsValid());
	EXPECT_FALSE(Tag(TEXT("Config.WrongSection")).IsValid());
	EXPECT_TRUE(TAG_Test_Weapon_Bow.GetTag().IsValid()) << "config tags come on top of native tags";

	FGameplayTagContainer Dictionary;
	UGameplayTagsManager::Get().RequestAllGameplayTags(Dictionary, /*OnlyIncludeDictionaryTags*/ true);
	const TArray<FGameplayTag>& Ordered = Dictionary.GetGameplayTagArray();
	// Both tags were found valid above, so this compares real positions: ini order is kept.
	EXPECT_LT(Ordered.Find(Tag(TEXT("Config.Loaded.First"))), Ordered.Find(Tag(TEXT("Config.Loaded.Third"))));
}

TEST_F(GameplayTagsConfig, ANewManagerReadsTheCurrentConfigItself)
{
	LoadIni(TEXT(
		"[/Script/GameplayTags.GameplayTagsSettings]\n"
		"+GameplayTagList=(Tag=\"Config.Rebuilt\")\n"));
	// Unlike the test above, nothing calls ConstructGameplayTagTree here; the request after the
	// shutdown has to be enough.
	UE::CoreUObject::ShutdownObjectSystem();
	EXPECT_TRUE(Tag(TEXT("Config.Rebuilt")).IsValid());
	EXPECT_TRUE(Tag(TEXT("Test.Weapon.Bow")).IsValid());

	// An ini without the tag section must make the config tag vanish while the native tag stays.
	LoadIni(TEXT("[/Script/Other.Settings]\nKey=Value\n"));
	UE::CoreUObject::ShutdownObjectSystem();
	EXPECT_FALSE(Tag(TEXT("Config.Rebuilt")).IsValid());
	EXPECT_TRUE(Tag(TEXT("Test.Weapon.Bow")).IsValid());
}
