#include "CombatTestFixture.h"

namespace
{
	/**
	 * A character holding a sword 40 in front of it in its right slot, swinging, and an enemy character far away. The
	 * sword's capsule (radius 22) overlaps a character's capsule (radius 34) closer than 56.
	 */
	class FWeaponOverlapTest : public FCombatTest
	{
	protected:
		void SetUp() override
		{
			FCombatTest::SetUp();
			Hero = SpawnCharacter();
			UCombatComponent* Combat = AddCombat(Hero);
			Sword = SpawnWeapon(Combat, Tag("Slot.Right"), nullptr, [this](AWeapon* New) {
				PropertyValue<TArray<UAttackBase*>>(New, TEXT("InstancedAttacks")) = {MakeAttack(New, TEXT("Swing"), Tag("Attack.Swing"))};
			});
			Sword->GetRootComponent()->SetRelativeLocation(FVector(40.0, 0.0, 0.0));
			Enemy = SpawnCharacter(Far);
			Sword->OnAttackStartedNotify(Tag("Attack.Swing"));
			TakeLog();
		}

		FCombatLines Begin() const { return {"Swing BeginOverlap " + Name(Enemy)}; }
		FCombatLines End() const { return {"Swing EndOverlap " + Name(Enemy)}; }

		const FVector Far = FVector(500.0, 0.0, 0.0);
		ACharacter* Hero = nullptr;
		AWeapon* Sword = nullptr;
		ACharacter* Enemy = nullptr;
	};
}

TEST_F(FWeaponOverlapTest, OverlapsBeginAndEndAsEitherSideMoves)
{
	EXPECT_TRUE(Capsule(Sword)->IsOverlappingActor(Hero)) << "the sword touches its own character, but the attack never hears of it";

	Enemy->SetActorLocation(FVector(90.0, 0.0, 0.0));
	EXPECT_EQ(TakeLog(), Begin()) << "at once, not at the next tick";
	Enemy->SetActorLocation(FVector(90.0, 10.0, 0.0));
	Advance(FrameSeconds);
	EXPECT_EQ(TakeLog(), FCombatLines{"Swing Tick"}) << "once per pair: neither a move within it nor a tick begins it again";
	Enemy->SetActorLocation(Far);
	EXPECT_EQ(TakeLog(), End());

	// Attached, the sword moves with the hand that carries it.
	Hero->SetActorLocation(Far - FVector(90.0, 0.0, 0.0));
	EXPECT_EQ(TakeLog(), Begin());
	EXPECT_TRUE(Enemy->GetCapsuleComponent()->IsOverlappingActor(Sword));
	Hero->SetActorLocation(FVector::ZeroVector);
	EXPECT_EQ(TakeLog(), End());
}

TEST_F(FWeaponOverlapTest, SwitchingTheCapsulesCollisionEndsAndBeginsItsOverlaps)
{
	Enemy->SetActorLocation(FVector(90.0, 0.0, 0.0));
	TakeLog();

	Capsule(Sword)->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	EXPECT_EQ(TakeLog(), End());
	EXPECT_FALSE(Enemy->GetCapsuleComponent()->IsOverlappingActor(Sword));
	Capsule(Sword)->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	EXPECT_EQ(TakeLog(), Begin()) << "already inside the enemy when switched on";

	// The end of the swing unregisters the attack before the capsule goes quiet, so the attack hears no end.
	Sword->OnAttackEndedNotify(Tag("Attack.Swing"));
	EXPECT_EQ(TakeLog(), (FCombatLines{"Swing End", "WeaponAttackEnded Attack.Swing"}));
	EXPECT_FALSE(Enemy->GetCapsuleComponent()->IsOverlappingActor(Sword));
	Sword->OnAttackStartedNotify(Tag("Attack.Swing"));
	EXPECT_EQ(TakeLog(), (FCombatLines{"Swing Start", "WeaponAttackStarted Attack.Swing", "Swing BeginOverlap " + Name(Enemy)}));
}

TEST_F(FWeaponOverlapTest, DestroyingEitherSideEndsTheOverlap)
{
	Enemy->SetActorLocation(FVector(90.0, 0.0, 0.0));
	ACharacter* Second = SpawnCharacter(FVector(40.0, 50.0, 0.0));
	EXPECT_EQ(TakeLog(), (FCombatLines{"Swing BeginOverlap " + Name(Enemy), "Swing BeginOverlap " + Name(Second)}));

	Enemy->Destroy();
	EXPECT_EQ(TakeLog(), End());
	EXPECT_FALSE(Capsule(Sword)->IsOverlappingActor(Enemy));

	// The sword goes with its character; the survivor's capsule no longer overlaps it.
	Hero->Destroy();
	EXPECT_FALSE(IsValid(Sword));
	EXPECT_FALSE(Second->GetCapsuleComponent()->IsOverlappingActor(Sword));
	Advance(FrameSeconds);
	TArray<AActor*> Overlapping;
	Second->GetCapsuleComponent()->GetOverlappingActors(Overlapping);
	EXPECT_TRUE(Overlapping.IsEmpty());
}
