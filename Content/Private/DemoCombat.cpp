// The demo's sword: its attack, its two-section combo montage, its impact sound, and the hero's combat component.
#include "DemoCombat.h"

#include "AnimNotifyState_WeaponAttack.h"
#include "AnimNotify_ComboSection.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "AttackBase.h"
#include "AttackImpactSound.h"
#include "CombatComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/HealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Content/ContentRegistry.h"
#include "Content/PropertyValue.h"
#include "DemoStory.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameplayTagContainer.h"
#include "Sound/SoundWave.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "Weapon.h"

namespace
{
	// Builds the sword's assets and carries a press of the attack button through to damage. The
	// press asks the combat component for a combo, whose montage opens attack windows, and an
	// overlap during a swing reports the hit, lets the sword react and then hurts the target. The
	// parts find each other by gameplay tags: slot, combo, attack and type tags must read the same
	// in the montage, the sword and the request. The component's bIsAttack flag tells a first
	// press from a queued one, and the montage's end clears it.
	const TCHAR* const SwordHitPath = TEXT("/Game/Audio/SW_SwordHit.SW_SwordHit");
	const TCHAR* const ComboPath = TEXT("/Game/Combat/AM_SwordCombo.AM_SwordCombo");
	const TCHAR* const SwingPath = TEXT("/Game/Combat/BP_Swing.BP_Swing_C");
	const TCHAR* const SwordPath = TEXT("/Game/Combat/BP_Sword.BP_Sword_C");
	const TCHAR* const HeroCombatPath = TEXT("/Game/Combat/BP_HeroCombat.BP_HeroCombat_C");

	// The tag must already be in the project's tag list, as an unknown name raises an error. It is
	// asked for while assets are built or used, not during static initialisation, when the list
	// may not be loaded.
	FGameplayTag Tag(const TCHAR* Name)
	{
		return FGameplayTag::RequestGameplayTag(FName(Name));
	}

	/** ApplyAttackToTarget is protected and Blueprint-callable: content reaches it by name. */
	void ApplyAttackToTarget(UAttackBase* Attack, AActor* Target, const FHitResult& Hit)
	{
		// ProcessEvent reads this as raw memory, so the members must keep the order and types of
		// the function's parameters.
		struct FParms
		{
			AActor* Target;
			FHitResult HitResult;
		} Parms{Target, Hit};
		Attack->ProcessEvent(Attack->FindFunction(FName(TEXT("ApplyAttackToTarget"))), &Parms);
	}

	UObject* BuildSwordHit()
	{
		return NewObject<USoundWave>(CreatePackage(TEXT("/Game/Audio/SW_SwordHit")), USoundWave::StaticClass(), FName(TEXT("SW_SwordHit")), RF_Public);
	}

	void AddAttackWindow(UAnimMontage* Montage, float Start)
	{
		// The montage is the outer, so the notify object belongs to the asset that plays it.
		UAnimNotifyState_WeaponAttack* Window = NewObject<UAnimNotifyState_WeaponAttack>(Montage);
		// These two tags choose the attack and the hand: the sword's swing carries the same attack
		// tag, and StartSwordCombo asks for the same slot.
		PropertyValue<FGameplayTag>(Window, TEXT("AttackTag")) = Tag(TEXT("Attack.Swing"));
		PropertyValue<FGameplayTag>(Window, TEXT("SlotTag")) = Tag(TEXT("Slot.Right"));
		// The reference points into the array and is only good until the next notify is added, so
		// the event is filled in at once.
		FAnimNotifyEvent& Event = Montage->Notifies.Emplace_GetRef();
		Event.NotifyStateClass = Window;
		Event.SetTime(Start);
		Event.SetDuration(0.3f);
	}

	UObject* BuildCombo()
	{
		UAnimMontage* Montage = NewObject<UAnimMontage>(CreatePackage(TEXT("/Game/Combat/AM_SwordCombo")), UAnimMontage::StaticClass(), FName(TEXT("AM_SwordCombo")), RF_Public);
		Montage->SetCompositeLength(2.f);
		// Without blending the montage has full weight from its first frame and is gone as soon as
		// it ends.
		Montage->BlendIn.SetBlendTime(0.f);
		Montage->BlendOut.SetBlendTime(0.f);
		Montage->AddAnimCompositeSection(TEXT("Attack1"), 0.f);
		Montage->AddAnimCompositeSection(TEXT("Attack2"), 1.f);
		// Each section lasts a second and holds one window: 0.2 to 0.5 in the first, 1.2 to 1.5 in
		// the second.
		AddAttackWindow(Montage, 0.2f);
		AddAttackWindow(Montage, 1.2f);
		UAnimNotify_ComboSection* NextSection = NewObject<UAnimNotify_ComboSection>(Montage);
		FGameplayTagContainer ComboTags;
		ComboTags.AddTag(Tag(TEXT("Combo.Slash")));
		// Attack2 is filed with the tag StartSwordCombo sends, so a queued press can lead to it.
		PropertyValue<TMap<FName, FGameplayTagContainer>>(NextSection, TEXT("NextAttackSections")).Add(FName(TEXT("Attack2")), ComboTags);
		FAnimNotifyEvent& Event = Montage->Notifies.Emplace_GetRef();
		Event.Notify = NextSection;
		// At 0.8 the first window has closed and the second section has not begun, which leaves
		// the time before it for a press to be queued.
		Event.SetTime(0.8f);
		return Montage;
	}

