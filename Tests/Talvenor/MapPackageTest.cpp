/*
 * Takes a map with two chests through placing, saving and loading, and checks that the first save
 * gives each save component an identifier that later saves and loads keep. ChestGuids lists them
 * in actor order, so whole lists can be compared position by position. Each world is cleaned up
 * before the next one is loaded under the same object path.
 */
#include "SavingTestFixture.h"

#include "Content/ActorContentClass.h"
#include "Content/ContentClassBuilder.h"
#include "Content/ContentRegistry.h"
#include "Engine/Level.h"
#include "Engine/MapPackage.h"
#include "GameFramework/WorldSettings.h"

#include <string>
#include <vector>

namespace
{
	/** The identifiers of the map's saved-actor components, as text, in the order of the level's actors. */
	std::vector<std::string> ChestGuids(UWorld* Map)
	{
		std::vector<std::string> Guids;
		for (AActor* Actor : Map->PersistentLevel->Actors)
		{
			// Skips empty or destroyed entries, and actors without a save component, so the list
			// holds chests only.
			if (USaveActorComponent* Save = IsValid(Actor) ? Actor->FindComponentByClass<USaveActorComponent>() : nullptr)
			{
				Guids.push_back(TCHAR_TO_UTF8(*FSavingTest::GuidOf(Save).ToString()));
			}
		}
		return Guids;
	}
}

TEST_F(FSavingTest, AMapSavedByTheEditorLoadsWithTheIdentifiersItsSaveGave)
{
	// Registered before the map is loaded, since the map refers to its chests only by this class's
	// path.
	UClass* Chest = FActorContentClass(FContentClassBuilder(TEXT("/Game/Tests/BP_Chest"), AActor::StaticClass()).Build())
		.Component(TEXT("Save"), USaveActorComponent::StaticClass())
		.Register();
	ASSERT_NE(Chest, nullptr);
	ASSERT_TRUE(FMapContentBuilder(TEXT("/Game/Tests/ChestMap"))
		.WorldSetting(TEXT("KillZ"), TEXT("-200"))
		.Actor(TEXT("/Game/Tests/BP_Chest.BP_Chest_C"), FTransform(FVector(100, 0, 0)))
		.Actor(TEXT("/Game/Tests/BP_Chest.BP_Chest_C"), FTransform(FVector(200, 0, 0)))
		.Register());
	UWorld* Edited = LoadObject<UWorld>(nullptr, TEXT("/Game/Tests/ChestMap.ChestMap"));
	ASSERT_NE(Edited, nullptr);
	const std::string Zero = TCHAR_TO_UTF8(*FGuid().ToString());
	EXPECT_EQ(ChestGuids(Edited), std::vector<std::string>({Zero, Zero})) << "placed but never saved";

	const FString MapFile = FString(SavedDir.string().c_str()) + TEXT("/Content/Tests/ChestMap.umap");
	ASSERT_TRUE(UE::MapPackage::SaveMap(Edited, MapFile));
	// Read from the edited world rather than the file: saving also writes the new identifiers into
	// the live components.
	const std::vector<std::string> Saved = ChestGuids(Edited);
	ASSERT_EQ(Saved.size(), 2u);
	EXPECT_NE(Saved[0], Zero);
	EXPECT_NE(Saved[1], Zero);
	EXPECT_NE(Saved[0], Saved[1]);
	Edited->CleanupWorld();

	UWorld* Loaded = UE::MapPackage::LoadMap(MapFile, TEXT("/Game/Tests/ChestMap.ChestMap"));
	ASSERT_NE(Loaded, nullptr);
	EXPECT_EQ(ChestGuids(Loaded), Saved);
	EXPECT_EQ(Loaded->GetWorldSettings()->KillZ, -200.f) << "the world settings are saved with the map";
	ASSERT_TRUE(UE::MapPackage::SaveMap(Loaded, MapFile));
	EXPECT_EQ(ChestGuids(Loaded), Saved) << "saving again keeps the identifiers";

	// Spawned in play after the last save, so it gets no identifier and never reaches the file.
	// The load below therefore still finds just the two saved chests.
	AActor* Spawned = Loaded->SpawnActor<AActor>(Chest);
	EXPECT_FALSE(GuidOf(Spawned->FindComponentByClass<USaveActorComponent>()).IsValid());
	Loaded->CleanupWorld();

	UWorld* Again = UE::MapPackage::LoadMap(MapFile, TEXT("/Game/Tests/ChestMap.ChestMap"));
	ASSERT_NE(Again, nullptr);
	EXPECT_EQ(ChestGuids(Again), Saved) << "every load of the file gives the same identifiers";
	Again->CleanupWorld();

	// The registry is shared by the whole process, so the chest class and the map must not stay
	// behind for other tests.
	FContentRegistry::Get().Reset();
}
