/*
 * Checks the static getters that find the running game instance and the first player's controller
 * from a context object. Every test calls Start first, since TearDown relies on the game instance
 * and world it stores. Logging in is a separate step, so the time before a player exists can be
 * tested too. The class passed to a getter does not filter what it returns.
 */
#include "Content/ContentClassBuilder.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "Framework/BaseGameInstance.h"
#include "Framework/PlayerControllerBase.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** A standalone game of the given game instance class, its first player not yet logged in. */
	class FFrameworkGettersTest : public ::testing::Test
	{
	protected:
		void TearDown() override
		{
			// The world is reached through the game instance but cleaned up separately, before the
			// object system is shut down.
			GameInstance->Shutdown();
			World->CleanupWorld();
			UE::CoreUObject::ShutdownObjectSystem();
		}

		void Start(UClass* GameInstanceClass)
		{
			GameInstance = NewObject<UGameInstance>(GetTransientPackage(), GameInstanceClass);
			// Sets up the instance's world, so GetWorld is asked only afterwards.
			GameInstance->InitializeStandalone();
			World = GameInstance->GetWorld();
			ASSERT_TRUE(World->SetGameMode(FURL()));
		}

		APlayerController* LogInFirstPlayer()
		{
			// The message is not passed on; a failed login shows as a null controller, which the
			// test asserts against.
			FString Error;
			return World->SpawnPlayActor(GameInstance->GetFirstGamePlayer(), Error);
		}

		UGameInstance* GameInstance = nullptr;
		UWorld* World = nullptr;
	};
}

TEST_F(FFrameworkGettersTest, TheGameInstanceGettersFindABaseGameInstanceWhateverClassIsAskedFor)
{
	Start(FContentClassBuilder(TEXT("/Game/Framework/BP_GameInstance"), UBaseGameInstance::StaticClass()).Build());
	// A sibling class: the running instance is not of this class, and asking for it must still
	// return that instance.
	UClass* Unrelated = FContentClassBuilder(TEXT("/Game/Framework/BP_OtherGameInstance"), UBaseGameInstance::StaticClass()).Build();
	const AActor* Actor = World->SpawnActor<AActor>();
	EXPECT_EQ(UBaseGameInstance::GetBaseGameInstance(World), GameInstance);
	EXPECT_EQ(UBaseGameInstance::GetBaseGameInstance(Actor), GameInstance);
	EXPECT_EQ(UBaseGameInstance::GetGameInstanceByClass(Actor, Unrelated), GameInstance);
	EXPECT_EQ(UBaseGameInstance::GetGameInstanceByClass(Actor, nullptr), GameInstance);

	// A plain object in the transient package belongs to no world, so it leads to no game
	// instance.
	const UObject* NoWorld = NewObject<UObject>(GetTransientPackage());
	// The cast gives both list elements the same type; a bare nullptr would keep the loop's list
	// from being deduced.
	for (const UObject* Context : {static_cast<const UObject*>(nullptr), NoWorld})
	{
		EXPECT_EQ(UBaseGameInstance::GetBaseGameInstance(Context), nullptr);
		EXPECT_EQ(UBaseGameInstance::GetGameInstanceByClass(Context, UBaseGameInstance::StaticClass()), nullptr);
	}
}

TEST_F(FFrameworkGettersTest, TheGameInstanceGettersGiveNullForAGameInstanceOfAnotherClass)
{
	// This is the parent class of UBaseGameInstance, so the instance exists but cannot be returned
	// as one.
	Start(UGameInstance::StaticClass());
	EXPECT_EQ(UBaseGameInstance::GetBaseGameInstance(World), nullptr);
	EXPECT_EQ(UBaseGameInstance::GetGameInstanceByClass(World, UBaseGameInstance::StaticClass()), nullptr);
}

TEST_F(FFrameworkGettersTest, GetPlayerControllerByClassGivesTheFirstPlayersControllerOfAnyClass)
{
	Start(UBaseGameInstance::StaticClass());
	// The world and game mode are there, but no player has logged in yet, so there is no
	// controller to find.
	EXPECT_EQ(APlayerControllerBase::GetPlayerControllerByClass(World, APlayerControllerBase::StaticClass()), nullptr) << "no player yet";

	APlayerController* First = LogInFirstPlayer();
	ASSERT_NE(First, nullptr);
	// Makes sure that the first player's controller is not of the class asked for below; otherwise
	// the check would prove nothing.
	ASSERT_FALSE(First->IsA<APlayerControllerBase>());
	// This one has the requested class but belongs to no player. Getting First in spite of it
	// shows that the first player counts, not the class.
	World->SpawnActor<APlayerControllerBase>();
	EXPECT_EQ(APlayerControllerBase::GetPlayerControllerByClass(World, APlayerControllerBase::StaticClass()), First);
	EXPECT_EQ(APlayerControllerBase::GetPlayerControllerByClass(First, nullptr), First);
	EXPECT_EQ(APlayerControllerBase::GetPlayerControllerByClass(nullptr, APlayerController::StaticClass()), nullptr);
	EXPECT_EQ(APlayerControllerBase::GetPlayerControllerByClass(NewObject<UObject>(GetTransientPackage()), APlayerController::StaticClass()), nullptr);
}
