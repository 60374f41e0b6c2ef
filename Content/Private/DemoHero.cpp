// The demo's hero: a character with health that takes fall damage, moved by the move action, with a sword, a
#include "ClimbingComponent.h"
#include "CombatComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/HealthComponent.h"
#include "Content/ActorContentClass.h"
#include "Content/ContentRegistry.h"
#include "Content/PropertyValue.h"
#include "DemoAssetPaths.h"
#include "DemoBindings.h"
#include "DemoClimbing.h"
#include "DemoCombat.h"
#include "DemoInventory.h"
#include "DemoPickup.h"
#include "DemoStory.h"
#include "EnhancedInputComponent.h"
#include "EquipmentComponentBase.h"
#include "GameFramework/Character.h"
#include "InputAction.h"
#include "InputActionValue.h"
#include "InventoryComponentBase.h"
#include "Weapon.h"
#include "WeaponSlot.h"

// backpack it fills from the pickups it touches and a hand slot it equips from the backpack.

namespace
{
	void BindMoveInput(ACharacter* Hero)
	{
		UEnhancedInputComponent* Input = Cast<UEnhancedInputComponent>(Hero->InputComponent);
		const UInputAction* Move = LoadObject<UInputAction>(nullptr, DEMO_PATH_IA_MOVE);
		if (!Input || !Move)
		{
			return;
		}
		Input->BindActionValueLambda(Move, ETriggerEvent::Triggered, [Hero](const FInputActionValue& Value)
		{
			if (DemoClimbing::HandlesHeroMovement(Hero))
			{
				return;
			}
			const FVector2D Axis = Value.Get<FVector2D>();
			Hero->AddMovementInput(Hero->GetActorForwardVector(), static_cast<float>(Axis.Y));
			Hero->AddMovementInput(Hero->GetActorRightVector(), static_cast<float>(Axis.X));
		});
	}

	void BindHealthEvents(ACharacter* Hero)
	{
		UHealthComponent* Health = Hero->FindComponentByClass<UHealthComponent>();
		if (!Health)
		{
			return;
		}
		BindContentFunction(Health->OnDamaged, Hero, TEXT("OnHeroDamaged"));
		BindContentFunction(Health->OnHealthChanged, Hero, TEXT("OnHeroHealthChanged"));
	}

	/** The equip key puts the first weapon of the backpack into the hand. */
	void BindEquipInput(ACharacter* Hero)
	{
		UEnhancedInputComponent* Input = Cast<UEnhancedInputComponent>(Hero->InputComponent);
		const UInputAction* Equip = LoadObject<UInputAction>(nullptr, DEMO_PATH_IA_EQUIP);
		if (Input && Equip)
		{
			Input->BindActionValueLambda(Equip, ETriggerEvent::Started, [Hero](const FInputActionValue&) { DemoInventory::EquipFromBackpack(Hero); });
		}
	}

	UClass* BuildHero()
	{
		UClass* Hero = FContentClassBuilder(TEXT("/Game/Characters/BP_Hero"), ACharacter::StaticClass())
			.Function(TEXT("OnHeroDamaged"), FDamagedSignature::GetDelegateSignature(), [](ACharacter* Self, UHealthComponent*, FDamageInfo DamageInfo)
			{
				DemoStory::Record({EDemoStoryEvent::FallDamage, Self->GetClass()->GetName(), FString(), DamageInfo.Value});
			})
			.Function(TEXT("OnHeroHealthChanged"), FHealthChangedSignature::GetDelegateSignature(), [](ACharacter* Self, UHealthComponent*, float NewHealthValue)
			{
				DemoStory::Record({EDemoStoryEvent::HealthChanged, Self->GetClass()->GetName(), FString(), NewHealthValue});
			})
			.Function(TEXT("OnHeroTouches"), FComponentBeginOverlapSignature::GetDelegateSignature(),
				[](ACharacter* Self, UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent*, int32, bool, const FHitResult&) { DemoPickup::TryPickUp(Self, OtherActor); })
			.Override(TEXT("ReceiveBeginPlay"), [](ACharacter* Self)
			{
				BindMoveInput(Self);
				BindEquipInput(Self);
				BindHealthEvents(Self);
				BindContentFunction(Self->GetCapsuleComponent()->OnComponentBeginOverlap, Self, TEXT("OnHeroTouches"));
				DemoCombat::BindAttackInput(Self);
				DemoClimbing::BindClimbing(Self);
			})
			.Build();
		return FActorContentClass(Hero)
			.Component(TEXT("HealthComponent"), UHealthComponent::StaticClass(), [](UHealthComponent* Health)
			{
				Health->FallDamage = 25.f;
				Health->FallDamageMinVelocity = 900.f;
			})
			.Component(TEXT("CombatComponent"), DemoCombat::LoadHeroCombatClass(), [](UCombatComponent* Combat)
			{
				PropertyValue<TMap<FGameplayTag, FWeaponSlot>>(Combat, TEXT("WeaponSlots")).Add(FGameplayTag::RequestGameplayTag(TEXT("Slot.Right"))).DefaultWeapon = DemoCombat::LoadSwordClass();
			})
			.Component(TEXT("Backpack"), UInventoryComponentBase::StaticClass(), [](UInventoryComponentBase* Inventory) { DemoInventory::SetUpBackpack(Inventory); })
			.Component(TEXT("Equipment"), UEquipmentComponentBase::StaticClass(), [](UEquipmentComponentBase* Equipment) { DemoInventory::SetUpEquipment(Equipment); })
			.Component(TEXT("ClimbingComponent"), DemoClimbing::LoadHeroClimbingClass(), [](UClimbingComponent* Climbing) { DemoClimbing::SetUpHeroClimbing(Climbing); })
			.Build();
	}

	struct FDemoHeroAsset
	{
		FDemoHeroAsset()
		{
			FContentRegistry::Get().RegisterFactory(FSoftObjectPath(TEXT("/Game/Characters/BP_Hero.BP_Hero_C")), &BuildHero);
		}
	};

	const FDemoHeroAsset GDemoHeroAsset;
}
