/*
 * Covers what a weapon does with attack notifies, combos, overlaps, detaching, destruction and
 * impact sounds. An attack notify switches the capsule and, given a held attack and an active
 * component, registers that attack under the weapon's slot; overlaps are then passed to whichever
 * attack is registered there. Detaching turns the capsule into a physics body that the notifies
 * leave alone until the weapon is attached again. The tests mostly call the weapon directly and
 * read the result from the log, the component's map of active attacks and the capsule's collision
 * state.
 */
#include "CombatTestFixture.h"

#include "Sound/SoundWave.h"

#include <set>

namespace
{
	using FWeaponTest = FCombatTest;
}

TEST_F(FWeaponTest, AttackNotificationsRegisterOnlyWithAnActiveComponentButAlwaysSwitchTheCapsule)
{
	// The booleans describe the set-up. StartEvents and bRegistered are the only expectations that
	// vary; the capsule and bAttackStarted are expected to behave alike in each case.
	struct FCase
	{
		const char* Name;
		const char* NotifiedTag;
		bool bWithComponent;
		bool bActive;
		bool bComponentDestroyed;
		FCombatLines StartEvents;
		bool bRegistered;
	};
	// "not held" notifies Attack.Other, which the weapon does not have: no swing starts and
	// nothing is registered, yet the weapon's own event is raised. "held, active" is the one case
	// in which "Swing Start" comes first and the slot gets an entry.
	const FCase Cases[] = {
		{"held, active", "Attack.Swing", true, true, false, {"Swing Start", "WeaponAttackStarted Attack.Swing"}, true},
		{"not held", "Attack.Other", true, true, false, {"WeaponAttackStarted Attack.Other"}, false},
		{"held, inactive", "Attack.Swing", true, false, false, {"WeaponAttackStarted Attack.Swing"}, false},
		{"held, no component", "Attack.Swing", false, true, false, {"WeaponAttackStarted Attack.Swing"}, false},
		{"held, component destroyed", "Attack.Swing", true, true, true, {"WeaponAttackStarted Attack.Swing"}, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UCombatComponent* Combat = AddCombat(SpawnCharacter());
		// Without a component the weapon is left unbound, but Combat still exists, so the checks
		// on it below hold for that case too.
		AWeapon* Weapon = SpawnWeapon(Case.bWithComponent ? Combat : nullptr, Tag("Slot.Right"), nullptr, [&](AWeapon* New) {
			// Two attacks share a tag with a null between them: the null has to be skipped and the
			// later attack has to replace the earlier one in the weapon's map.
			PropertyValue<TArray<UAttackBase*>>(New, TEXT("InstancedAttacks")) = {MakeAttack(New, TEXT("Stale"), Tag("Attack.Swing")), nullptr, MakeAttack(New, TEXT("Swing"), Tag("Attack.Swing"))};
		});
		Combat->SetActive(Case.bActive);
		if (Case.bComponentDestroyed)
		{
			// A destroyed component stays in memory until garbage collection, so its fields can
			// still be read below.
			Combat->DestroyComponent();
		}
		EXPECT_EQ(Capsule(Weapon)->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
		EXPECT_EQ(Name(Attacks(Weapon).FindRef(Tag("Attack.Swing"))), "Swing") << "the later attack of a tag wins";
		TakeLog();

		Weapon->OnAttackStartedNotify(Tag(Case.NotifiedTag));
		EXPECT_EQ(TakeLog(), Case.StartEvents);
		EXPECT_EQ(Combat->WeaponActiveAttacks.Contains(Tag("Slot.Right")), Case.bRegistered);
		// Expected even where nothing was registered: the capsule follows the notify, not the
		// attack.
		EXPECT_EQ(Capsule(Weapon)->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
		EXPECT_TRUE(PropertyValue<bool>(Weapon, TEXT("bAttackStarted")));

		Weapon->OnAttackEndedNotify(Tag(Case.NotifiedTag));
		EXPECT_FALSE(Combat->HasActiveAttack());
		EXPECT_EQ(Capsule(Weapon)->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
		EXPECT_FALSE(PropertyValue<bool>(Weapon, TEXT("bAttackStarted")));
	}
}

TEST_F(FWeaponTest, ComboOfAWeaponWhoseCombatComponentWasDestroyedStartsNoMoveset)
{
	UCombatComponent* Combat = AddCombat(SpawnCharacter());
	AWeapon* Weapon = SpawnWeapon(Combat, Tag("Slot.Right"));
	PropertyValue<TMap<FGameplayTag, UAnimMontage*>>(Weapon, TEXT("ComboMontages")).Add(Tag("Combo.A"), MakeMontage(TEXT("AM_Combo")));
	// The weapon still has its pointer to the component, so StartCombo has to notice that the
	// component is no longer valid.
	Combat->DestroyComponent();
	TakeLog();

	Weapon->StartCombo(Tag("Combo.A"));
	// The weapon's event is raised all the same; what is missing is the StartMoveset line, because
	// the montage was not passed on.
	EXPECT_EQ(TakeLog(), FCombatLines{"StartCombo Combo.A"});
	EXPECT_FALSE(Combat->bIsAttack);
}

TEST_F(FWeaponTest, OverlapsReachOnlyTheRegisteredAttackOfTheWeaponsOwnSlot)
{
	ACharacter* Character = SpawnCharacter();
	UCombatComponent* Combat = AddCombat(Character);
	AActor* Enemy = World->SpawnActor<AActor>();
	AWeapon* Weapon = SpawnWeapon(Combat, Tag("Slot.Right"));
	// It carries the same slot tag as Weapon but has no component through which to look up an
	// attack.
	AWeapon* Loose = SpawnWeapon(nullptr, Tag("Slot.Right"));
	// Calls the handlers directly, so neither collision nor positions matter, and each silent
	// result covers both begin and end.
	const auto Overlap = [&](AWeapon* Target, AActor* Other) {
		Target->BeginOverlap(Capsule(Target), Other, nullptr, 0, false, FHitResult());
		Target->EndOverlap(Capsule(Target), Other, nullptr, 0);
	};
	// Two attacks are now active, but neither of them is registered under Slot.Right.
	Combat->StartWeaponAttack(Tag("Slot.Left"), MakeAttack(Combat, TEXT("LeftSwing")));
	Combat->StartAttack(MakeAttack(Combat, TEXT("Punch")));
	TakeLog();
	Overlap(Weapon, Enemy);
	EXPECT_EQ(TakeLog(), FCombatLines{}) << "another slot's attack and a component attack are not reached";

	// The slot now has an entry without an attack, and the overlap has to get past it without
	// dereferencing null.
	Combat->WeaponActiveAttacks.Add(Tag("Slot.Right"), nullptr);
	Overlap(Weapon, Enemy);
	// Puts a live attack in place of the null entry, so the next silences come from the weapon's
	// own character and the missing component.
	Combat->StartWeaponAttack(Tag("Slot.Right"), MakeAttack(Combat, TEXT("Swing")));
	TakeLog();
	Overlap(Weapon, Character);
	Overlap(Loose, Enemy);
	EXPECT_EQ(TakeLog(), FCombatLines{}) << "null attack, own character, no combat component";

	// The same slot with a foreign actor gets through, which shows that the attack was reachable
	// all along.
	Overlap(Weapon, Enemy);
	EXPECT_EQ(TakeLog(), (FCombatLines{"Swing BeginOverlap " + Name(Enemy), "Swing EndOverlap " + Name(Enemy)}));
}

TEST_F(FWeaponTest, DetachDropsAPhysicsBodyWhereItIsAndSimulatesOneTickLater)
{
	// Away from the origin, so a detach that kept the relative transform would show: the weapon
	// must stay at (100, 50, 0) and not move to (0, 50, 0).
	ACharacter* Character = SpawnCharacter(FVector(100, 0, 0));
	UCombatComponent* Combat = AddCombat(Character);
	AWeapon* Weapon = SpawnWeapon(Combat, Tag("Slot.Right"), nullptr, [&](AWeapon* New) {
		PropertyValue<TArray<UAttackBase*>>(New, TEXT("InstancedAttacks")) = {MakeAttack(New, TEXT("Swing"), Tag("Attack.Swing"))};
	});
	Weapon->GetRootComponent()->SetRelativeLocation(FVector(0, 50, 0));
	AWeapon* Fixed = SpawnWeapon(Combat, Tag("Slot.Left"), nullptr, [](AWeapon* New) { New->bIsDetachable = false; });
	// Destroyed after Detach but before the next tick, so the delayed start of the simulation has
	// to cope with a weapon that is gone.
	AWeapon* Doomed = SpawnWeapon(Combat, Tag("Slot.Back"));
	const FVector WorldLocation = Weapon->GetActorLocation();

	Fixed->Detach();
	EXPECT_EQ(Fixed->GetRootComponent()->GetAttachParent(), Character->GetRootComponent()) << "not detachable";
	EXPECT_EQ(Capsule(Fixed)->GetCollisionEnabled(), ECollisionEnabled::NoCollision);

	Weapon->Detach();
	Doomed->Detach();
	Doomed->Destroy();
	UCapsuleComponent* Body = Capsule(Weapon);
	EXPECT_EQ(Body->GetAttachParent(), nullptr);
	EXPECT_EQ(Weapon->GetActorLocation(), WorldLocation);
	// PhysicsOnly takes the capsule out of overlap queries, so a dropped weapon collides as a body
	// without hitting anyone as an attack.
	EXPECT_EQ(Body->GetCollisionEnabled(), ECollisionEnabled::PhysicsOnly);
	EXPECT_EQ(Body->GetCollisionObjectType(), ECC_PhysicsBody);
	EXPECT_EQ(Body->GetCollisionResponseToChannel(ECC_Pawn), ECR_Block);
	// Simulation is not on yet straight after Detach; it takes the single frame below to start it.
	EXPECT_FALSE(Body->IsSimulatingPhysics());
	Advance(FrameSeconds);
	EXPECT_TRUE(Body->IsSimulatingPhysics());

	// The swing that was cut short still ends, but the dropped weapon keeps colliding as a body.
	TakeLog();
	// The weapon is still bound to its component after the drop, so the attack registers, starts
	// and ends as usual; only the capsule is left as it was.
	Weapon->OnAttackStartedNotify(Tag("Attack.Swing"));
	Weapon->OnAttackEndedNotify(Tag("Attack.Swing"));
	EXPECT_EQ(TakeLog(), (FCombatLines{"Swing Start", "WeaponAttackStarted Attack.Swing", "Swing End", "WeaponAttackEnded Attack.Swing"}));
	EXPECT_EQ(Body->GetCollisionEnabled(), ECollisionEnabled::PhysicsOnly);

	// Picked up again, its swing starts the attack and switches the capsule on and off again.
	Weapon->AttachToActor(Character, FAttachmentTransformRules::KeepWorldTransform);
	TakeLog();
	Weapon->OnAttackStartedNotify(Tag("Attack.Swing"));
	// Attaching is all that changed since the last swing, and now the notify does take over the
	// capsule. It is checked before the end notify, which switches the capsule off.
	EXPECT_EQ(Body->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
	EXPECT_EQ(Combat->WeaponActiveAttacks.FindRef(Tag("Slot.Right")), Attacks(Weapon).FindRef(Tag("Attack.Swing")));
	Weapon->OnAttackEndedNotify(Tag("Attack.Swing"));
	EXPECT_EQ(TakeLog(), (FCombatLines{"Swing Start", "WeaponAttackStarted Attack.Swing", "Swing End", "WeaponAttackEnded Attack.Swing"}));
	EXPECT_EQ(Body->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
}

TEST_F(FWeaponTest, DestroyingTheCharacterDestroysItsWeaponsAttachedOrDetached)
{
	ACharacter* Character = SpawnCharacter();
	UCombatComponent* Combat = AddCombat(Character);
	AWeapon* Held = SpawnWeapon(Combat, Tag("Slot.Right"));
	AWeapon* Dropped = SpawnWeapon(Combat, Tag("Slot.Left"));
	// Shares Dropped's slot tag but has no component, so a matching slot is not enough to tie a
	// weapon to the character.
	AWeapon* Unbound = SpawnWeapon(nullptr, Tag("Slot.Left"));
	// Once detached, the weapon can no longer go down with the character through attachment, so
	// its destruction has to come from its bond to the character's component.
	Dropped->Detach();
	Character->Destroy();
	EXPECT_FALSE(IsValid(Held));
	EXPECT_FALSE(IsValid(Dropped));
	EXPECT_TRUE(IsValid(Unbound)) << "bound to no character";
}

TEST_F(FCombatTest, ChangeAndDetachAllActOnlyOnSlotsWithALiveWeapon)
{
	OnSpawnWeapon = [this](UCombatComponent* Combat, TSubclassOf<AWeapon> Class, FGameplayTag Slot) { return SpawnWeapon(Combat, Slot, Class); };
	UCombatComponent* Combat = AddCombat(SpawnCharacter(), [&](UCombatComponent* New) {
		// Right and Left receive their default weapon while the component begins play. Slot.Empty
		// has an entry but no weapon, which is different from a slot that does not exist.
		Slots(New).Add(Tag("Slot.Right")).DefaultWeapon = WeaponClass;
		Slots(New).Add(Tag("Slot.Left")).DefaultWeapon = WeaponClass;
		Slots(New).Add(Tag("Slot.Empty"));
	});
	AWeapon* Old = Combat->GetWeaponFromSlot(Tag("Slot.Right"));
	TakeLog();

	// The log checked next is empty, so the request stops before SpawnWeapon is even called.
	EXPECT_EQ(Combat->ChangeWeaponAtSlot(WeaponClass, Tag("Slot.Empty"), false), nullptr);
	EXPECT_EQ(TakeLog(), FCombatLines{}) << "an empty slot gets no weapon";

	// The last argument decides what becomes of the old weapon: false destroys it, true detaches
	// it and leaves it in the world.
	AWeapon* New = Combat->ChangeWeaponAtSlot(WeaponClass, Tag("Slot.Right"), false);
	EXPECT_FALSE(IsValid(Old));
	EXPECT_TRUE(IsValid(New));
	EXPECT_EQ(Combat->GetWeaponFromSlot(Tag("Slot.Right")), New);

	AWeapon* Kept = Combat->ChangeWeaponAtSlot(WeaponClass, Tag("Slot.Right"), true);
	EXPECT_TRUE(IsValid(New) && !Capsule(New)->GetAttachParent()) << "the old weapon is dropped, not destroyed";
	// The slot entry stays while its weapon is dead, so DetachAllWeapons has to skip it and still
	// reach the one on the right.
	Combat->GetWeaponFromSlot(Tag("Slot.Left"))->Destroy();
	Combat->DetachAllWeapons();
	EXPECT_EQ(Capsule(Kept)->GetCollisionEnabled(), ECollisionEnabled::PhysicsOnly);
}

TEST_F(FWeaponTest, ImpactSoundIsChosenBySurfaceThenAttackType)
{
	USoundWave* Thud = NewObject<USoundWave>(GetTransientPackage(), FName(TEXT("Thud")));
	USoundWave* Clang = NewObject<USoundWave>(GetTransientPackage(), FName(TEXT("Clang")));
	UPhysicalMaterial* Metal = NewObject<UPhysicalMaterial>();
	Metal->SurfaceType = SurfaceType1;
	UPhysicalMaterial* Wood = NewObject<UPhysicalMaterial>();
	Wood->SurfaceType = SurfaceType2;
	// Builds a set from {sound, flag} pairs. A true flag plays the sound at the hit location, a
	// false one plays it without a location.
	const auto Set = [](std::initializer_list<FAttackImpactSound> Sounds) {
		FAttackImpactSoundSet Result;
		for (const FAttackImpactSound& Sound : Sounds)
		{
			Result.ImpactSounds.Add(Sound);
		}
		return Result;
	};
	AWeapon* Weapon = SpawnWeapon(nullptr, Tag("Slot.Right"), nullptr, [&](AWeapon* New) {
		auto& Sounds = PropertyValue<TMap<TEnumAsByte<EPhysicalSurface>, FImpactSoundTypes>>(New, TEXT("ImpactSounds"));
		Sounds.Add(SurfaceType_Default).AttackSounds.Add(Tag("Type.Blunt"), Set({{Thud, true}}));
		FImpactSoundTypes& OnMetal = Sounds.Add(SurfaceType1);
		OnMetal.AttackSounds.Add(Tag("Type.Blunt"), Set({{Clang, false}}));
		OnMetal.AttackSounds.Add(Tag("Type.Empty"), Set({}));
		OnMetal.AttackSounds.Add(Tag("Type.Silent"), Set({{nullptr, true}}));
	});
	// This attack is not among the weapon's InstancedAttacks, so its Owner is set by hand before
	// it is applied.
	UAttackBase* Blunt = MakeAttack(Weapon, TEXT("Blunt"));
	Blunt->AttackType = Tag("Type.Blunt");
	struct FCase
	{
		const char* Name;
		UPhysicalMaterial* Material;
		const char* AttackType;
		USoundBase* Played;
		bool bLocationDefined;
	};
	// Metal with Type.Blunt finds Clang under SurfaceType1. Wood is SurfaceType2, which has no
	// entry, and stays silent although the default surface does have a Blunt sound: the default is
	// for hits without a material, not a fallback.
	const FCase Cases[] = {
		{"no material: default surface, at the hit location", nullptr, "Type.Blunt", Thud, true},
		{"metal: two-dimensional", Metal, "Type.Blunt", Clang, false},
		{"surface without an entry, no fallback", Wood, "Type.Blunt", nullptr, false},
		{"attack type missing", Metal, "Type.Sharp", nullptr, false},
		{"empty set", Metal, "Type.Empty", nullptr, false},
		{"null sound", Metal, "Type.Silent", nullptr, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Clears the sounds of the case before, so the count below belongs to this hit alone.
		FAudioDeviceRecorder::Get().Reset();
		Blunt->AttackType = Tag(Case.AttackType);
		FHitResult Hit;
		Hit.Location = FVector(1, 2, 3);
		// Differs from Location so that the check on the played position can tell which of the two
		// was used.
		Hit.ImpactPoint = FVector(9, 9, 9);
		Hit.PhysMaterial = Case.Material;
		Blunt->Owner = Weapon;
		ApplyAttackToTarget(Blunt, nullptr, Hit);
		const TArray<FActiveSound>& Played = FAudioDeviceRecorder::Get().GetPlayedSounds();
		// A null Played means that no sound may start at all. Stopping here also keeps Played[0]
		// from being read when the array is empty.
		ASSERT_EQ(Played.Num(), Case.Played ? 1 : 0);
		if (Case.Played)
		{
			EXPECT_EQ(Played[0].Sound, Case.Played);
			EXPECT_EQ(Played[0].bLocationDefined, Case.bLocationDefined);
			EXPECT_EQ(Played[0].WorldContextObject, Weapon);
			EXPECT_EQ(Played[0].Location, Case.bLocationDefined ? Hit.Location : FVector::ZeroVector);
			EXPECT_EQ(Played[0].bIsUISound, !Case.bLocationDefined);
		}
	}
}

TEST_F(FWeaponTest, EveryImpactSoundOfASetCanBePicked)
{
	USoundWave* Sounds[] = {NewObject<USoundWave>(), NewObject<USoundWave>(), NewObject<USoundWave>()};
	AWeapon* Weapon = SpawnWeapon(nullptr, Tag("Slot.Right"), nullptr, [&](AWeapon* New) {
		FAttackImpactSoundSet& Set = PropertyValue<TMap<TEnumAsByte<EPhysicalSurface>, FImpactSoundTypes>>(New, TEXT("ImpactSounds")).Add(SurfaceType_Default).AttackSounds.Add(Tag("Type.Blunt"));
		for (USoundWave* Sound : Sounds)
		{
			Set.ImpactSounds.Add({Sound, true});
		}
	});
	UAttackBase* Blunt = MakeAttack(Weapon, TEXT("Blunt"));
	Blunt->AttackType = Tag("Type.Blunt");
	Blunt->Owner = Weapon;
	// Seeded for repeatable picks. If the three sounds are equally likely, 60 hits miss one with a
	// chance of at most 3 x (2/3)^60, below one in ten billion.
	FMath::RandInit(12345);
	for (int32 Hit = 0; Hit < 60; ++Hit)
	{
		// A default hit has no material, so the sound comes from the default surface, where the
		// set was added.
		ApplyAttackToTarget(Blunt, nullptr, FHitResult());
	}
	// A set folds the repeated picks together, leaving just which sounds occurred.
	std::set<USoundBase*> Picked;
	for (const FActiveSound& Played : FAudioDeviceRecorder::Get().GetPlayedSounds())
	{
		Picked.insert(Played.Sound);
	}
	EXPECT_EQ(Picked, (std::set<USoundBase*>{Sounds[0], Sounds[1], Sounds[2]}));
}
