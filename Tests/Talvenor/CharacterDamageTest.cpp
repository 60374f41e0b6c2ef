/*
 * Checks how a character reacts to damage: which montage it plays, when it is stunned and
 * released, and in which order its events come. The tests write montage properties by name, send
 * damage through the health component and compare the drained event log and the active montage
 * with what is expected. TakeLog empties the log as it returns it, so a call just before the
 * tested step drops the lines left by the setup.
 */
#include "CharacterTestFixture.h"
#include "TalvenorGameplayTags.h"

#include <functional>

namespace
{
	using FCharacterDamageTest = FCharacterTest;

	FGameplayTagContainer Tags(std::initializer_list<FGameplayTag> List)
	{
		FGameplayTagContainer Container;
		for (const FGameplayTag& Tag : List)
		{
			Container.AddTag(Tag);
		}
		return Container;
	}
}

TEST_F(FCharacterDamageTest, ASurvivedHitStunsAndPlaysTheReactionOfItsDirectionAndCarryState)
{
	const FGameplayTag Front = TalvenorGameplayTags::Damage_Direction_Front;
	const FGameplayTag Carry = TalvenorGameplayTags::Character_State_Carry;
	UAnimMontage* Default = MakeMontage(TEXT("AM_Default"));
	UAnimMontage* FrontOrCarried = MakeMontage(TEXT("AM_FrontCarry"));
	UAnimMontage* FrontOnly = MakeMontage(TEXT("AM_Front"));
	// With a length of 0 this montage does not start, which is what the BreakDefault case needs.
	UAnimMontage* Broken = MakeMontage(TEXT("AM_Broken"), 0.f);

	struct FCase
	{
		const char* Name;
		// An offset from the character, not a world position; zero stands for a hit without a
		// location.
		FVector HitLocation;
		bool bCarrying;
		// Optional: an empty function tests false and is not called, so most rows pass {}.
		std::function<void(ACharacterBase*)> Arrange;
		// Null means that no reaction is left playing, and the character is then expected not to
		// be stunned either.
		const UAnimMontage* Played;
		FCharacterLines Events;
	};
	const auto BreakDefault = [Broken](ACharacterBase* Character) { PropertyValue<UAnimMontage*>(Character, TEXT("DefaultDamageMontage")) = Broken; };
	// Entry 0 is the first that matches a front hit. Entry 1 also holds the front tag and has a
	// montage, yet the row expects null: the search does not move on past a match without a
	// montage.
	const auto NullFrontEntry = [](ACharacterBase* Character) { PropertyValue<TArray<FTagedAnimMontage>>(Character, TEXT("OnDamageMontages"))[0].Montage = nullptr; };
	const auto Immortal = [](ACharacterBase* Character) { Health(Character)->bImmortal = true; };
	const FCharacterLines StunnedAndReceived = {"Stunned", "DamageReceived 10"};
	const FCharacterLines StunCleared = {"Stunned", "Unstunned", "DamageReceived 10"};
	const FCase Cases[] = {
		// A location of (0, 0, 0) is no location: nothing is wanted, so the default plays although entries exist.
		{"no location", FVector::ZeroVector, false, {}, Default, StunnedAndReceived},
		{"front: the first entry holding the tag, whatever else it holds", FVector(100, 0, 0), false, {}, FrontOrCarried, StunnedAndReceived},
		{"front while carrying", FVector(100, 0, 0), true, {}, FrontOrCarried, StunnedAndReceived},
		{"back: no entry, the default", FVector(-100, 0, 0), false, {}, Default, StunnedAndReceived},
		{"beside counts as front", FVector(0, 100, 0), false, {}, FrontOrCarried, StunnedAndReceived},
		{"closer than 0.01 counts as front", FVector(0.001, 0.001, 0.001), false, {}, FrontOrCarried, StunnedAndReceived},
		{"carrying, no location: an entry holding the carry tag", FVector::ZeroVector, true, {}, FrontOrCarried, StunnedAndReceived},
		{"a matching entry without a montage clears the stun at once", FVector(100, 0, 0), false, NullFrontEntry, nullptr, StunCleared},
		{"a montage that does not play clears the stun at once", FVector(-100, 0, 0), false, BreakDefault, nullptr, StunCleared},
		{"immortal health still reacts", FVector(-100, 0, 0), false, Immortal, Default, StunnedAndReceived},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Actors are placed apart: a hit location is relative to the character's own.
		const FVector Origin(1000.0 * (&Case - Cases), 0.0, 0.0);
		ACharacterBase* Character = SpawnCharacter(false, Origin);
		PropertyValue<UAnimMontage*>(Character, TEXT("DefaultDamageMontage")) = Default;
		// The order matters: a front hit finds entry 0 through its front tag before it reaches
		// entry 1, so FrontOnly is expected in no row. The last entry has neither montage nor
		// tags, and the rows that expect the default show that it is not picked when nothing else
		// matches.
		PropertyValue<TArray<FTagedAnimMontage>>(Character, TEXT("OnDamageMontages")) = {{FrontOrCarried, Tags({Front, Carry})}, {FrontOnly, Tags({Front})}, {nullptr, FGameplayTagContainer()}};
		Character->bHasPickupItem = Case.bCarrying;
		if (Case.Arrange)
		{
			Case.Arrange(Character);
		}
		TakeLog();

		// A zero offset is passed on as zero. Adding the origin would turn it into a real
		// location: the seventh row stands at (6000, 0, 0), and that sum would no longer mean that
		// there is no location.
		Health(Character)->ApplyDamage(Damage(10.f, Case.HitLocation.IsZero() ? FVector::ZeroVector : Origin + Case.HitLocation));
		EXPECT_EQ(TakeLog(), Case.Events);
		EXPECT_EQ(Anim(Character)->GetCurrentActiveMontage(), Case.Played);
		EXPECT_EQ(Character->GetIsStunned(), Case.Played != nullptr);
	}
}

