/*
 * Checks what healing, changing the maximum and announcing a death do to health, and which
 * broadcasts they send in which order. The table tests give each case a fresh component, write its
 * starting health through reflection, attach the listener and compare the complete log after one
 * call. The log is shared by the whole test, so it is cleared between cases.
 */
#include "HealthTestFixture.h"

namespace
{
	using FHealthHealingTest = FHealthTest;
}

TEST_F(FHealthHealingTest, AddHealthClampsToZeroAndMaxAndReportsTheAmountAsked)
{
	struct FCase
	{
		const char* Name;
		float Start;
		float Amount;
		float HealthAfter;
	};
	// Healed carries the amount asked for and HealthChanged the clamped result: 30 added at 90
	// logs "Healed 30", then "HealthChanged 100".
	const FCase Cases[] = {
		{"heals", 50.f, 30.f, 80.f},
		{"stops at max", 90.f, 30.f, 100.f},
		{"revives the dead", -10.f, 30.f, 20.f},
		{"negative lowers, never below 0", 50.f, -80.f, 0.f},
		{"pulls health above max back down", 150.f, 0.f, 100.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UHealthComponent* Health = SpawnHealthActor();
		// Writing the property directly neither clamps nor broadcasts, which is what makes
		// starting values such as -10 and 150 possible.
		SetHealth(Health, Case.Start);
		Listen(Health);

		Health->AddHealth(Case.Amount);
		EXPECT_EQ(Log->Texts(), (FHealthLines{"Healed " + Number(Case.Amount), "HealthChanged " + Number(Case.HealthAfter)}))
			<< "never a damaged or died broadcast";
		EXPECT_EQ(GetHealth(Health), Case.HealthAfter);
		EXPECT_EQ(Health->IsAlive(), Case.HealthAfter > 0.f);
		Log->Clear();
	}
}

TEST_F(FHealthHealingTest, SetMaxHealthAlwaysAnnouncesBothValues)
{
	struct FCase
	{
		const char* Name;
		float Start;
		float NewMax;
		bool bAdjust;
		float HealthAfter;
	};
	// Adjusting sets health to the new maximum, even upwards: -10 with a maximum of 80 becomes 80.
	// Without it health is left alone and may exceed the maximum. Reaching 0 this way sends no
	// Died line.
	const FCase Cases[] = {
		{"lowered, health kept above it", 100.f, 50.f, false, 100.f},
		{"lowered and adjusted", 100.f, 50.f, true, 50.f},
		{"raised and adjusted revives", -10.f, 80.f, true, 80.f},
		{"unchanged", 100.f, 100.f, false, 100.f},
		{"adjusted to 0 kills silently", 100.f, 0.f, true, 0.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UHealthComponent* Health = SpawnHealthActor();
		SetHealth(Health, Case.Start);
		Listen(Health);

		Health->SetMaxHealth(Case.NewMax, Case.bAdjust);
		EXPECT_EQ(Log->Texts(), (FHealthLines{"MaxHealthChanged " + Number(Case.NewMax), "HealthChanged " + Number(Case.HealthAfter)}));
		EXPECT_EQ(Health->MaxHealth, Case.NewMax);
		EXPECT_EQ(GetHealth(Health), Case.HealthAfter);
		Log->Clear();
	}
}

TEST_F(FHealthHealingTest, HealingAndDeathAnnouncementIgnoreActivityAndTimeout)
{
	UHealthComponent* Health = SpawnHealthActor();
	Health->ApplyDamage(Damage(40.f));
	// Comes after the damage, which took health to 60 and started the timeout. The 10 healed below
	// makes 70, the value the remaining lines repeat.
	Health->Deactivate();
	Listen(Health);

	Health->AddHealth(10.f);
	Health->SetMaxHealth(120.f, false);
	FDamageInfo Last = Damage(7.f);
	Health->HandleDeath(Last);
	EXPECT_EQ(Log->Texts(), (FHealthLines{"Healed 10", "HealthChanged 70", "MaxHealthChanged 120", "HealthChanged 70", "Died 7 at 70"}))
		<< "HandleDeath announces without testing or touching health";
	EXPECT_TRUE(Health->IsAlive());
	EXPECT_TRUE(IsTimeoutRunning(Health));
}
