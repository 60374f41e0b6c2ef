#pragma once

#include "CoreMinimal.h"
#include "Components/SaveActorComponent.h"
#include "Containers/Ticker.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Misc/Paths.h"
#include "Saving/SaveGameMain.h"
#include "Saving/SaveSystemService.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

/** A game instance with its world and services, and a Saved/ directory of the test's own. */
class FSavingTest : public ::testing::Test
{
public:
	static FGuid& GuidOf(USaveActorComponent* Component)
	{
		return *FindFProperty<FStructProperty>(USaveActorComponent::StaticClass(), TEXT("Guid"))->ContainerPtrToValuePtr<FGuid>(Component);
	}

protected:
	void SetUp() override
	{
		const std::string Name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
		SavedDir = std::filesystem::temp_directory_path() / ("SavingTest-" + std::to_string(getpid()) + "-" + Name);
		FPaths::SetProjectSavedDirForTesting(FString(SavedDir.string().c_str()) + TEXT("/"));
		GameInstance = NewObject<UGameInstance>(GetTransientPackage());
		GameInstance->InitializeStandalone(FName(TEXT("SavingTestWorld")));
		World = GameInstance->GetWorld();
	}

	void TearDown() override
	{
		// Async saves still queued would outlive the objects they report to.
		FTSTicker::GetCoreTicker().Tick(0.f);
		World->CleanupWorld();
		UE::CoreUObject::ShutdownObjectSystem();
		FPaths::SetProjectSavedDirForTesting(FString());
		std::filesystem::remove_all(SavedDir);
	}

	/** A save made current on the world's save service. */
	USaveGameMain* MakeCurrentSave()
	{
		USaveGameMain* Save = NewObject<USaveGameMain>(GetTransientPackage());
		GetSaveSystemService(World)->CurrentSave = Save;
		return Save;
	}

	/** A saved-actor component on a fresh actor with the given identifier; it begins play if the world has. */
	USaveActorComponent* SpawnSavedActor(const FGuid& Guid = FGuid())
	{
		AActor* Actor = World->SpawnActor<AActor>();
		USaveActorComponent* Component = NewObject<USaveActorComponent>(Actor);
		SetGuid(Component, Guid);
		Actor->AddInstanceComponent(Component);
		Component->RegisterComponent();
		return Component;
	}

	static void SetGuid(USaveActorComponent* Component, const FGuid& Guid) { GuidOf(Component) = Guid; }

	std::filesystem::path SaveGamesDir() const { return SavedDir / "SaveGames"; }

	std::filesystem::path SavedDir;
	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
};
