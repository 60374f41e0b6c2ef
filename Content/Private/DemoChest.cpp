/*
 * Defines the chest's content class and lets a hero open one within reach. A static object
 * registers the class's factory under its asset path at start-up, and TryOpen loads the class by
 * that same path to find chests in the hero's world. Opening pays coins into the current save,
 * removes the chest and saves a checkpoint.
 */
#include "DemoChest.h"

#include "Components/BoxComponent.h"
#include "Components/SaveActorComponent.h"
#include "Content/ActorContentClass.h"
#include "Content/ContentRegistry.h"
#include "DemoSaving.h"
#include "DemoStory.h"
#include "EngineUtils.h"
#include "GameFramework/Character.h"
#include "Saving/SaveGameMain.h"
#include "Saving/SaveSystemService.h"

namespace
{
	constexpr int32 ChestCoins = 25;
	constexpr double ChestReach = 250.0;

	UClass* LoadChestClass()
	{
		return LoadClass<AActor>(nullptr, TEXT("/Game/Level/BP_Chest.BP_Chest_C"));
	}

	UClass* BuildChest()
	{
		return FActorContentClass(FContentClassBuilder(TEXT("/Game/Level/BP_Chest"), AActor::StaticClass()).Build())
			.Component(TEXT("Body"), UBoxComponent::StaticClass(), [](UBoxComponent* Body)
			{
				// Stood next to, never walked into.
				Body->InitBoxExtent(FVector(40, 60, 40));
				Body->SetCollisionEnabled(ECollisionEnabled::NoCollision);
			})
			.Component(TEXT("Save"), USaveActorComponent::StaticClass())
			.Build();
	}

	struct FDemoChestAsset
	{
		FDemoChestAsset()
		{
			FContentRegistry::Get().RegisterFactory(FSoftObjectPath(TEXT("/Game/Level/BP_Chest.BP_Chest_C")), &BuildChest);
		}
	};

	const FDemoChestAsset GDemoChestAsset;
}

namespace DemoChest
{
	bool TryOpen(ACharacter* Hero)
	{
		UClass* ChestClass = LoadChestClass();
		USaveSystemService* Service = GetSaveSystemService(Hero);
		// Checked before anything changes, so without a current save no chest is used up.
		if (!ChestClass || !Service || !IsValid(Service->CurrentSave))
		{
			return false;
		}
		for (TActorIterator<AActor> It(Hero->GetWorld(), ChestClass); It; ++It)
		{
			AActor* Chest = *It;
			// A distance of exactly 250 still counts. The first chest found in reach is opened,
			// not the nearest.
			if (!IsValid(Chest) || FVector::Dist(Chest->GetActorLocation(), Hero->GetActorLocation()) > ChestReach)
			{
				continue;
			}
			Service->CurrentSave->Coins += ChestCoins;
			// Records the total after the payment, while the chest still exists to give its class
			// name.
			DemoStory::Record({EDemoStoryEvent::ChestOpened, Chest->GetClass()->GetName(), FString(), double(Service->CurrentSave->Coins)});
			// The component must note the destruction before Destroy, and the checkpoint comes
			// last so that it follows both the coins and the removal.
			Chest->FindComponentByClass<USaveActorComponent>()->SaveToDestroyed();
			Chest->Destroy();
			DemoSaving::SaveCheckpoint(Hero, TEXT("Chest"));
			return true;
		}
		return false;
	}
}
