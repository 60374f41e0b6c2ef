/*
 * Tests the lifetime of subsystems owned by game instances and local players: creation order,
 * lookup, refusal and shutdown. The test subsystems write to the event log, and Restart swaps the
 * fixture's game instance for another class, so that the log then holds just what the new instance
 * did.
 */
#include "EngineTestFixture.h"
#include "EngineTestServices.h"
#include "Engine/LocalPlayer.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace
{
	/** The fixture's game instance is replaced by one of the class under test. */
	class FSubsystemTest : public FEngineTest
	{
	protected:
		void Restart(UClass* GameInstanceClass)
		{
			GameInstance->Shutdown();
			World->CleanupWorld();
			// Emptied between the old instance's shutdown and the new start, or the Deinitialize
			// lines would mix with the lines the tests compare.
			EngineTestEvents::Take();
			StartGameInstance(GameInstanceClass);
		}
	};
}

TEST_F(FSubsystemTest, InitCreatesOneOfEachDependenciesFirstAndShutdownGoesInReverse)
{
	Restart(UTestGameInstance::StaticClass());
	// Late comes first because Early asks for it while initialising and records its own line
	// afterwards.
	EXPECT_THAT(Events(), ElementsAre("Late Initialize", "Early Initialize", "Player Initialize"));

	UEarlyTestSubsystem* Early = GameInstance->GetSubsystem<UEarlyTestSubsystem>();
	ASSERT_NE(Early, nullptr);
	EXPECT_EQ(Early->Dependency, GameInstance->GetSubsystem<ULateTestSubsystem>()) << "the dependency is the collection's instance";
	EXPECT_EQ(UGameInstance::GetSubsystem<UEarlyTestSubsystem>(GameInstance), Early);
	EXPECT_EQ(GameInstance->GetSubsystemBase(UEarlyTestSubsystem::StaticClass()), Early);
	EXPECT_EQ(GameInstance->GetSubsystem<UGameInstanceSubsystem>(), GameInstance->GetSubsystem<ULateTestSubsystem>()) << "a base class finds the first made";
	EXPECT_EQ(Early->GetGameInstance(), GameInstance);
	EXPECT_EQ(Early->GetWorld(), World);

	GameInstance->Shutdown();
	// The exact reverse of the start, so Early can still use its dependency while it shuts down.
	EXPECT_THAT(Events(), ElementsAre("Player Deinitialize", "Early Deinitialize", "Late Deinitialize"));
	EXPECT_EQ(GameInstance->GetSubsystem<UEarlyTestSubsystem>(), nullptr);
	EXPECT_EQ(GameInstance->GetFirstGamePlayer(), nullptr);
}

TEST_F(FSubsystemTest, ASubsystemCanDeclineItsOuter)
{
	// The fixture's own game instance is not a UTestGameInstance, so the subsystem declines it.
	EXPECT_EQ(GameInstance->GetSubsystem<UPickyTestSubsystem>(), nullptr);
	Restart(UTestGameInstance::StaticClass());
	EXPECT_NE(GameInstance->GetSubsystem<UPickyTestSubsystem>(), nullptr);
	EXPECT_EQ(UGameInstance::GetSubsystem<UPickyTestSubsystem>(nullptr), nullptr);
}

TEST_F(FSubsystemTest, LocalPlayersHaveTheirOwnSubsystems)
{
	ULocalPlayer* First = GameInstance->GetFirstGamePlayer();
	FString Error;
	ULocalPlayer* Second = GameInstance->CreateLocalPlayer(1, Error, false);
	ASSERT_NE(Second, nullptr);
	// Just one line, from the second player; the first already had its subsystem.
	EXPECT_THAT(Events(), ElementsAre("Player Initialize"));
	UPlayerTestSubsystem* FirstSubsystem = ULocalPlayer::GetSubsystem<UPlayerTestSubsystem>(First);
	ASSERT_NE(FirstSubsystem, nullptr);
	EXPECT_NE(FirstSubsystem, Second->GetSubsystem<UPlayerTestSubsystem>());
	EXPECT_EQ(FirstSubsystem->GetLocalPlayer(), First);
	EXPECT_EQ(GameInstance->GetLocalPlayers(), TArray<ULocalPlayer*>({First, Second}));

	// Id 1 is taken, so no player is made and the error text says why.
	EXPECT_EQ(GameInstance->CreateLocalPlayer(1, Error, false), nullptr);
	EXPECT_FALSE(Error.IsEmpty());
	EXPECT_TRUE(GameInstance->RemoveLocalPlayer(Second));
	// Removing a player twice fails the second time and must not deinitialise its subsystems
	// again, hence the single line below.
	EXPECT_FALSE(GameInstance->RemoveLocalPlayer(Second));
	EXPECT_THAT(Events(), ElementsAre("Player Deinitialize"));
}
