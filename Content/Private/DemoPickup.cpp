// The demo's pickups: one actor class per item, implementing the pickup interface, with a trigger the hero touches.
#include "DemoPickup.h"

#include "Components/CapsuleComponent.h"
#include "Content/ActorContentClass.h"
#include "Content/ContentRegistry.h"
#include "DemoInventory.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "Interfaces/PickupItem.h"

namespace
{
	/** What the enemy drops, in the order it falls. */
	const TCHAR* const GLoot[] = {TEXT("DA_Sword"), TEXT("DA_Shield"), TEXT("DA_Potion"), TEXT("DA_Potion"), TEXT("DA_Potion")};

	// "DA_Sword" becomes "/Game/Items/BP_Pickup_DA_Sword.BP_Pickup_DA_Sword_C". The factories, the
	// loot's class loading and the lookup in ItemOf all go through this one function, so their
	// paths agree. BuildPickup formats the package half itself and must keep the same pattern.
	FString PickupClassPath(const FString& ItemName)
	{
		return FString::Printf(TEXT("/Game/Items/BP_Pickup_%s.BP_Pickup_%s_C"), *ItemName, *ItemName);
	}

	UClass* BuildPickup(const FString& ItemName)
	{
		UClass* Pickup = FContentClassBuilder(*FString::Printf(TEXT("/Game/Items/BP_Pickup_%s"), *ItemName), AActor::StaticClass())
			.Implements(UPickupItem::StaticClass())
			.Override(TEXT("GetType"), [](AActor*) { return EPickupItemType::Use; })
			.Build();
		return FActorContentClass(Pickup)
			.Component(TEXT("Trigger"), UCapsuleComponent::StaticClass(), [](UCapsuleComponent* Trigger)
			{
				// Wide enough to reach whoever stands at the spot; it only overlaps.
				Trigger->InitCapsuleSize(150.f, 150.f);
				Trigger->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
				Trigger->SetCollisionResponseToAllChannels(ECR_Overlap);
				Trigger->SetGenerateOverlapEvents(true);
			})
			.Build();
	}

	const TCHAR* const GPickupItems[] = {TEXT("DA_Sword"), TEXT("DA_Shield"), TEXT("DA_Potion")};

	/** The item a pickup class carries, by the name of its class. */
	UItemData* ItemOf(const AActor* Pickup)
	{
		for (const TCHAR* ItemName : GPickupItems)
		{
			// Compares the whole class path, so a class derived from a pickup class, having a path
			// of its own, matches no item here and yields null.
			if (Pickup->GetClass()->GetPathName() == PickupClassPath(ItemName))
			{
				return DemoInventory::LoadItem(ItemName);
			}
		}
		return nullptr;
	}

	struct FDemoPickupAssets
	{
		FDemoPickupAssets()
		{
			for (const TCHAR* ItemName : GPickupItems)
			{
				// The name is captured as an FString of its own because the factory outlives this
				// loop. An item missing from GPickupItems gets neither a factory nor a match in
				// ItemOf.
				FContentRegistry::Get().RegisterFactory(FSoftObjectPath(PickupClassPath(ItemName)), [Name = FString(ItemName)]() -> UObject* { return BuildPickup(Name); });
			}
		}
	};

	const FDemoPickupAssets GDemoPickupAssets;
}

namespace DemoPickup
{
	void DropLoot(UWorld* World, const FVector& Location)
	{
		if (!World)
		{
			return;
		}
		for (const TCHAR* ItemName : GLoot)
		{
			if (UClass* PickupClass = LoadClass<AActor>(nullptr, *PickupClassPath(ItemName)))
			{
				World->SpawnActor<AActor>(PickupClass, Location, FRotator::ZeroRotator);
			}
		}
	}

	void TryPickUp(ACharacter* Hero, AActor* Touched)
	{
		// The order matters: the generated Execute_ call asserts on an object that doesn't
		// implement the interface, so that test has to come first.
		if (!IsValid(Touched) || !Touched->GetClass()->ImplementsInterface(UPickupItem::StaticClass())
			|| IPickupItem::Execute_GetType(Touched) != EPickupItemType::Use)
		{
			return;
		}
		// The actor goes only once the backpack reports that it took the item; otherwise it stays
		// in the level and can be touched again.
		if (DemoInventory::TakeIntoBackpack(Hero, ItemOf(Touched)))
		{
			Touched->Destroy();
		}
	}
}
