/*
 * Checks the UGameplayStatics lookups that start from a context object: the game instance, players
 * by index, world time and actors by class. Each test uses the world of the shared fixture and
 * passes an actor in it as context. The first test also passes contexts without a world, which
 * must give null, zero or an empty array.
 */
#include "EngineTestFixture.h"
#include "EngineTestServices.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "TestCharacter.h"

TEST_F(FEngineTest, WorldContextQueriesNeedAnObjectInAWorld)
{
	// Time moves on first, so a zero from the contexts below means that no world was found, not
	// that the clock had not started.
	World->Tick(LEVELTICK_All, 0.5f);
	const UObject* Outside = NewObject<UTimerTarget>();
	for (const UObject* Context : {static_cast<const UObject*>(nullptr), Outside})
	{
		SCOPED_TRACE(Context ? "an object in no world" : "no object");
		EXPECT_EQ(UGameplayStatics::GetGameInstance(Context), nullptr);
		EXPECT_EQ(UGameplayStatics::GetPlayerController(Context, 0), nullptr);
		EXPECT_EQ(UGameplayStatics::GetPlayerPawn(Context, 0), nullptr);
		EXPECT_EQ(UGameplayStatics::GetGameMode(Context), nullptr);
		EXPECT_EQ(UGameplayStatics::GetTimeSeconds(Context), 0.0);
		EXPECT_EQ(UGameplayStatics::GetWorldDeltaSeconds(Context), 0.f);
		// The array starts with one null entry, so finding it empty shows that the call cleared
		// it.
		TArray<AActor*> Actors{nullptr};
		UGameplayStatics::GetAllActorsOfClass(Context, AActor::StaticClass(), Actors);
		EXPECT_TRUE(Actors.IsEmpty());
	}
	const AActor* Inside = Spawn(TEXT("A"));
	EXPECT_EQ(UGameplayStatics::GetGameInstance(Inside), GameInstance);
	EXPECT_EQ(UGameplayStatics::GetTimeSeconds(Inside), 0.5);
	EXPECT_EQ(UGameplayStatics::GetWorldDeltaSeconds(Inside), 0.5f);
}

TEST_F(FEngineTest, PlayersAreFoundByIndexInTheOrderTheirControllersWereMade)
{
	APlayerController* First = World->SpawnActor<APlayerController>();
	APlayerController* Second = World->SpawnActor<APlayerController>();
	ATestCharacter* Hero = Spawn<ATestCharacter>(TEXT("Hero"));
	Second->Possess(Hero);
	// Indices -1 and 2 lie just outside the two controllers. Index 0 has a controller but no pawn,
	// because only Second possesses one.
	const struct
	{
		int32 Index;
		APlayerController* Controller;
		APawn* Pawn;
	} Cases[] = {{-1, nullptr, nullptr}, {0, First, nullptr}, {1, Second, Hero}, {2, nullptr, nullptr}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Index);
		EXPECT_EQ(UGameplayStatics::GetPlayerController(Hero, Case.Index), Case.Controller);
		EXPECT_EQ(UGameplayStatics::GetPlayerPawn(Hero, Case.Index), Case.Pawn);
		EXPECT_EQ(UGameplayStatics::GetPlayerCharacter(Hero, Case.Index), Case.Pawn);
	}
	// Indices close up after a removal: Second moves from 1 to 0.
	First->Destroy();
	EXPECT_EQ(UGameplayStatics::GetPlayerController(Hero, 0), Second);
}

TEST_F(FEngineTest, AllActorsOfAClassComeInSpawnOrderWithoutTheDestroyed)
{
	ARecordingActor* A = Spawn(TEXT("A"));
	ARecordingActor* B = Spawn(TEXT("B"));
	ARecordingActor* C = Spawn(TEXT("C"));
	B->Destroy();
	TArray<AActor*> Actors;
	UGameplayStatics::GetAllActorsOfClass(A, ARecordingActor::StaticClass(), Actors);
	EXPECT_EQ(Actors, TArray<AActor*>({A, C}));
	// Actors still holds A and C here, so a null class must empty the array, not leave it as it
	// was.
	UGameplayStatics::GetAllActorsOfClass(A, nullptr, Actors);
	EXPECT_TRUE(Actors.IsEmpty());
}