	UObject* BuildSwing()
	{
		// The list of struck actors lasts for one swing: it stops several overlaps from hurting a
		// target twice, and emptying it at the start lets the second swing hit the same enemy
		// again.
		return FContentClassBuilder(TEXT("/Game/Combat/BP_Swing"), UAttackBase::StaticClass())
			.Override(TEXT("ReceiveStartAttack"), [](UAttackBase* Self) { Self->AttackedActors.Reset(); })
			.Override(TEXT("BeginOverlap"), [](UAttackBase* Self, UPrimitiveComponent*, AActor* Other, UPrimitiveComponent*, int32, bool bFromSweep, const FHitResult& Sweep)
			{
				// Things without health, such as walls, are passed over before any hit is told.
				UHealthComponent* Health = Other->FindComponentByClass<UHealthComponent>();
				if (!Health || Self->AttackedActors.Contains(Other))
				{
					return;
				}
				Self->AttackedActors.Add(Other);
				DemoStory::Record({EDemoStoryEvent::Hit, Other->GetClass()->GetName(), FString(), Self->Damage});
				// An overlap that is no sweep carries no hit location: the content takes the target's.
				FHitResult Hit = Sweep;
				if (!bFromSweep)
				{
					Hit.Location = Hit.ImpactPoint = Other->GetActorLocation();
				}
				// Goes through the attack first, so the impact sound comes before the change of
				// health.
				ApplyAttackToTarget(Self, Other, Hit);
				FDamageInfo Damage;
				Damage.Value = Self->Damage;
				Damage.DamageHit = Hit;
				Health->ApplyDamage(Damage);
			})
			.Build();
	}

	UObject* BuildSword()
	{
		TMap<TEnumAsByte<EPhysicalSurface>, FImpactSoundTypes> ImpactSounds;
		FAttackImpactSound Impact;
		Impact.SoundWave = LoadObject<USoundWave>(nullptr, SwordHitPath);
		Impact.PlayAtLocation = true;
		// Three levels: the surface, then the attack's type, then the list of sounds. Each Add
		// returns the new entry, so the chain fills it in place.
		ImpactSounds.Add(SurfaceType_Default).AttackSounds.Add(Tag(TEXT("Type.Slash"))).ImpactSounds.Add(Impact);
		TMap<FGameplayTag, UAnimMontage*> ComboMontages;
		ComboMontages.Add(Tag(TEXT("Combo.Slash")), LoadObject<UAnimMontage>(nullptr, ComboPath));
		return FContentClassBuilder(TEXT("/Game/Combat/BP_Sword"), AWeapon::StaticClass())
			.Instanced(TEXT("InstancedAttacks"), LoadClass<UAttackBase>(nullptr, SwingPath), [](UAttackBase* Swing)
			{
				// The attack tag answers the montage's windows, while the type tag is the key
				// under which the impact sound was stored above.
				Swing->AttackTag = Tag(TEXT("Attack.Swing"));
				Swing->AttackType = Tag(TEXT("Type.Slash"));
				// Two hits finish the enemy: its health goes to 40, then to -20.
				Swing->Damage = 60.f;
			})
			.Default(TEXT("ComboMontages"), ComboMontages)
			.Default(TEXT("ImpactSounds"), ImpactSounds)
			.Build();
	}

	AWeapon* SpawnSword(UCombatComponent* Combat, TSubclassOf<AWeapon> WeaponClass, FGameplayTag SlotTag)
	{
		ACharacter* Hero = Combat->GetCharacter();
		UWorld* World = Hero ? Hero->GetWorld() : nullptr;
		if (!World || !WeaponClass)
		{
			return nullptr;
		}
		// Spawning is deferred so that the slot and the owning component are set before the sword
		// begins play.
		AWeapon* Sword = World->SpawnActorDeferred<AWeapon>(WeaponClass, FTransform::Identity);
		Sword->SlotTag = SlotTag;
		PropertyValue<UCombatComponent*>(Sword, TEXT("CombatComponent")) = Combat;
		Sword->FinishSpawning(FTransform::Identity);
		Sword->AttachToActor(Hero, FAttachmentTransformRules::KeepRelativeTransform);
		// Puts the sword's capsule 40 ahead of the hero along its facing, as the sword itself sits
		// at the hero's origin.
		PropertyValue<TObjectPtr<UCapsuleComponent>>(Sword, TEXT("CapsuleComponent"))->SetRelativeLocation(FVector(40, 0, 0));
		DemoStory::Record({EDemoStoryEvent::WeaponSpawned, Hero->GetClass()->GetName(), SlotTag.ToString()});
		return Sword;
	}

