// The demo's hero: a character with a health component that takes fall damage, moved by the move action.
#include "CombatComponent.h"
#include "Components/HealthComponent.h"
#include "DemoBindings.h"
#include "DemoCombat.h"
#include "DemoInventory.h"
#include "EquipmentComponentBase.h"
#include "InventoryComponentBase.h"
#include "Weapon.h"
#include "WeaponSlot.h"
#include "Content/ActorContentClass.h"
#include "Content/ContentRegistry.h"
#include "DemoAssetPaths.h"
#include "DemoStory.h"
#include "EnhancedInputComponent.h"
#include "GameFramework/Character.h"
#include "InputAction.h"
#include "InputActionValue.h"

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

	UClass* BuildHero()
	{
		UClass* Hero = FContentClassBuilder(TEXT("/Game/Characters/BP_Hero"), ACharacter::StaticClass())
			.Function(TEXT("OnHeroDamaged"), FDamagedSignature::GetDelegateSignature(), [](ACharacter* Self, UHealthComponent*, FDamageInfo DamageInfo)
			{
				DemoStory::Log(FString::Printf(TEXT("hero: lands at %.0f cm/s near x=%.0f and takes %.0f fall damage"), -Self->GetVelocity().Z, Self->GetActorLocation().X, DamageInfo.Value));
			})
			.Function(TEXT("OnHeroHealthChanged"), FHealthChangedSignature::GetDelegateSignature(), [](ACharacter*, UHealthComponent*, float NewHealthValue)
			{
				DemoStory::Log(FString::Printf(TEXT("hero: health is now %.0f"), NewHealthValue));
			})
			.Override(TEXT("ReceiveBeginPlay"), [](ACharacter* Self)
			{
				BindMoveInput(Self);
				BindHealthEvents(Self);
				DemoCombat::BindAttackInput(Self);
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
				FProperty* Slots = FindFProperty<FProperty>(Combat->GetClass(), FName(TEXT("WeaponSlots")));
				Slots->ContainerPtrToValuePtr<TMap<FGameplayTag, FWeaponSlot>>(Combat)->Add(FGameplayTag::RequestGameplayTag(TEXT("Slot.Right"))).DefaultWeapon = DemoCombat::LoadSwordClass();
			})
			.Component(TEXT("Backpack"), UInventoryComponentBase::StaticClass(), [](UInventoryComponentBase* Inventory) { DemoInventory::SetUpBackpack(Inventory); })
			.Component(TEXT("Equipment"), UEquipmentComponentBase::StaticClass(), [](UEquipmentComponentBase* Equipment) { DemoInventory::SetUpEquipment(Equipment); })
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
