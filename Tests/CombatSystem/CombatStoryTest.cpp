/*
 * Plays one fight from start to finish through the component, weapon, montage notifies, collision,
 * health and sound together. Adding the component spawns the sword; a first combo request starts
 * the montage, whose windows switch the swing on and off, and a second request made during the
 * first swing is spent by the notify that jumps to the second section. Each overlap deals damage
 * and plays an impact, and the order of the log is the main check.
 */
#include "CombatTestFixture.h"

#include "AnimNotifyState_WeaponAttack.h"
#include "AnimNotify_ComboSection.h"
#include "Components/HealthComponent.h"
#include "Sound/SoundWave.h"

// The player swings a spawned sword through a two-section combo at an enemy standing in reach, until it dies.
TEST_F(FCombatTest, PlayerKillsAnEnemyWithATwoSectionWeaponCombo)
{
	USoundWave* Hit = NewObject<USoundWave>(GetTransientPackage(), FName(TEXT("SW_Hit")));
	// Each start empties AttackedActors, so an actor is hit once per swing and can be hit again by
	// the next one. Without the reset the second swing would skip the enemy and it would not die.
	UClass* SwingClass = FContentClassBuilder(TEXT("/Game/Story/BP_Swing"), UAttackBase::StaticClass())
		.Override(TEXT("ReceiveStartAttack"), [this](UAttackBase* Self) { Self->AttackedActors.Reset(); Note(Name(Self) + " starts"); })
		.Override(TEXT("ReceiveEndAttack"), [this](UAttackBase* Self) { Note(Name(Self) + " ends"); })
		.Override(TEXT("BeginOverlap"), [this](UAttackBase* Self, UPrimitiveComponent*, AActor* Other, UPrimitiveComponent*, int32, bool, const FHitResult& Sweep) {
			UHealthComponent* Health = Other->FindComponentByClass<UHealthComponent>();
			if (!Health || Self->AttackedActors.Contains(Other))
			{
				return;
			}
			Self->AttackedActors.Add(Other);
			// Noted before the damage is applied, because ApplyDamage can raise OnDied at once and
			// the expected log has the hit before the death.
			Note(Name(Self) + " hits " + Name(Other));
			ApplyAttackToTarget(Self, Other, Sweep);
			FDamageInfo Damage;
			Damage.Value = Self->Damage;
			Health->ApplyDamage(Damage);
		})
		.Build();
	UClass* SwordClass = FContentClassBuilder(TEXT("/Game/Story/BP_Sword"), AWeapon::StaticClass()).Build();
	UAnimMontage* Combo = MakeMontage(TEXT("AM_Combo"), 2.f);
	Combo->AddAnimCompositeSection(TEXT("Attack1"), 0.f);
	Combo->AddAnimCompositeSection(TEXT("Attack2"), 1.f);
	// One attack window per section: 0.2 to 0.5 s in Attack1 and 1.2 to 1.5 s in Attack2.
	for (const float Start : {0.2f, 1.2f})
	{
		UAnimNotifyState_WeaponAttack* Window = NewObject<UAnimNotifyState_WeaponAttack>(Combo);
		PropertyValue<FGameplayTag>(Window, TEXT("AttackTag")) = Tag("Attack.Swing");
		PropertyValue<FGameplayTag>(Window, TEXT("SlotTag")) = Tag("Slot.Right");
		FAnimNotifyEvent& Event = Combo->Notifies.Emplace_GetRef();
		Event.NotifyStateClass = Window;
		Event.SetTime(Start);
		Event.SetDuration(0.3f);
	}
	UAnimNotify_ComboSection* Next = NewObject<UAnimNotify_ComboSection>(Combo);
	PropertyValue<TMap<FName, FGameplayTagContainer>>(Next, TEXT("NextAttackSections")).Add(FName(TEXT("Attack2")), Tags({"Combo.Slash"}));
	FAnimNotifyEvent& NextEvent = Combo->Notifies.Emplace_GetRef();
	NextEvent.Notify = Next;
	// After the first window has closed at 0.5 s and before Attack2 begins at 1 s, so the jump
	// cuts off no swing.
	NextEvent.SetTime(0.8f);

	ACharacter* Enemy = SpawnCharacter(FVector(60, 0, 0));
	UHealthComponent* EnemyHealth = NewObject<UHealthComponent>(Enemy, FName(TEXT("Health")));
	EnemyHealth->DamageTimeout = 0.f;
	Enemy->GetCapsuleComponent()->SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Overlap);
	Enemy->AddInstanceComponent(EnemyHealth);
	EnemyHealth->RegisterComponent();
	FScriptDelegate OnDied;
	// A script delegate binds to a named function on an object, not to a lambda, so a small class
	// is built whose Died function has the delegate's signature.
	UClass* Witness = FContentClassBuilder(TEXT("/Game/Story/BP_Witness"), UObject::StaticClass())
		.Function(TEXT("Died"), FDiedSignature::GetDelegateSignature(), [this](UObject*, UHealthComponent* Health, FDamageInfo) { Note(Name(Health->GetOwner()) + " dies"); })
		.Build();
	OnDied.BindUFunction(NewObject<UObject>(GetTransientPackage(), Witness), FName(TEXT("Died")));
	EnemyHealth->OnDied.Add(OnDied);

	ACharacter* Player = SpawnCharacter();
	// Has to be set before AddCombat, which already asks for the slot's default weapon while the
	// component begins play.
	OnSpawnWeapon = [&](UCombatComponent* Combat, TSubclassOf<AWeapon> Class, FGameplayTag Slot) {
		AWeapon* Spawned = SpawnWeapon(Combat, Slot, Class, [&](AWeapon* Sword) {
			UAttackBase* Swing = NewObject<UAttackBase>(Sword, SwingClass, FName(TEXT("Swing")));
			Swing->AttackTag = Tag("Attack.Swing");
			Swing->AttackType = Tag("Type.Slash");
			// The enemy has to survive one hit of 60 and die from the second, so a change to this
			// value or to the default health changes the expected log.
			Swing->Damage = 60.f;
			PropertyValue<TArray<UAttackBase*>>(Sword, TEXT("InstancedAttacks")).Add(Swing);
			PropertyValue<TMap<FGameplayTag, UAnimMontage*>>(Sword, TEXT("ComboMontages")).Add(Tag("Combo.Slash"), Combo);
			PropertyValue<TMap<TEnumAsByte<EPhysicalSurface>, FImpactSoundTypes>>(Sword, TEXT("ImpactSounds")).Add(SurfaceType_Default).AttackSounds.Add(Tag("Type.Slash")).ImpactSounds.Add({Hit, true});
		});
		// The sword ends up 40 in front of the player and 20 from the enemy at 60, close enough
		// for the capsules to overlap as soon as the sword's collision is switched on.
		Capsule(Spawned)->SetRelativeLocation(FVector(40, 0, 0));
		// The weapon's constructor bound its capsule; spawning must have pointed that binding at this weapon.
		EXPECT_TRUE(Capsule(Spawned)->OnComponentBeginOverlap.Contains(Spawned, FName(TEXT("BeginOverlap"))));
		return Spawned;
	};
	UCombatComponent* Combat = AddCombat(Player, [&](UCombatComponent* New) { Slots(New).Add(Tag("Slot.Right")).DefaultWeapon = SwordClass; });
	AWeapon* Sword = Combat->GetWeaponFromSlot(Tag("Slot.Right"));
	ASSERT_TRUE(IsValid(Sword));
	TakeLog();

	// The content plays what the component asks for, and clears bIsAttack when the montage ends.
	UAnimInstance* Anim = Player->GetMesh()->GetAnimInstance();
	Combat->StartWeaponCombo(Tag("Slot.Right"), Tag("Combo.Slash"));
	ASSERT_TRUE(Combat->bIsAttack);
	Anim->Montage_Play(Combo);
	// Rounds to 13 frames, 0.40625 s: inside the first window and before the notify at 0.8 s, so
	// the next request is queued in time.
	Advance(0.4f);
	Combat->StartWeaponCombo(Tag("Slot.Right"), Tag("Combo.Slash"));
	Advance(2.f);

	// No StartCombo line appears because this sword class does not override that event. The first
	// ComboSectionEnded and the second "Swing starts" show that the queued request led on to
	// Attack2.
	EXPECT_EQ(TakeLog(), (FCombatLines{"StartMoveset AM_Combo", "Swing starts", "Swing hits " + Name(Enemy), "Swing ends",
		"ComboSectionEnded", "Swing starts", "Swing hits " + Name(Enemy), Name(Enemy) + " dies", "Swing ends"}));
	const TArray<FActiveSound>& Sounds = FAudioDeviceRecorder::Get().GetPlayedSounds();
	ASSERT_EQ(Sounds.Num(), 2) << "one impact per hit";
	EXPECT_EQ(Sounds[0].Sound, Hit);
	EXPECT_TRUE(Sounds[0].bLocationDefined);
}
