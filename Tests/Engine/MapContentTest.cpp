/*
 * Checks how a map registered through FMapContentBuilder becomes a world when LoadObject asks for
 * its path. The first test registers a good map, compares the loaded actors with what was
 * registered, and shows that the loaded world is shared until CleanupWorld. The second registers
 * maps whose property text does not fit, which fail only at load, and then two maps that Register
 * itself refuses.
 */
#include "Components/StaticMeshComponent.h"
#include "Content/ActorContentClass.h"
#include "Engine/Level.h"
#include "Engine/StaticMeshActor.h"
#include "EngineTestFixture.h"
#include "EngineUtils.h"
#include "GameFramework/PlayerStart.h"
#include "GameFramework/WorldSettings.h"
#include "Misc/Paths.h"

TEST_F(FEngineTest, AMapLoadsAsAFreshWorldWithItsActorsPlacedAndNotPlaying)
{
	ASSERT_TRUE(FMapContentBuilder(TEXT("/Game/Maps/Arena"))
		.WorldSetting(TEXT("KillZ"), TEXT("-500"))
		.Actor(AStaticMeshActor::StaticClass(), FTransform(FVector(0.0, 0.0, -50.0)), {{TEXT("StaticMeshComponent.BoxExtent"), TEXT("(X=1000,Y=1000,Z=50)")}})
		.Actor(APlayerStart::StaticClass(), FTransform(FRotator(0.0, 90.0, 0.0), FVector(0.0, 0.0, 100.0)), {{TEXT("PlayerStartTag"), TEXT("North")}})
		.Register());

	UWorld* Arena = LoadObject<UWorld>(nullptr, TEXT("/Game/Maps/Arena.Arena"));
	ASSERT_NE(Arena, nullptr);
	EXPECT_EQ(Utf8(Arena->GetPathName()), "/Game/Maps/Arena.Arena");
	EXPECT_FALSE(Arena->HasBegunPlay());
	EXPECT_EQ(Arena->GetWorldSettings()->KillZ, -500.f);
	TArray<AActor*> Placed;
	for (AActor* Actor : TActorRange<AActor>(Arena))
	{
		Placed.Add(Actor);
	}
	// Two actors were registered. The third is the world settings actor, which the range gives
	// first; the others follow in the order they were added.
	ASSERT_EQ(Placed.Num(), 3);
	EXPECT_EQ(Placed[0], Arena->GetWorldSettings());
	const AStaticMeshActor* Ground = Cast<AStaticMeshActor>(Placed[1]);
	ASSERT_NE(Ground, nullptr);
	EXPECT_EQ(Ground->GetStaticMeshComponent()->BoxExtent, FVector(1000.0, 1000.0, 50.0));
	// Loading already initialises the actors, although the world has not begun play.
	EXPECT_TRUE(Ground->IsActorInitialized());
	const APlayerStart* Start = Cast<APlayerStart>(Placed[2]);
	ASSERT_NE(Start, nullptr);
	EXPECT_EQ(Start->PlayerStartTag, FName(TEXT("North")));
	EXPECT_EQ(Start->GetActorLocation(), FVector(0.0, 0.0, 100.0));

	EXPECT_EQ(LoadObject<UWorld>(nullptr, TEXT("/Game/Maps/Arena.Arena")), Arena) << "a live map is not built again";
	Arena->CleanupWorld();
	// CleanupWorld ends the sharing, so the same path must now give a different object.
	UWorld* Reloaded = LoadObject<UWorld>(nullptr, TEXT("/Game/Maps/Arena.Arena"));
	EXPECT_NE(Reloaded, nullptr);
	EXPECT_NE(Reloaded, Arena);
	Reloaded->CleanupWorld();
}

TEST_F(FEngineTest, AMapWithAValueThatDoesNotFitFailsToLoad)
{
	const struct
	{
		const char* What;
		const TCHAR* Property;
		const TCHAR* Value;
	} Cases[] = {
		{"an unknown property", TEXT("Missing"), TEXT("1")},
		{"an unknown property of a sub-object", TEXT("StaticMeshComponent.Missing"), TEXT("1")},
		{"a path through something that is not an object", TEXT("Tags.Length"), TEXT("1")},
		{"a value of another type", TEXT("StaticMeshComponent.BoxExtent"), TEXT("wide")},
		{"a value with text left over", TEXT("StaticMeshComponent.BoxExtent"), TEXT("(X=1,Y=1,Z=1) extra")},
	};
	int32 Index = 0;
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// Each case needs its own package. With index 0 the path loaded below is
		// "/Game/Maps/Broken0.Broken0", because the asset is named after the last part of its
		// package.
		const FString Package = FString::Printf(TEXT("/Game/Maps/Broken%d"), Index++);
		// Register accepts the bad value, so the null result below comes from loading.
		ASSERT_TRUE(FMapContentBuilder(*Package).Actor(AStaticMeshActor::StaticClass(), FTransform::Identity, {{Case.Property, Case.Value}}).Register());
		EXPECT_EQ(LoadObject<UWorld>(nullptr, *(Package + TEXT(".") + FPaths::GetBaseFilename(Package))), nullptr);
	}
	EXPECT_FALSE(FMapContentBuilder(TEXT("/Game/Maps/Bad.Name")).Register());
	// One class that is not an actor makes Register refuse the whole map, even beside a plain
	// AActor.
	EXPECT_FALSE(FMapContentBuilder(TEXT("/Game/Maps/NotAnActor")).Actor(AActor::StaticClass(), FTransform::Identity).Actor(UClass::StaticClass(), FTransform::Identity).Register());
}
