/*
 * Checks two helpers: matching a target's tags against requirements, and reading the project
 * version from the Game ini. The tag test is a table of requirements and targets. The version
 * tests write an ini into a temporary project, point the engine's paths at it and restart the
 * config system, so the helper reads that file. TearDown then takes the config system off that
 * project and deletes it.
 */
#include "Helpers/HelpersFunctionLibrary.h"
#include "TalvenorGameplayTags.h"

#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
	FGameplayTagContainer Tags(std::initializer_list<FGameplayTag> List) { return FGameplayTagContainer::CreateFromArray(TArray<FGameplayTag>(List)); }

	// Parts left out stay empty, and an empty part rules nothing out, so a case names only the
	// conditions it is about.
	FGameplayTagRequirements Requirements(FGameplayTagContainer Require, FGameplayTagContainer Ignore = {}, FGameplayTagQuery Query = {})
	{
		FGameplayTagRequirements Result;
		Result.RequireTags = Require;
		Result.IgnoreTags = Ignore;
		Result.TagQuery = Query;
		return Result;
	}

	/** The Game ini of a project of its own on disk, read by a fresh config system. */
	class FAppVersionTest : public ::testing::Test
	{
	protected:
		void TearDown() override
		{
			// The path has to change before the config system restarts, or it would read the
			// temporary project again. The folder is deleted last, when the configuration no
			// longer comes from it.
			FPaths::SetProjectDirForTesting(FString());
			FConfigCacheIni::InitializeConfigSystem();
			std::filesystem::remove_all(ProjectDir);
		}

		void UseGameIni(const char* Text)
		{
			// The process id keeps test processes running at the same time out of each other's
			// folders. Tests within one process share the name, which works because TearDown
			// removes the folder after each.
			ProjectDir = std::filesystem::temp_directory_path() / ("AppVersionTest-" + std::to_string(getpid()));
			ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(Text), *FString((ProjectDir / "Config" / "DefaultGame.ini").string().c_str())));
			// Must come before the restart below, because that is when the ini under the project
			// directory is read.
			FPaths::SetProjectDirForTesting(FString(ProjectDir.string().c_str()));
			FConfigCacheIni::InitializeConfigSystem();
		}

		std::filesystem::path ProjectDir;
	};
}

TEST(HelpersFunctionLibrary, DoesTargetMeetTagRequirements)
{
	const FGameplayTag Player = TalvenorGameplayTags::Character_Player;
	const FGameplayTag Enemy = TalvenorGameplayTags::Character_Enemy;
	const FGameplayTag Carry = TalvenorGameplayTags::Character_State_Carry;
	// Character is the parent of the tags above. Registering a tag such as Character.Player also
	// registers its parents, so it can be requested by name.
	const FGameplayTag Character = FGameplayTag::RequestGameplayTag(FName(TEXT("Character")));
	// Required tags, ignored tags and the query must all pass. In the last case Carry satisfies
	// the query, but the required Player is missing, so the answer is false. One ignored tag is
	// enough to fail a target that has everything required.
	const struct
	{
		const char* Name;
		FGameplayTagRequirements Reqs;
		FGameplayTagContainer Target;
		bool bExpected;
	} Cases[] = {
		{"empty requirements, empty target", Requirements({}), {}, true},
		{"empty requirements, any target", Requirements({}), Tags({Player, Carry}), true},
		{"required tag present", Requirements(Tags({Player})), Tags({Player, Carry}), true},
		{"one required tag missing", Requirements(Tags({Player, Carry})), Tags({Player}), false},
		{"a parent tag is met by its child", Requirements(Tags({Character})), Tags({Enemy}), true},
		{"a child tag is not met by its parent", Requirements(Tags({Enemy})), Tags({Character}), false},
		{"ignored tag present", Requirements(Tags({Player}), Tags({Carry})), Tags({Player, Carry}), false},
		{"ignored tag absent", Requirements(Tags({Player}), Tags({Carry})), Tags({Player}), true},
		{"query matched", Requirements({}, {}, FGameplayTagQuery::MakeQuery_MatchAnyTags(Tags({Enemy, Carry}))), Tags({Carry}), true},
		{"query not matched", Requirements({}, {}, FGameplayTagQuery::MakeQuery_MatchAnyTags(Tags({Enemy, Carry}))), Tags({Player}), false},
		{"query matched but required tag missing", Requirements(Tags({Player}), {}, FGameplayTagQuery::MakeQuery_MatchTag(Carry)), Tags({Carry}), false},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(UHelpersFunctionLibrary::DoesTargetMeetTagRequirements(Case.Reqs, Case.Target), Case.bExpected) << Case.Name;
	}
}

TEST_F(FAppVersionTest, GetAppVersionReadsTheProjectSettingsAtEachCall)
{
	UseGameIni("[/Script/EngineSettings.GeneralProjectSettings]\nProjectName=Demo\nProjectVersion=1.4.2\n");
	EXPECT_EQ(UHelpersFunctionLibrary::GetAppVersion(), TEXT("1.4.2"));
	// Changes the loaded configuration only, not the file. Getting 1.5.0 shows that the first
	// answer was not cached.
	GConfig->SetString(TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectVersion"), TEXT("1.5.0"), GGameIni);
	EXPECT_EQ(UHelpersFunctionLibrary::GetAppVersion(), TEXT("1.5.0"));
}

TEST_F(FAppVersionTest, GetAppVersionIsEmptyWithoutTheKey)
{
	// The key is there, but in another section. An empty result instead of 9.9 shows that the
	// lookup is bound to the project settings section.
	UseGameIni("[/Script/EngineSettings.GeneralProjectSettings]\nProjectName=Demo\n[/Script/Other.Settings]\nProjectVersion=9.9\n");
	EXPECT_EQ(UHelpersFunctionLibrary::GetAppVersion(), FString());
}
