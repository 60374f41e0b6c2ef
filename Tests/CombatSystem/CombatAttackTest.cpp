/*
 * Pins down the order in which a combat component starts, ticks, ends and interrupts attacks,
 * spawns weapons and reports hits. Attacks, weapons and components log their events, and each test
 * compares the complete log with an exact list, so a missing, extra or reordered event fails it.
 * Many cases change the component's attacks or slots from inside a callback, because those
 * containers are being walked at that time. Setup lines are dropped with TakeLog before the part
 * under test.
 */
#include "CombatTestFixture.h"

#include "AnimNotifyState_Attack.h"

TEST_F(FCombatTest, BeginPlayRunsContentFirstThenInitialisesAttacksUnderTheirKeysThenSpawnsWeapons)
{
	ACharacter* Character = SpawnCharacter();
	// Stands in for content's weapon spawning: whatever this returns is what the component keeps
	// in the slot.
	OnSpawnWeapon = [this](UCombatComponent* Combat, TSubclassOf<AWeapon> Class, FGameplayTag Slot) { return SpawnWeapon(Combat, Slot, Class); };
	UAttackBase* Slash = nullptr;
	UCombatComponent* Combat = AddCombat(Character, [&](UCombatComponent* New) {
		// Created with a different tag from the key it is stored under, to show which of the two
		// survives begin-play.
		Slash = MakeAttack(New, TEXT("Slash"), Tag("Attack.Other"));
		Attacks(New).Add(Tag("Attack.Slash"), Slash);
		// A null attack, a slot without a default weapon and a slot with a class that is no weapon
		// all have to be passed over, which is why none of them appears in the expected log.
		Attacks(New).Add(Tag("Attack.Empty"), nullptr);
		Slots(New).Add(Tag("Slot.Right")).DefaultWeapon = WeaponClass;
		Slots(New).Add(Tag("Slot.Empty"));
		// TSubclassOf checks a raw class at run time, so this compiles but reads back as null.
		Slots(New).Add(Tag("Slot.NotAWeapon")).DefaultWeapon = TSubclassOf<AWeapon>(static_cast<UClass*>(ACharacter::StaticClass()));
		Slots(New).Add(Tag("Slot.Left")).DefaultWeapon = WeaponClass;
	});
	EXPECT_EQ(TakeLog(), (FCombatLines{"Combat BeginPlay, character " + Name(Character), "Slash Init",
		"SpawnWeapon BP_Weapon_C Slot.Right", "Weapon BeginPlay, attacks 0",
		"SpawnWeapon BP_Weapon_C Slot.Left", "Weapon BeginPlay, attacks 0"}));
	EXPECT_EQ(Slash->AttackTag, Tag("Attack.Slash")) << "the key wins over the attack's own tag";
	EXPECT_EQ(Slash->Owner, Character);
	EXPECT_EQ(Slash->CombatComponent, Combat);
	EXPECT_TRUE(IsValid(Combat->GetWeaponFromSlot(Tag("Slot.Right")))) << "the spawned weapon is kept in its slot";
	// Both slots name the same class, yet each has to get an instance of its own.
	EXPECT_NE(Combat->GetWeaponFromSlot(Tag("Slot.Right")), Combat->GetWeaponFromSlot(Tag("Slot.Left")));
	EXPECT_EQ(Combat->GetWeaponFromSlot(Tag("Slot.Missing")), nullptr);

	UAttackBase* Orphan = nullptr;
	// A plain actor as owner: the attack is still initialised, but its Owner stays null.
	AddCombat(World->SpawnActor<AActor>(), [&](UCombatComponent* New) { Attacks(New).Add(Tag("Attack.Slash"), Orphan = MakeAttack(New, TEXT("Orphan"))); });
	EXPECT_EQ(Orphan->Owner, nullptr) << "an owner that is no character";
}