	void PlayMoveset(UCombatComponent* Combat, UAnimMontage* Montage)
	{
		ACharacter* Hero = Combat->GetCharacter();
		UAnimInstance* Anim = Hero ? Hero->GetMesh()->GetAnimInstance() : nullptr;
		if (!Anim)
		{
			return;
		}
		DemoStory::Record({EDemoStoryEvent::MontagePlayed, Hero->GetClass()->GetName(), Montage->GetName()});
		Anim->Montage_Play(Montage);
		// The content, not the component, ends the attack state.
		FOnMontageEnded Ended = FOnMontageEnded::CreateWeakLambda(Combat, [Combat](UAnimMontage*, bool) { Combat->bIsAttack = false; });
		// An end delegate attaches to a montage that is already playing, so this follows
		// Montage_Play. It also runs on an interruption, so a broken-off attack does not leave
		// later presses marked as queued.
		Anim->Montage_SetEndDelegate(Ended, Montage);
	}

	/** Whether the combo went on shows in the section the montage plays once the component has handled the notify. */
	void RecordComboSection(UCombatComponent* Combat)
	{
		ACharacter* Hero = Combat->GetCharacter();
		UAnimInstance* Anim = Hero ? Hero->GetMesh()->GetAnimInstance() : nullptr;
		if (Anim)
		{
			// Attack2 shows that a queued press was taken; Attack1 shows that none was.
			DemoStory::Record({EDemoStoryEvent::ComboNotify, Hero->GetClass()->GetName(), Anim->Montage_GetCurrentSection().ToString()});
		}
	}

	UObject* BuildHeroCombat()
	{
		return FContentClassBuilder(TEXT("/Game/Combat/BP_HeroCombat"), UCombatComponent::StaticClass())
			.Override(TEXT("SpawnWeapon"), [](UCombatComponent* Self, TSubclassOf<AWeapon> WeaponClass, FGameplayTag SlotTag) { return SpawnSword(Self, WeaponClass, SlotTag); })
			.Override(TEXT("ReceiveStartMoveset"), [](UCombatComponent* Self, UAnimMontage* Montage) { PlayMoveset(Self, Montage); })
			.Override(TEXT("ReceiveOnComboSectionEndedNotify"), [](UCombatComponent* Self, const UAnimNotify_ComboSection*) { RecordComboSection(Self); })
			.Build();
	}

	struct FDemoCombatAssets
	{
		FDemoCombatAssets()
		{
			FContentRegistry& Registry = FContentRegistry::Get();
			Registry.RegisterFactory(FSoftObjectPath(SwordHitPath), &BuildSwordHit);
			Registry.RegisterFactory(FSoftObjectPath(ComboPath), &BuildCombo);
			Registry.RegisterFactory(FSoftObjectPath(SwingPath), &BuildSwing);
			Registry.RegisterFactory(FSoftObjectPath(SwordPath), &BuildSword);
			Registry.RegisterFactory(FSoftObjectPath(HeroCombatPath), &BuildHeroCombat);
		}
	};

	// Constructed at module start, which registers the factories. The sword's factory loads the
	// sound, swing and combo by path when it runs, so the order of registration does not matter.
	const FDemoCombatAssets GDemoCombatAssets;
}

namespace DemoCombat
{
	UClass* LoadHeroCombatClass()
	{
		return LoadClass<UCombatComponent>(nullptr, HeroCombatPath);
	}

	void StartSwordCombo(ACharacter* Hero)
	{
		UCombatComponent* Combat = Hero->FindComponentByClass<UCombatComponent>();
		if (!Combat)
		{
			return;
		}
		// The flag is read before the combo is started, since starting it may change the answer.
		DemoStory::Record({EDemoStoryEvent::AttackPressed, Hero->GetClass()->GetName(), Combat->bIsAttack ? TEXT("queued") : TEXT("starts")});
		Combat->StartWeaponCombo(Tag(TEXT("Slot.Right")), Tag(TEXT("Combo.Slash")));
	}

	UClass* LoadSwordClass()
	{
		return LoadClass<AWeapon>(nullptr, SwordPath);
	}
}
