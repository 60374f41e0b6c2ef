// The demo's hero: the player's character, which opens a chest next to it or else swings its sword on the attack/use
// input, with a backpack it fills from the pickups it touches, a hand slot it equips from the backpack, and climbing.
// It tells of its landings, jumps, hits and death.
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/PlayerCharacterBase.h"
#include "ClimbingComponent.h"
#include "CombatComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/HealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Content/ActorContentClass.h"
#include "Content/ContentRegistry.h"
#include "Content/PropertyValue.h"
#include "DemoAssetPaths.h"
#include "DemoBindings.h"
#include "DemoChest.h"
#include "DemoClimbing.h"
#include "DemoCombat.h"
#include "DemoInventory.h"
#include "DemoPickup.h"
#include "DemoReactions.h"
#include "DemoStory.h"
#include "EnhancedInputComponent.h"
#include "EquipmentComponentBase.h"
#include "InputAction.h"
#include "InputActionValue.h"
#include "InventoryComponentBase.h"
#include "Weapon.h"
#include "WeaponSlot.h"

namespace
{
	// Uses the class name and not the instance name, so the records do not change with the number
	// that the engine appends to spawned actors.
	FString NameOf(const UObject* Object)
	{
		return Object->GetClass()->GetName();
	}

	/** The montage the character base chose for a reaction or a death; empty when none plays. */
	FString PlayingMontage(const ACharacter* Hero)
	{
		// The mesh, its animation instance and the active montage may each be missing, and every
		// one of these cases ends in the empty string.
		const UAnimInstance* Anim = Hero->GetMesh() ? Hero->GetMesh()->GetAnimInstance() : nullptr;
		const UAnimMontage* Montage = Anim ? Anim->GetCurrentActiveMontage() : nullptr;
		return Montage ? Montage->GetName() : FString();
	}

	/** The equip key puts the first weapon of the backpack into the hand. */
	void BindEquipInput(ACharacter* Hero)
	{
		UEnhancedInputComponent* Input = Cast<UEnhancedInputComponent>(Hero->InputComponent);
		const UInputAction* Equip = LoadObject<UInputAction>(nullptr, DEMO_PATH_IA_EQUIP);
		if (Input && Equip)
		{
			// Started fires once as the key goes down. IA_EquipWeapon has no trigger of its own,
			// so a binding on Triggered would run again every frame while the key is held.
			Input->BindActionValueLambda(Equip, ETriggerEvent::Started, [Hero](const FInputActionValue&) { DemoInventory::EquipFromBackpack(Hero); });
		}
	}

	void SetUpHealth(UHealthComponent* Health)
	{
		Health->FallDamage = 25.f;
		// Taken as a landing speed in cm/s, 900 is reached after a drop of about 4.1 m under
		// gravity of 980 cm/s² (900² / 1960 = 413 cm). A fall from six metres ends at about 1084,
		// which is above it.
		Health->FallDamageMinVelocity = 900.f;
	}

	// Gives at most one record per hit. The stun is tested first, so a nameless hit that stuns is
	// told as Stunned and not as FallDamage, and a named hit that does not stun leaves no record
	// here.
	void RecordDamage(APlayerCharacterBase* Hero, const FDamageInfo& Damage)
	{
		// A reaction that plays keeps the hero stunned; the health component's landing damage is the only kind without a name.
		if (Hero->GetIsStunned())
		{
			DemoStory::Record({EDemoStoryEvent::Stunned, NameOf(Hero), PlayingMontage(Hero)});
		}
		else if (Damage.DamageIdentifier.IsEmpty())
		{
			DemoStory::Record({EDemoStoryEvent::FallDamage, NameOf(Hero), FString(), Damage.Value});
		}
	}