TEST_F(FCombatTest, ContentAddingSlotsWhileWeaponsSpawnKeepsEverySpawnedWeaponInItsSlot)
{
	// Enough new slots to make the map grow under the walk.
	OnSpawnWeapon = [this](UCombatComponent* Combat, TSubclassOf<AWeapon> Class, FGameplayTag Slot) {
		// Growing the map moves its entries, so a reference or iterator held across this callback
		// would dangle; the component has to find the slot again before storing the weapon. The
		// second weapon's spawn finds the eight slots already present and adds none.
		for (const char* Added : {"Slot.Added1", "Slot.Added2", "Slot.Added3", "Slot.Added4", "Slot.Added5", "Slot.Added6", "Slot.Added7", "Slot.Added8"})
		{
			Slots(Combat).FindOrAdd(Tag(Added));
		}
		return SpawnWeapon(Combat, Slot, Class);
	};
	UCombatComponent* Combat = AddCombat(SpawnCharacter(), [&](UCombatComponent* New) {
		Slots(New).Add(Tag("Slot.Right")).DefaultWeapon = WeaponClass;
		Slots(New).Add(Tag("Slot.Left")).DefaultWeapon = WeaponClass;
	});

	EXPECT_EQ(TakeLog(), (FCombatLines{"Combat BeginPlay, character " + Name(Combat->GetCharacter()),
		"SpawnWeapon BP_Weapon_C Slot.Right", "Weapon BeginPlay, attacks 0",
		"SpawnWeapon BP_Weapon_C Slot.Left", "Weapon BeginPlay, attacks 0"})) << "slots added meanwhile have no default weapon";
	// Checks the stored weapons as well as the log, since a weapon written to an outdated entry
	// would still have logged its spawn.
	AWeapon* Right = Combat->GetWeaponFromSlot(Tag("Slot.Right"));
	AWeapon* Left = Combat->GetWeaponFromSlot(Tag("Slot.Left"));
	EXPECT_TRUE(IsValid(Right));
	EXPECT_TRUE(IsValid(Left));
	EXPECT_NE(Right, Left);
	EXPECT_EQ(Combat->GetWeaponFromSlot(Tag("Slot.Added1")), nullptr);
}

TEST_F(FCombatTest, AttacksRunBetweenStartAndEndAndTickMeanwhile)
{
	UCombatComponent* Combat = AddCombat(SpawnCharacter());
	UAttackBase* Slash = MakeAttack(Combat, TEXT("Slash"));
	TakeLog();

	Combat->StartAttack(Slash);
	// A repeated start raises the event again, but the set holds the attack once, so the following
	// frame logs a single tick.
	Combat->StartAttack(Slash);
	EXPECT_EQ(Combat->ActiveAttacks.Num(), 1);
	Advance(FrameSeconds);
	Combat->EndAttack(Slash);
	// A frame after the end, to show that the attack no longer ticks.
	Advance(FrameSeconds);
	EXPECT_EQ(TakeLog(), (FCombatLines{"Slash Start", "Slash Start", "Slash Tick", "Slash End"}));
	EXPECT_FALSE(Slash->bIsActive);

	Combat->EndAttack(Slash);
	EXPECT_EQ(TakeLog(), FCombatLines{"Slash End"}) << "ending an attack that is not running still ends it";
	// Null is ignored by both calls, and a deactivated component refuses to start even a valid
	// attack, so the log stays empty.
	Combat->StartAttack(nullptr);
	Combat->EndAttack(nullptr);
	Combat->Deactivate();
	Combat->StartAttack(Slash);
	EXPECT_EQ(TakeLog(), FCombatLines{});
	EXPECT_FALSE(Combat->HasActiveAttack());
}

