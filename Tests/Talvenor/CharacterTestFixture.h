/*
 * Gives character tests a running world, a spawnable character and a record of its events. SetUp
 * creates the world and builds the class, whose event overrides append text lines to one log
 * shared by every character of the test. A test spawns characters, reaches their components
 * through the static helpers, moves time with Advance and drains the log with TakeLog.
 */
#pragma once

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/CharacterBase.h"
#include "CombatComponent.h"
#include "Components/HealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Content/ActorContentClass.h"
#include "Content/ContentClassBuilder.h"
#include "Content/PropertyValue.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameplayTagsManager.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using FCharacterLines = std::vector<std::string>;

/** A playing world and a content character class whose events are logged in order. */
class FCharacterTest : public ::testing::Test
{
protected:
	// A power of two is exact in binary, so the frame times add up without rounding: 0.25 s is
	// exactly 16 frames.
	static constexpr float FrameSeconds = 1.f / 64.f;

	void SetUp() override
	{
		World = UWorld::CreateWorld(EWorldType::Game, FName(TEXT("CharacterTestWorld")));
		// Play begins before anything is spawned, so characters spawned later begin play as they
		// arrive.
		World->BeginPlay();
		CharacterClass = BuildCharacterClass();
		ASSERT_NE(CharacterClass, nullptr);
	}

	void TearDown() override
	{
		// The world is itself an object, so it is cleaned up before the object system goes.
		World->CleanupWorld();
		UE::CoreUObject::ShutdownObjectSystem();
	}

	static FGameplayTag Tag(const char* Name) { return UGameplayTagsManager::Get().AddNativeGameplayTag(FName(Name)); }

	/** A character facing +X at the origin, with a combat component when asked. */
	ACharacterBase* SpawnCharacter(bool bWithCombat = false, FVector Location = FVector::ZeroVector)
	{
		UClass* Class = bWithCombat ? CombatCharacterClass() : CharacterClass;
		ACharacterBase* Character = World->SpawnActor<ACharacterBase>(Class, Location, FRotator::ZeroRotator);
		// Nobody possesses it, yet it falls and walks as a placed character would.
		Character->GetCharacterMovement()->bRunPhysicsWithNoController = true;
		return Character;
	}

	// Give each montage of a test its own name: they share one package, where a name identifies
	// one object.
	UAnimMontage* MakeMontage(const TCHAR* Name, float Length = 1.f)
	{
		UAnimMontage* Montage = NewObject<UAnimMontage>(GetTransientPackage(), FName(Name));
		Montage->SetCompositeLength(Length);
		// Without blending a montage starts and ends at once, so checks need not allow for a fade.
		Montage->BlendIn.SetBlendTime(0.f);
		Montage->BlendOut.SetBlendTime(0.f);
		return Montage;
	}

	static UAnimInstance* Anim(ACharacterBase* Character) { return Character->GetMesh()->GetAnimInstance(); }
	static UHealthComponent* Health(ACharacterBase* Character) { return Character->FindComponentByClass<UHealthComponent>(); }
	// Null when the character has no such component, which is why a test asserts on it before use.
	static UCombatComponent* Combat(ACharacterBase* Character) { return Character->FindComponentByClass<UCombatComponent>(); }

	static FDamageInfo Damage(float Value, FVector HitLocation = FVector::ZeroVector)
	{
		FDamageInfo Info;
		Info.Value = Value;
		Info.DamageHit.Location = HitLocation;
		return Info;
	}

	// Rounds to whole frames: 0.75 s gives 48 ticks, and less than half a frame gives none.
	void Advance(float Seconds)
	{
		for (int32 Frame = FMath::RoundToInt(Seconds / FrameSeconds); Frame > 0; --Frame)
		{
			World->Tick(LEVELTICK_All, FrameSeconds);
		}
	}

	// Swaps out the contents, not the pointer, so the event handlers go on writing to the same
	// vector.
	FCharacterLines TakeLog() { return std::exchange(*Log, {}); }
	static std::string Name(const UObject* Object) { return Object ? std::string(TCHAR_TO_UTF8(*Object->GetName())) : "null"; }

	UWorld* World = nullptr;
	UClass* CharacterClass = nullptr;
	// Shared with the handlers inside the built class, so it lives as long as either side needs
	// it.
	std::shared_ptr<FCharacterLines> Log = std::make_shared<FCharacterLines>();

private:
	UClass* BuildCharacterClass()
	{
		const std::shared_ptr<FCharacterLines> Lines = Log;
		return FContentClassBuilder(TEXT("/Game/Tests/BP_Character"), ACharacterBase::StaticClass())
			.Override(TEXT("ReceiveOnStunned"), [Lines](ACharacterBase*, bool bStunned) { Lines->push_back(bStunned ? "Stunned" : "Unstunned"); })
			.Override(TEXT("ReceiveOnDamageReceived"), [Lines](ACharacterBase*, UHealthComponent*, FDamageInfo Info) {
				// The cast drops the fraction, so a damage of 10.0 reads "DamageReceived 10".
				Lines->push_back("DamageReceived " + std::to_string(int(Info.Value)));
			})
			.Override(TEXT("ReceiveOnDied"), [Lines](ACharacterBase*, UHealthComponent*, FDamageInfo) { Lines->push_back("Died"); })
			.Override(TEXT("OnDeathMontageEnded"), [Lines](ACharacterBase*) { Lines->push_back("DeathMontageEnded"); })
			.Build();
	}

	UClass* CombatCharacterClass()
	{
		// Built on first demand and then reused, so that every fighter of a test has the same
		// class.
		if (!CombatClass)
		{
			// Derived from the logging class, so a fighter's events reach the same log.
			UClass* Content = FContentClassBuilder(TEXT("/Game/Tests/BP_Fighter"), CharacterClass).Build();
			CombatClass = FActorContentClass(Content).Component(TEXT("Combat"), UCombatComponent::StaticClass()).Build();
		}
		return CombatClass;
	}

	UClass* CombatClass = nullptr;
};
