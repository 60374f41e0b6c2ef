/*
 * Checks how a character dies, and a few smaller rules about its walking speed and tags. Deaths
 * are caused through the health component, by a direct call or by dropping the character under the
 * world's kill height, and are observed in the event log and the active montage. Properties are
 * written by name, and time passes only when a test calls Advance.
 */
#include "Animation/AnimNotifies/AnimNotify_PlayMontageNotify.h"
#include "CharacterTestFixture.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/WorldSettings.h"
#include "TalvenorGameplayTags.h"

namespace
{
	using FCharacterDeathTest = FCharacterTest;
}

TEST_F(FCharacterDeathTest, TheDeathMontageIsChosenByTheDamagesIdentifierAndStopsTheOthers)
{
	const FGameplayTag Fall = TalvenorGameplayTags::Damage_Type_Fall;
	UAnimMontage* Default = MakeMontage(TEXT("AM_Death"));
	UAnimMontage* FallDeath = MakeMontage(TEXT("AM_FallDeath"));
	// Ten seconds long, and this test advances no frame, so it can only have stopped because the
	// death montage stopped it.
	UAnimMontage* Idle = MakeMontage(TEXT("AM_Idle"), 10.f);
	ACharacterBase* Character = SpawnCharacter();
	PropertyValue<UAnimMontage*>(Character, TEXT("DefaultDeathMontage")) = Default;
	FGameplayTagContainer FallTags;
	FallTags.AddTag(Fall);
	PropertyValue<TArray<FTagedAnimMontage>>(Character, TEXT("OnDeathMontages")) = {{FallDeath, FallTags}};
	Anim(Character)->Montage_Play(Idle);

	FDamageInfo Killing;
	Killing.DamageIdentifier.AddTag(Fall);
	Health(Character)->Die(Killing);
	EXPECT_EQ(Anim(Character)->GetCurrentActiveMontage(), FallDeath);
	EXPECT_FALSE(Anim(Character)->Montage_IsPlaying(Idle));

	// A repeated announcement plays the default for an identifier-less damage, again.
	TakeLog();
	// Announced directly, because Die goes through damage and a component without health refuses
	// that. The empty identifier matches no entry, so the default montage replaces the fall one.
	Health(Character)->HandleDeath(FDamageInfo());
	EXPECT_EQ(TakeLog(), (FCharacterLines{"Stunned", "Died"}));
	EXPECT_EQ(Anim(Character)->GetCurrentActiveMontage(), Default);
}

TEST_F(FCharacterDeathTest, ADeathEndedNotifyInAnyMontageRaisesItsEvent)
{
	ACharacterBase* Character = SpawnCharacter();
	UAnimMontage* Wave = MakeMontage(TEXT("AM_Wave"));
	// Both notifies sit at the same time in the montage, so the single line expected below shows
	// that the name decides which one raises the event.
	for (const TCHAR* NotifyName : {TEXT("Other"), TEXT("DeathEnded")})
	{
		UAnimNotify_PlayMontageNotify* Notify = NewObject<UAnimNotify_PlayMontageNotify>(Wave);
		Notify->NotifyName = FName(NotifyName);
		FAnimNotifyEvent& Event = Wave->Notifies.Emplace_GetRef();
		Event.Notify = Notify;
		// Reached within the 0.5 s advanced below and well before the montage ends at 1 s.
		Event.SetTime(0.25f);
	}
	Anim(Character)->Montage_Play(Wave);
	TakeLog();

	Advance(0.5f);
	EXPECT_EQ(TakeLog(), FCharacterLines{"DeathMontageEnded"});
}

TEST_F(FCharacterDeathTest, BelowTheKillHeightTheCharacterDiesThroughItsHealthOnceItCounts)
{
	World->GetWorldSettings()->KillZ = -100.f;
	// Without a timeout the fall kills within the first 0.25 s. With 1 s the earlier hit still
	// blocks damage then, and the death follows once 1.25 s have passed in all.
	for (const float Timeout : {0.f, 1.f})
	{
		SCOPED_TRACE(Timeout);
		// The first character stays in the world, so the second is placed 2000 units away from it.
		ACharacterBase* Character = SpawnCharacter(false, FVector(2000.0 * Timeout, 0.0, 0.0));
		Health(Character)->DamageTimeout = Timeout;
		// A hit just before the fall: with a timeout running, the fall's death waits for its end.
		Health(Character)->ApplyDamage(Damage(10.f));
		TakeLog();

		// Moves it from around 0 to around -500, well below the kill height of -100.
		Character->SetActorLocation(Character->GetActorLocation() - FVector(0, 0, 500));
		Advance(0.25f);
		EXPECT_EQ(Health(Character)->IsAlive(), Timeout > 0.f);
		Advance(1.f);
		EXPECT_FALSE(Health(Character)->IsAlive());
		EXPECT_TRUE(IsValid(Character)) << "not destroyed: the content decides";
		// The value is the full 100 of max health, not the 90 left after the hit, because dying
		// through the health component deals max health.
		EXPECT_EQ(TakeLog(), (FCharacterLines{"DamageReceived 100", "Stunned", "Died"})) << "one death, however many frames below";
	}
}

TEST_F(FCharacterDeathTest, WalkingSpeedFollowsWadingWhileWalkingOnly)
{
	ACharacterBase* Character = SpawnCharacter();
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	Movement->SetMovementMode(MOVE_Walking);
	EXPECT_EQ(Movement->MaxWalkSpeed, 600.f);

	PropertyValue<EWalkingSubMovementMode>(Character, TEXT("WalkingSubMovementMode")) = EWalkingSubMovementMode::Wading;
	// The write above goes straight into the property, so this call is needed to turn the sub-mode
	// into a speed.
	Character->UpdateMovementMode();
	EXPECT_EQ(Movement->MaxWalkSpeed, 300.f);

	Movement->SetMovementMode(MOVE_Falling);
	PropertyValue<EWalkingSubMovementMode>(Character, TEXT("WalkingSubMovementMode")) = EWalkingSubMovementMode::None;
	Character->UpdateMovementMode();
	EXPECT_EQ(Movement->MaxWalkSpeed, 300.f) << "falling keeps the speed chosen while walking";
	// No UpdateMovementMode here: the mode change alone has to pick up the sub-mode that was set
	// during the fall.
	Movement->SetMovementMode(MOVE_Walking);
	EXPECT_EQ(Movement->MaxWalkSpeed, 600.f) << "every mode change applies it";
}

TEST_F(FCharacterDeathTest, TagQueriesAnswerTheCharactersOwnTags)
{
	ACharacterBase* Character = SpawnCharacter();
	Character->CharacterTags.AddTag(TalvenorGameplayTags::Character_Enemy);
	FGameplayTagContainer Owned;
	// A tag the character does not have; it would survive in the container if the query only
	// appended.
	Owned.AddTag(TalvenorGameplayTags::Character_Player);
	Character->GetOwnedGameplayTags(Owned);
	EXPECT_EQ(Owned, Character->CharacterTags) << "replaced, not added to";
	EXPECT_TRUE(Character->HasMatchingGameplayTag(TalvenorGameplayTags::Character_Enemy));

	// Starts as true, so the check below proves that the call wrote false to it.
	bool bIsValid = true;
	EXPECT_EQ(Character->GetPickupedItem(bIsValid).GetObject(), nullptr);
	EXPECT_FALSE(bIsValid);
}