TEST_F(FCombatTest, TickPassSkipsAttacksEndedDuringItAndDefersAttacksStartedDuringIt)
{
	UCombatComponent* Combat = AddCombat(SpawnCharacter());
	UAttackBase* Late = MakeAttack(Combat, TEXT("Late"));
	UAttackBase* Victim = MakeAttack(Combat, TEXT("Victim"));
	// This override replaces the whole native Tick; it ends a later attack and starts a new one in
	// the middle of the pass, and does so every frame.
	UClass* Ender = FContentClassBuilder(TEXT("/Game/Tests/BP_EnderAttack"), UAttackBase::StaticClass())
		.Override(TEXT("Tick"), [&](UAttackBase* Self, float) {
			Note(Name(Self) + " Tick");
			Self->CombatComponent->EndAttack(Victim);
			Self->CombatComponent->StartAttack(Late);
		})
		.Build();
	UAttackBase* Killer = NewObject<UAttackBase>(Combat, Ender, FName(TEXT("Killer")));
	// Set by hand, because the attack is created directly and the override reaches the component
	// through this field.
	Killer->CombatComponent = Combat;
	// Killer starts before Victim and so ticks first, which lets it end Victim before Victim's
	// turn.
	Combat->StartAttack(Killer);
	Combat->StartAttack(Victim);
	TakeLog();

	Advance(FrameSeconds);
	// Victim was running when the pass began but is skipped once ended, and Late has started but
	// must wait a frame for its first tick.
	EXPECT_EQ(TakeLog(), (FCombatLines{"Killer Tick", "Victim End", "Late Start"}));
	Advance(FrameSeconds);
	// Killer repeats both calls, so the end and start events appear again; Late now ticks because
	// it was already running when this pass began.
	EXPECT_EQ(TakeLog(), (FCombatLines{"Killer Tick", "Victim End", "Late Start", "Late Tick"}));
}