TEST_F(FCharacterDamageTest, TheReactionsEndClearsTheStunOnlyOfALivingCharacter)
{
	ACharacterBase* Survivor = SpawnCharacter();
	ACharacterBase* Doomed = SpawnCharacter(false, FVector(1000, 0, 0));
	for (ACharacterBase* Character : {Survivor, Doomed})
	{
		// The character's name keeps the two montages apart as objects, and 0.5 s is short enough
		// to end within the time advanced below.
		PropertyValue<UAnimMontage*>(Character, TEXT("DefaultDamageMontage")) = MakeMontage(*(TEXT("AM_Hit_") + Character->GetName()), 0.5f);
		Health(Character)->DamageTimeout = 0.f;
		Health(Character)->ApplyDamage(Damage(10.f));
	}
	// Healed to nothing while the reaction plays: the character has died meanwhile.
	Health(Doomed)->AddHealth(-1000.f);
	// Both characters write to the same log. Dropping the hits and the death here leaves the end
	// of the reactions as the only source of later lines.
	TakeLog();

	// 0.75 s outlasts the 0.5 s reaction, so the end of the montage has been handled for both
	// characters.
	Advance(0.75f);
	EXPECT_FALSE(Survivor->GetIsStunned());
	EXPECT_TRUE(Doomed->GetIsStunned());
	EXPECT_EQ(TakeLog(), FCharacterLines{"Unstunned"});
}

TEST_F(FCharacterDamageTest, HitsInterruptAttacksAndLethalOnesReactBeforeTheDeath)
{
	ACharacterBase* Character = SpawnCharacter(true);
	UCombatComponent* CombatComponent = Combat(Character);
	ASSERT_NE(CombatComponent, nullptr);
	ASSERT_EQ(PropertyValue<UCombatComponent*>(Character, TEXT("CombatComponent")), CombatComponent) << "found once its components are initialised";
	UAnimMontage* Death = MakeMontage(TEXT("AM_Death"));
	PropertyValue<UAnimMontage*>(Character, TEXT("DefaultDeathMontage")) = Death;
	PropertyValue<UAnimMontage*>(Character, TEXT("DefaultDamageMontage")) = MakeMontage(TEXT("AM_Hit"));
	// Set on the component and read back through the character, which shows that GetIsAttack
	// reflects the combat component.
	CombatComponent->bIsAttack = true;
	EXPECT_TRUE(Character->GetIsAttack());
	TakeLog();

	// Far more than the character's health, so the same call both hurts and kills. For a survived
	// hit the stun is logged before the damage; here it comes after it, together with the death.
	Health(Character)->ApplyDamage(Damage(1000.f));
	EXPECT_EQ(TakeLog(), (FCharacterLines{"DamageReceived 1000", "Stunned", "Died"})) << "a lethal hit does not stun before the death";
	EXPECT_EQ(Anim(Character)->GetCurrentActiveMontage(), Death);
	EXPECT_FALSE(CombatComponent->IsActive());
	EXPECT_TRUE(Character->GetIsStunned());

	// Two seconds outlast the 1 s that MakeMontage gives both the hit and the death montage, so a
	// stun tied to a montage's end would be gone by now.
	Advance(2.f);
	EXPECT_TRUE(Character->GetIsStunned()) << "the dead stay stunned";
	Health(Character)->ApplyDamage(Damage(10.f));
	EXPECT_EQ(TakeLog(), FCharacterLines{}) << "damage the component ignores reaches no handler";
}
