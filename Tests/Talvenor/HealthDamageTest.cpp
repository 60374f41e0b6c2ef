/*
 * Checks when a health component accepts damage, what it announces and in which order. Most tests
 * spawn an actor, attach the log with Listen, bring the component into some state, clear the log,
 * act, and then compare the lines, the health and the timeout. The numbers build on a starting
 * health of 100 and a default damage timeout that ends between 0.9 s and 1.1 s after a hit.
 */
#include "HealthTestFixture.h"

#include "TalvenorGameplayTags.h"

#include <functional>
#include <limits>

namespace
{
	using FHealthDamageTest = FHealthTest;
}

TEST_F(FHealthDamageTest, DamageCountsOnlyWhileEveryGateIsOpen)
{
	struct FCase
	{
		const char* Name;
		// Runs after Listen and before the log is cleared, so whatever it causes is not part of
		// the expected lines.
		std::function<void(UHealthComponent*)> Arrange;
		// The number after "at" is the health at the moment of the announcement: "Damaged 30 at
		// 70" means that it was already lowered.
		FHealthLines Announced;
		float HealthAfter;
		// True in the "timeout running" row because of the arranging hit, not because of the
		// refused one.
		bool bTimeoutAfter;
	};
	// Each refusing row closes one gate and expects silence. Immortality is no such gate: the hit
	// is announced and starts a timeout, and only the loss of health is left out.
	const FCase Cases[] = {
		{"counted", [](UHealthComponent*) {}, {"HealthChanged 70", "Damaged 30 at 70"}, 70.f, true},
		{"inactive", [](UHealthComponent* Health) { Health->Deactivate(); }, {}, 100.f, false},
		{"timeout running", [](UHealthComponent* Health) { Health->ApplyDamage(Damage(10.f)); }, {}, 90.f, true},
		{"health at 0", [](UHealthComponent* Health) { SetHealth(Health, 0.f); }, {}, 0.f, false},
		{"health below 0", [](UHealthComponent* Health) { SetHealth(Health, -5.f); }, {}, -5.f, false},
		{"cannot be damaged", [](UHealthComponent* Health) { Health->bCanBeDamaged = false; }, {}, 100.f, false},
		{"immortal: announced, health kept", [](UHealthComponent* Health) { Health->bImmortal = true; }, {"Damaged 30 at 100"}, 100.f, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UHealthComponent* Health = SpawnHealthActor();
		ASSERT_TRUE(Health->IsActive()) << "auto-activated";
		Listen(Health);
		Case.Arrange(Health);
		Log->Clear();

		Health->ApplyDamage(Damage(30.f));
		EXPECT_EQ(Log->Texts(), Case.Announced);
		EXPECT_EQ(GetHealth(Health), Case.HealthAfter);
		EXPECT_EQ(IsTimeoutRunning(Health), Case.bTimeoutAfter) << "refused damage starts no timeout";
	}
}

TEST_F(FHealthDamageTest, TimeoutSwallowsFurtherDamageUntilItsTimerFires)
{
	UHealthComponent* Health = SpawnHealthActor();
	Health->ApplyDamage(Damage(10.f));

	Advance(0.9f);
	// If this hit restarted the timer, the timeout would last until about 1.9 s and still be
	// running at the check after 1.1 s.
	Health->ApplyDamage(Damage(10.f));
	EXPECT_EQ(GetHealth(Health), 90.f) << "within DamageTimeout";
	EXPECT_TRUE(IsTimeoutRunning(Health)) << "swallowed damage does not restart or end it";

	Advance(0.2f);
	EXPECT_FALSE(IsTimeoutRunning(Health));
	Health->ApplyDamage(Damage(10.f));
	EXPECT_EQ(GetHealth(Health), 80.f);
}

TEST_F(FHealthDamageTest, NonPositiveTimeoutLetsEveryHitCount)
{
	for (const float Timeout : {0.f, -1.f})
	{
		SCOPED_TRACE(Timeout);
		UHealthComponent* Health = SpawnHealthActor();
		Health->DamageTimeout = Timeout;
		// All three hits land without a tick between them: 100 - 3 * 30 leaves 10.
		for (int32 Hit = 0; Hit < 3; ++Hit)
		{
			Health->ApplyDamage(Damage(30.f));
		}
		EXPECT_EQ(GetHealth(Health), 10.f);
		EXPECT_FALSE(IsTimeoutRunning(Health));
	}
}

TEST_F(FHealthDamageTest, LethalDamageAnnouncesChangeDamageAndDeathInOrder)
{
	UHealthComponent* Health = SpawnHealthActor();
	Listen(Health);
	// 30 more than the full health, so the result is -30 if nothing clamps it.
	FDamageInfo Hit = Damage(130.f);
	Hit.DamageIdentifier.AddTag(TalvenorGameplayTags::Damage_Direction_Front);
	Hit.DamageHit.Location = FVector(10.0, 20.0, 30.0);

	Health->ApplyDamage(Hit);
	EXPECT_EQ(Log->Texts(), (FHealthLines{"HealthChanged -30", "Damaged 130 at -30", "Died 130 at -30"}))
		<< "health goes negative unclamped, and listeners already see it";
	EXPECT_FALSE(Health->IsAlive());
	for (const FHealthLog::FEntry& Entry : Log->Entries)
	{
		EXPECT_EQ(Entry.Sender, Health) << Entry.Text;
	}
	// Entries 1 and 2 are the damage and the death, which must both carry the tags and location of
	// the original hit. Entry 0 is the health change.
	for (const FHealthLog::FEntry* Entry : {&Log->Entries[1], &Log->Entries[2]})
	{
		EXPECT_EQ(Entry->DamageInfo.DamageIdentifier, Hit.DamageIdentifier) << Entry->Text;
		EXPECT_EQ(Entry->DamageInfo.DamageHit.Location, Hit.DamageHit.Location) << Entry->Text;
	}

	// Lets the timeout of the lethal hit run out, so that the refusals below come from the death
	// and not from the timeout.
	Advance(1.1f);
	Log->Clear();
	Health->ApplyDamage(Damage(10.f));
	Health->Die(FDamageInfo());
	EXPECT_TRUE(Log->Texts().empty()) << "the dead take no more damage";
	EXPECT_EQ(GetHealth(Health), -30.f);
}

TEST_F(FHealthDamageTest, NegativeDamageRaisesHealthWithoutBoundAndStillCounts)
{
	UHealthComponent* Health = SpawnHealthActor();
	Listen(Health);

	// 100 - (-50) gives 150, above the max health of 100. The hit still counts as damage and
	// starts a timeout.
	Health->ApplyDamage(Damage(-50.f));
	EXPECT_EQ(Log->Texts(), (FHealthLines{"HealthChanged 150", "Damaged -50 at 150"}));
	EXPECT_TRUE(IsTimeoutRunning(Health));
}

TEST_F(FHealthDamageTest, DieDealsMaxHealthUnderTheRulesOfDamage)
{
	struct FCase
	{
		const char* Name;
		std::function<void(UHealthComponent*)> Arrange;
		FHealthLines Announced;
		float HealthAfter;
	};
	// Die is damage worth max health, not a way around the gates. With the max lowered to 50 while
	// health stays at 100, it deals 50 and the actor survives with 50; during a timeout it does
	// nothing at all.
	const FCase Cases[] = {
		{"alive", [](UHealthComponent*) {}, {"HealthChanged 0", "Damaged 100 at 0", "Died 100 at 0"}, 0.f},
		{"during a timeout", [](UHealthComponent* Health) { Health->ApplyDamage(Damage(10.f)); }, {}, 90.f},
		{"health above max", [](UHealthComponent* Health) { Health->SetMaxHealth(50.f, false); }, {"HealthChanged 50", "Damaged 50 at 50"}, 50.f},
		{"immortal", [](UHealthComponent* Health) { Health->bImmortal = true; }, {"Damaged 100 at 100"}, 100.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UHealthComponent* Health = SpawnHealthActor();
		Listen(Health);
		Case.Arrange(Health);
		Log->Clear();

		// The 5 must not show up in the lines, since Die puts max health in its place and keeps
		// the tag.
		FDamageInfo Fall = Damage(5.f);
		Fall.DamageIdentifier.AddTag(TalvenorGameplayTags::Damage_Type_Fall);
		Health->Die(Fall);
		EXPECT_EQ(Log->Texts(), Case.Announced);
		EXPECT_EQ(GetHealth(Health), Case.HealthAfter);
		for (const FHealthLog::FEntry& Entry : Log->Entries)
		{
			// Only these lines are checked for the tag; a health change is not about the damage
			// record.
			if (Entry.Text.starts_with("Damaged") || Entry.Text.starts_with("Died"))
			{
				EXPECT_TRUE(Entry.DamageInfo.DamageIdentifier.HasTagExact(TalvenorGameplayTags::Damage_Type_Fall)) << "the record is kept, only its value replaced";
			}
		}
	}
}

TEST_F(FHealthDamageTest, WhatAListenerDoesInsideTheBroadcastCountsAndEveryDeathIsAnnouncedOnce)
{
	struct FCase
	{
		const char* Name;
		// Called from inside the OnDamaged broadcast of the first hit, before ApplyDamage has
		// returned.
		std::function<void(UHealthComponent*)> AnswerFirstHit;
		FHealthLines Announced;
	};
	// The nested hits count, so the timeout cannot have started before the broadcast. In the
	// second row AddHealth takes the health to 0 without announcing a death; the outer hit does so
	// when it resumes, with its own value of 50. In the other two rows a death was already
	// announced inside the broadcast, and the outer hit adds no second one.
	const FCase Cases[] = {
		{"a second, lethal damage", [](UHealthComponent* Target) { Target->ApplyDamage(Damage(60.f)); },
			{"HealthChanged 50", "Damaged 50 at 50", "HealthChanged -10", "Damaged 60 at -10", "Died 60 at -10"}},
		{"a non-lethal damage, then the rest of the health taken",
			[](UHealthComponent* Target)
			{
				Target->ApplyDamage(Damage(10.f));
				Target->AddHealth(-1000.f);
			},
			{"HealthChanged 50", "Damaged 50 at 50", "HealthChanged 40", "Damaged 10 at 40", "Healed -1000", "HealthChanged 0", "Died 50 at 0"}},
		{"its own death announcement, then the rest of the health taken",
			[](UHealthComponent* Target)
			{
				Target->HandleDeath(Damage(7.f));
				Target->AddHealth(-1000.f);
			},
			{"HealthChanged 50", "Damaged 50 at 50", "Died 7 at 50", "Healed -1000", "HealthChanged 0"}},
	};
	// Content that answers the first hit from inside its OnDamaged.
	const FCase* Current = nullptr;
	FContentClassBuilder Builder(TEXT("/Game/Tests/BP_Retaliator"), UObject::StaticClass());
	// Current is captured by reference, so this one class serves every row as the loop points it
	// to the next case. The function takes the delegate's own signature so that it can be bound to
	// it.
	Builder.Function(TEXT("Answer"), FDamagedSignature::GetDelegateSignature(), [&Current](UObject*, UHealthComponent* Target, FDamageInfo Info) {
		// Only the first hit has the value 50. The nested ones, 60 and 10, fail this test, so the
		// answer does not call itself again.
		if (Info.Value == 50.f)
		{
			Current->AnswerFirstHit(Target);
		}
	});
	UClass* RetaliatorClass = Builder.Build();
	ASSERT_NE(RetaliatorClass, nullptr);

	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Current = &Case;
		UHealthComponent* Health = SpawnHealthActor();
		Listen(Health);
		FScriptDelegate Answer;
		Answer.BindUFunction(NewObject<UObject>(GetTransientPackage(), RetaliatorClass), FName(TEXT("Answer")));
		// Added after Listen: the expected lines have "Damaged 50 at 50" logged before anything
		// the answer causes.
		Health->OnDamaged.Add(Answer);
		Log->Clear();

		Health->ApplyDamage(Damage(50.f));
		EXPECT_EQ(Log->Texts(), Case.Announced);
		EXPECT_TRUE(IsTimeoutRunning(Health));
	}
}

// Covers a component without a world and one whose world is ending. Neither gets a timeout, so the
// second hit counts as well: 100 - 30 - 30 leaves 40.
TEST_F(FHealthDamageTest, DamageOutsideAPlayingWorldCountsWithoutTimeout)
{
	UHealthComponent* Loose = NewObject<UHealthComponent>();
	// Activated by hand, since nothing spawns this component and an inactive one refuses damage.
	Loose->Activate();
	UHealthComponent* InTeardown = SpawnHealthActor();
	World->BeginTearingDown();

	for (UHealthComponent* Health : {Loose, InTeardown})
	{
		SCOPED_TRACE(Health == Loose ? "no world" : "world tearing down");
		Health->ApplyDamage(Damage(30.f));
		Health->ApplyDamage(Damage(30.f));
		EXPECT_EQ(GetHealth(Health), 40.f);
		EXPECT_FALSE(IsTimeoutRunning(Health));
	}
}

TEST_F(FHealthDamageTest, NaNAmountsChangeNothing)
{
	const float NaN = std::numeric_limits<float>::quiet_NaN();
	const std::pair<const char*, std::function<void(UHealthComponent*)>> Cases[] = {
		{"ApplyDamage", [NaN](UHealthComponent* Health) { Health->ApplyDamage(Damage(NaN)); }},
		{"AddHealth", [NaN](UHealthComponent* Health) { Health->AddHealth(NaN); }},
		{"SetMaxHealth adjusting", [NaN](UHealthComponent* Health) { Health->SetMaxHealth(NaN, true); }},
		{"SetMaxHealth keeping health", [NaN](UHealthComponent* Health) { Health->SetMaxHealth(NaN, false); }},
	};
	for (const auto& [Name, Act] : Cases)
	{
		SCOPED_TRACE(Name);
		UHealthComponent* Health = SpawnHealthActor();
		// Brings health to 80 while the max stays at 100, so a change to either value can be told
		// apart.
		Health->ApplyDamage(Damage(20.f));
		// Ends the timeout of that hit; otherwise it would refuse the NaN damage before its amount
		// mattered, and the timeout check below would fail.
		Advance(1.1f);
		Listen(Health);

		Act(Health);
		EXPECT_TRUE(Log->Texts().empty());
		// NaN equals nothing, not even itself, so this also fails if the health has become NaN.
		EXPECT_EQ(GetHealth(Health), 80.f);
		EXPECT_EQ(Health->MaxHealth, 100.f);
		EXPECT_FALSE(IsTimeoutRunning(Health));
		Log->Clear();
	}
}