TEST_F(FCombatTest, ATickHandlerChangingTheAttacksAffectsTheRestOfThePassOnlyByTheRules)
{
	// Set per case: which attack's first Tick acts, and what it does then.
	UAttackBase* Acting = nullptr;
	std::function<void()> Act;
	UClass* Scripted = FContentClassBuilder(TEXT("/Game/Tests/BP_ScriptedAttack"), UAttackBase::StaticClass())
		.Override(TEXT("ReceiveStartAttack"), [&](UAttackBase* Self) { Note(Name(Self) + " Start"); })
		.Override(TEXT("ReceiveEndAttack"), [&](UAttackBase* Self) { Note(Name(Self) + " End"); })
		.Override(TEXT("Tick"), [&](UAttackBase* Self, float) {
			Note(Name(Self) + " Tick");
			// Cleared before acting, so the change happens once and the second frame shows only
			// its lasting effect.
			if (Self == Acting)
			{
				Acting = nullptr;
				Act();
			}
		})
		.Build();
	// The values double as indices into each case's array of attacks, so the two orders have to
	// agree.
	enum EAttack { First, Second, Third, Extra };
	struct FCase
	{
		const char* Name;
		EAttack Actor;
		std::function<void(UCombatComponent*, UAttackBase* const*)> Change;
		FCombatLines ThisFrame;
		FCombatLines NextFrame;
	};
	// These build the change for a case from an index only, since the attacks themselves don't
	// exist until the case runs.
	const auto End = [](EAttack Which) { return [=](UCombatComponent* Combat, UAttackBase* const* Attacks) { Combat->EndAttack(Attacks[Which]); }; };
	const auto Start = [](EAttack Which) { return [=](UCombatComponent* Combat, UAttackBase* const* Attacks) { Combat->StartAttack(Attacks[Which]); }; };
	// An attack ticks in a pass if it was running when the pass began and still is when its turn
	// comes. Ending Second from First's tick therefore removes Second's tick in the same frame,
	// while Extra, started in that same place, ticks from the next frame on.
	const FCase Cases[] = {
		{"ends the next one", First, End(Second), {"First Tick", "Second End", "Third Tick"}, {"First Tick", "Third Tick"}},
		{"ends itself", First, End(First), {"First Tick", "First End", "Second Tick", "Third Tick"}, {"Second Tick", "Third Tick"}},
		{"ends one already ticked", Third, End(First), {"First Tick", "Second Tick", "Third Tick", "First End"}, {"Second Tick", "Third Tick"}},
		{"starts a new one", First, Start(Extra), {"First Tick", "Extra Start", "Second Tick", "Third Tick"},
			{"First Tick", "Second Tick", "Third Tick", "Extra Tick"}},
		{"ends a later one and starts a new one, which takes its place in the set", First,
			[](UCombatComponent* Combat, UAttackBase* const* Attacks) {
				// Removing Third frees its place in the set and Extra takes it. A walk over the
				// live set would reach Extra there and tick it a frame too early.
				Combat->EndAttack(Attacks[Third]);
				Combat->StartAttack(Attacks[Extra]);
			},
			{"First Tick", "Third End", "Extra Start", "Second Tick"}, {"First Tick", "Second Tick", "Extra Tick"}},
		{"starts one that is already running", First, Start(Second), {"First Tick", "Second Start", "Second Tick", "Third Tick"},
			{"First Tick", "Second Tick", "Third Tick"}},
		{"interrupts every attack", Second, [](UCombatComponent* Combat, UAttackBase* const*) { Combat->InterruptAttack(); },
			{"First Tick", "Second Tick", "First End", "Second End", "Third End"}, {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UCombatComponent* Combat = AddCombat(SpawnCharacter());
		UAttackBase* Attacks[] = {NewObject<UAttackBase>(Combat, Scripted, FName(TEXT("First"))), NewObject<UAttackBase>(Combat, Scripted, FName(TEXT("Second"))),
			NewObject<UAttackBase>(Combat, Scripted, FName(TEXT("Third"))), NewObject<UAttackBase>(Combat, Scripted, FName(TEXT("Extra")))};
		for (EAttack Started : {First, Second, Third})
		{
			Combat->StartAttack(Attacks[Started]);
		}
		Acting = Attacks[Case.Actor];
		// Captures the locals of this iteration by reference, which holds because both frames run
		// before the iteration ends.
		Act = [&] { Case.Change(Combat, Attacks); };
		TakeLog();

		Advance(FrameSeconds);
		EXPECT_EQ(TakeLog(), Case.ThisFrame);
		Advance(FrameSeconds);
		EXPECT_EQ(TakeLog(), Case.NextFrame);
		// Takes this case's component out of the world, so its remaining attacks don't tick into
		// the next case's log.
		Combat->GetOwner()->Destroy();
	}
}

TEST_F(FCombatTest, ATickPassNestedInAnAttacksTickLeavesTheOuterPassIntact)
{
	UCombatComponent* Combat = AddCombat(SpawnCharacter());
	UAttackBase* Other = MakeAttack(Combat, TEXT("Other"));
	UAttackBase* Extras[] = {MakeAttack(Combat, TEXT("Extra1")), MakeAttack(Combat, TEXT("Extra2")), MakeAttack(Combat, TEXT("Extra3"))};
	bool bNested = false;
	// Enough new attacks that the nested pass needs a larger snapshot than the outer one holds.
	UClass* Nesting = FContentClassBuilder(TEXT("/Game/Tests/BP_NestingAttack"), UAttackBase::StaticClass())
		.Override(TEXT("Tick"), [&](UAttackBase* Self, float) {
			Note(Name(Self) + " Tick");
			// True only the first time; without it the nested pass would tick this attack again
			// and recurse without end.
			if (!std::exchange(bNested, true))
			{
				for (UAttackBase* Extra : Extras)
				{
					Combat->StartAttack(Extra);
				}
				// Runs a second complete pass while the outer one is still in the middle of its
				// list.
				Combat->TickComponent(FrameSeconds, LEVELTICK_All, &Combat->PrimaryComponentTick);
			}
		})
		.Build();
	Combat->StartAttack(NewObject<UAttackBase>(Combat, Nesting, FName(TEXT("Nester"))));
	Combat->StartAttack(Other);
	TakeLog();

	Advance(FrameSeconds);
	// The nested pass covers all five attacks. The outer pass then goes on with Other, the only
	// one left of the two it began with, so Other ticks twice and the extras once.
	EXPECT_EQ(TakeLog(), (FCombatLines{"Nester Tick", "Extra1 Start", "Extra2 Start", "Extra3 Start",
		"Nester Tick", "Other Tick", "Extra1 Tick", "Extra2 Tick", "Extra3 Tick", "Other Tick"}));
}

TEST_F(FCombatTest, InterruptEndsWeaponAttacksFirstThenTheRestOnce)
{
	UCombatComponent* Combat = AddCombat(SpawnCharacter());
	UAttackBase* Swing = MakeAttack(Combat, TEXT("Swing"));
	UAttackBase* Kick = MakeAttack(Combat, TEXT("Kick"));
	Combat->StartAttack(Kick);
	// A weapon attack is recorded twice, under its slot and among the active attacks, so an
	// interrupt could easily end it two times.
	Combat->StartWeaponAttack(Tag("Slot.Right"), Swing);
	// An entry with no attack has to be cleared without raising an event.
	Combat->WeaponActiveAttacks.Add(Tag("Slot.Stale"), nullptr);
	Combat->bIsAttack = true;
	MakeNextAttack(Combat) = true;
	TakeLog();

	Combat->InterruptAttack();
	// Kick started first but ends last, because the weapon attacks are handled before the others;
	// Swing is then no longer there to be ended again.
	EXPECT_EQ(TakeLog(), (FCombatLines{"Swing End", "Kick End"}));
	EXPECT_TRUE(Combat->ActiveAttacks.IsEmpty());
	EXPECT_TRUE(Combat->WeaponActiveAttacks.IsEmpty());
	EXPECT_TRUE(Combat->bIsAttack && MakeNextAttack(Combat)) << "the moveset state is left alone";

	UClass* Overriding = FContentClassBuilder(TEXT("/Game/Tests/BP_OwnInterrupt"), UCombatComponent::StaticClass())
		.Override(TEXT("InterruptAttack"), [this](UCombatComponent*) { Note("content interrupt"); })
		.Build();
	UCombatComponent* Own = NewObject<UCombatComponent>(SpawnCharacter(), Overriding);
	// This component is neither registered nor begun, and an inactive one refuses attacks, so it
	// is activated by hand.
	Own->Activate();
	Own->StartAttack(Kick);
	TakeLog();
	Own->InterruptAttack();
	EXPECT_EQ(TakeLog(), FCombatLines{"content interrupt"}) << "the override replaces the native body";
	// Nothing native ran, so the attack is still active; an override has to end the attacks itself
	// if it wants them ended.
	EXPECT_TRUE(Own->ActiveAttacks.Contains(Kick));
}

TEST_F(FCombatTest, WeaponAttackBookkeepingFollowsTheSlotNotTheAttack)
{
	UCombatComponent* Combat = AddCombat(SpawnCharacter());
	UAttackBase* First = MakeAttack(Combat, TEXT("First"));
	UAttackBase* Second = MakeAttack(Combat, TEXT("Second"));
	TakeLog();
	Combat->StartWeaponAttack(Tag("Slot.Right"), First);
	// The slot now refers to Second, but First stays among the active attacks and goes on running.
	Combat->StartWeaponAttack(Tag("Slot.Right"), Second);
	EXPECT_EQ(TakeLog(), (FCombatLines{"First Start", "Second Start"})) << "a replaced attack is not ended";

	// The slot and the attack are treated separately: the entry is removed whichever attack it
	// holds, and the attack passed in is the one that ends.
	Combat->EndWeaponAttack(Tag("Slot.Right"), First);
	EXPECT_EQ(TakeLog(), FCombatLines{"First End"}) << "the slot's entry (Second) goes, only First ends";
	EXPECT_FALSE(Combat->WeaponActiveAttacks.Contains(Tag("Slot.Right")));
	EXPECT_TRUE(Combat->ActiveAttacks.Contains(Second));

	Combat->StartWeaponAttack(Tag("Slot.Left"), First);
	// EndAttack removes from the active attacks only and leaves the slot entries alone, so First
	// is still listed under the left slot.
	Combat->EndAttack(First);
	Combat->EndAttack(Second);
	EXPECT_TRUE(Combat->HasActiveAttack()) << "the stale slot entry still counts";
	// With null no attack ends, but the slot's entry still goes, which brings HasActiveAttack back
	// to false.
	Combat->EndWeaponAttack(Tag("Slot.Left"), nullptr);
	EXPECT_FALSE(Combat->HasActiveAttack());
}

TEST_F(FCombatTest, ApplyAttackToTargetReportsOnlyToALiveNativeInstigator)
{
	UClass* Listening = FContentClassBuilder(TEXT("/Game/Tests/BP_ListeningWeapon"), AWeapon::StaticClass())
		.Override(TEXT("OnAttackHit"), [this](AWeapon* Self, UAttackBase*, AActor* Target, FHitResult) { Note(Name(Self) + " hit " + Name(Target)); })
		.Build();
	// Implements the interface in content only, so the object has no native interface part to call
	// and its event is expected to stay silent.
	UClass* ContentOnly = FContentClassBuilder(TEXT("/Game/Tests/BP_ContentInstigator"), AActor::StaticClass())
		.Implements(UAttackInstigatorInterface::StaticClass())
		.Override(TEXT("OnAttackHit"), [this](AActor*, UAttackBase*, AActor*, FHitResult) { Note("content instigator hit"); })
		.Build();
	ACharacter* Character = SpawnCharacter();
	UCombatComponent* Combat = AddCombat(Character);
	AActor* Target = World->SpawnActor<AActor>();
	// Returns a step that gives an attack another Owner, the field that decides who is told about
	// a hit.
	const auto Rewrite = [&](AActor* NewOwner) { return [=](UAttackBase* Attack) { Attack->Owner = NewOwner; }; };
	AWeapon* Destroyed = SpawnWeapon(Combat, Tag("Slot.Right"), Listening);
	// The pointer stays non-null after this, so a plain null check would not be enough to keep the
	// hit from being reported.
	Destroyed->Destroy();
	struct FCase
	{
		const char* Name;
		std::function<void(UAttackBase*)> Arrange;
		FCombatLines Reported;
	};
	AWeapon* Weapon = SpawnWeapon(Combat, Tag("Slot.Right"), Listening);
	// Only the first case expects a line. The others are a character, a content-only implementer,
	// a destroyed weapon and null, and each has to be skipped without an event.
	const FCase Cases[] = {
		{"its weapon", [](UAttackBase*) {}, {Name(Weapon) + " hit " + Name(Target)}},
		{"rewritten to a character", Rewrite(Character), {}},
		{"rewritten to a content-only implementer", Rewrite(World->SpawnActor<AActor>(ContentOnly)), {}},
		{"rewritten to a destroyed weapon", Rewrite(Destroyed), {}},
		{"rewritten to null", Rewrite(nullptr), {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UAttackBase* Attack = MakeAttack(Weapon, TEXT("Swing"));
		// Set ahead of Arrange, so the first case, whose step does nothing, keeps the weapon as
		// owner.
		Attack->Owner = Weapon;
		Case.Arrange(Attack);
		// Clears whatever creating the attack logged, leaving only the report of the hit to
		// compare.
		TakeLog();
		ApplyAttackToTarget(Attack, Target, FHitResult());
		EXPECT_EQ(TakeLog(), Case.Reported);
	}
}