	UClass* BuildHero()
	{
		UClass* Hero = FContentClassBuilder(TEXT("/Game/Characters/BP_Hero"), APlayerCharacterBase::StaticClass())
			.Default(TEXT("OnDamageMontages"), DemoReactions::LoadHeroDamageMontages())
			.Default(TEXT("OnDeathMontages"), DemoReactions::LoadHeroDeathMontages())
			.Function(TEXT("OnHeroHealthChanged"), FHealthChangedSignature::GetDelegateSignature(), [](APlayerCharacterBase* Self, UHealthComponent*, float NewHealthValue)
			{
				DemoStory::Record({EDemoStoryEvent::HealthChanged, NameOf(Self), FString(), NewHealthValue});
			})
			.Function(TEXT("OnHeroJumps"), FOnJump::GetDelegateSignature(), [](APlayerCharacterBase* Self)
			{
				// CanJump and the jump count are read as the delegate fires, so the record tells
				// the state at that moment and not whether the hero then left the ground.
				DemoStory::Record({EDemoStoryEvent::JumpPressed, NameOf(Self), Self->CanJump() ? TEXT("jumps") : TEXT("cannot jump"), double(Self->JumpCurrentCount)});
			})
			.Function(TEXT("OnHeroTouches"), FComponentBeginOverlapSignature::GetDelegateSignature(),
				[](APlayerCharacterBase* Self, UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent*, int32, bool, const FHitResult&) { DemoPickup::TryPickUp(Self, OtherActor); })
			.Override(TEXT("AttackUse"), [](APlayerCharacterBase* Self)
			{
				// One input serves both uses: opening a chest consumes the press, and the attack
				// runs only when TryOpen returns false.
				if (!DemoChest::TryOpen(Self))
				{
					Self->Attack();
				}
			})
			.Override(TEXT("ReceiveAttack"), [](APlayerCharacterBase* Self) { DemoCombat::StartSwordCombo(Self); })
			.Override(TEXT("ReceiveOnDamageReceived"), [](APlayerCharacterBase* Self, UHealthComponent*, FDamageInfo DamageInfo) { RecordDamage(Self, DamageInfo); })
			.Override(TEXT("ReceiveOnDied"), [](APlayerCharacterBase* Self, UHealthComponent*, FDamageInfo)
			{
				DemoStory::Record({EDemoStoryEvent::Died, NameOf(Self), PlayingMontage(Self)});
			})
			.Override(TEXT("ReceiveOnWadingJump"), [](APlayerCharacterBase* Self) { DemoStory::Record({EDemoStoryEvent::WadingJump, NameOf(Self)}); })
			.Override(TEXT("ReceiveBeginPlay"), [](APlayerCharacterBase* Self)
			{
				// The health component has to come from APlayerCharacterBase, because none is
				// added to the class below and the next lines depend on it.
				UHealthComponent* Health = Self->FindComponentByClass<UHealthComponent>();
				SetUpHealth(Health);
				// These bindings go by name, so each string must match a Function declared above,
				// and that function must have been declared with the signature of the delegate it
				// is bound to.
				BindContentFunction(Health->OnHealthChanged, Self, TEXT("OnHeroHealthChanged"));
				BindContentFunction(Self->OnJump, Self, TEXT("OnHeroJumps"));
				// Begin overlap fires on first contact only, so through this binding a pickup that
				// stays touched is not tried again until the hero steps away and comes back.
				BindContentFunction(Self->GetCapsuleComponent()->OnComponentBeginOverlap, Self, TEXT("OnHeroTouches"));
				BindEquipInput(Self);
				DemoClimbing::BindClimbing(Self);
			})
			.Build();
		// The components are added to the class finished above. DemoInventory finds the backpack
		// and the equipment by component class and not by name, so a second component of either
		// class would make it unclear which one it gets.
		return FActorContentClass(Hero)
			.Component(TEXT("CombatComponent"), DemoCombat::LoadHeroCombatClass(), [](UCombatComponent* Combat)
			{
				// Add with only a key inserts a default slot, or resets an existing one, and
				// returns a reference to it, so the weapon can be set in the same expression. The
				// map type given to PropertyValue has to match the property's own type.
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
			// The game mode loads its default pawn by this same path, so the two strings must
			// change together.
			FContentRegistry::Get().RegisterFactory(FSoftObjectPath(TEXT("/Game/Characters/BP_Hero.BP_Hero_C")), &BuildHero);
		}
	};

	const FDemoHeroAsset GDemoHeroAsset;
}
