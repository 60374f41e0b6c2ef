/*
 * Gives each combat test a started world and turns the events sent to content into lines of text.
 * SetUp builds content classes whose overrides write to one shared log; the helpers create objects
 * of those classes, the test calls the native code, and TakeLog returns the lines and empties the
 * log. Components are configured before they register and weapons before their spawning finishes,
 * because begin-play reads that configuration. World time moves on through Advance, in fixed
 * frames.
 */
#pragma once

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "AttackBase.h"
#include "CombatComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Containers/Ticker.h"
#include "Content/ContentClassBuilder.h"
#include "Content/ContentRegistry.h"
#include "Content/PropertyValue.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameplayTagsManager.h"
#include "Recording/AudioDeviceRecorder.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "Weapon.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using FCombatLines = std::vector<std::string>;

/**
 * A playing world, content classes for the combat component, its attacks and a weapon that log what they are told,
 * and helpers that reach protected fields by their reflected names, as content does.
 */
class FCombatTest : public ::testing::Test
{
protected:
	/* A power of two, so adding up frames causes no rounding error: 16 frames are exactly 0.5 s. */
	static constexpr float FrameSeconds = 1.f / 32.f;

	void SetUp() override
	{
		World = UWorld::CreateWorld(EWorldType::Game, FName(TEXT("CombatTestWorld")));
		/* Play begins before anything is spawned, so actors spawned by a test begin play as part
		   of their spawning. */
		World->BeginPlay();
		FAudioDeviceRecorder::Get().Reset();
		BuildContentClasses();
	}

	void TearDown() override
	{
		/* The world goes first, while its objects and their classes still exist; the object system
		   is shut down after it. */
		World->CleanupWorld();
		FContentRegistry::Get().Reset();
		UE::CoreUObject::ShutdownObjectSystem();
		/* The recorder is shared by the whole process, so sounds left in it would be counted by a
		   later test. */
		FAudioDeviceRecorder::Get().Reset();
	}

	/* Tests ask for the same name again and again and compare the results, so this relies on equal
	   names giving equal tags. */
	static FGameplayTag Tag(const char* Name) { return UGameplayTagsManager::Get().AddNativeGameplayTag(FName(Name)); }

	static FGameplayTagContainer Tags(std::initializer_list<const char*> Names)
	{
		FGameplayTagContainer Container;
		for (const char* Name : Names)
		{
			Container.AddTag(Tag(Name));
		}
		return Container;
	}

	/* These accessors return references into the object, so assigning to one writes the protected
	   field. The type and the name have to match the reflected property exactly, and a reference
	   must not outlive its object. */
	static bool& MakeNextAttack(UCombatComponent* Combat) { return PropertyValue<bool>(Combat, TEXT("bMakeNextAttack")); }
	static FGameplayTagContainer& NextAttackTags(UCombatComponent* Combat) { return PropertyValue<FGameplayTagContainer>(Combat, TEXT("NextAttackTags")); }
	static TMap<FGameplayTag, UAttackBase*>& Attacks(UObject* Owner) { return PropertyValue<TMap<FGameplayTag, UAttackBase*>>(Owner, TEXT("Attacks")); }
	static TMap<FGameplayTag, UAnimMontage*>& Movesets(UCombatComponent* Combat) { return PropertyValue<TMap<FGameplayTag, UAnimMontage*>>(Combat, TEXT("AttackMovesets")); }
	static TMap<FGameplayTag, FWeaponSlot>& Slots(UCombatComponent* Combat) { return PropertyValue<TMap<FGameplayTag, FWeaponSlot>>(Combat, TEXT("WeaponSlots")); }
	static UCapsuleComponent* Capsule(AWeapon* Weapon) { return PropertyValue<TObjectPtr<UCapsuleComponent>>(Weapon, TEXT("CapsuleComponent")); }

	/** The protected native event, called the way content's attack graph calls it. */
	static void ApplyAttackToTarget(UAttackBase* Attack, AActor* Target, const FHitResult& Hit)
	{
		/* ProcessEvent reads this as raw memory, so the members must keep the order and types of
		   the event's parameters. A change to the event's signature has to be repeated here. */
		struct FParms
		{
			AActor* Target;
			FHitResult HitResult;
		} Parms{Target, Hit};
		Attack->ProcessEvent(Attack->FindFunction(FName(TEXT("ApplyAttackToTarget"))), &Parms);
	}

	/** The log since the last call. */
	FCombatLines TakeLog() { return std::exchange(*Log, {}); }
	void Note(const std::string& Line) { Log->push_back(Line); }

	/* Accepts null, so the logging overrides can name whatever they are given. */
	static std::string Name(const UObject* Object) { return Object ? std::string(TCHAR_TO_UTF8(*Object->GetName())) : "null"; }

	ACharacter* SpawnCharacter(FVector Location = FVector::ZeroVector)
	{
		return World->SpawnActor<ACharacter>(Location, FRotator::ZeroRotator);
	}

	/** The content component, set up before it registers, so its begin-play sees the setup. */
	UCombatComponent* AddCombat(AActor* Owner, const std::function<void(UCombatComponent*)>& Setup = {})
	{
		/* The fixed name allows one such component per owner, as names are unique within an outer. */
		UCombatComponent* Combat = NewObject<UCombatComponent>(Owner, CombatClass, FName(TEXT("Combat")));
		if (Setup)
		{
			Setup(Combat);
		}
		Owner->AddInstanceComponent(Combat);
		Combat->RegisterComponent();
		return Combat;
	}

	UAttackBase* MakeAttack(UObject* Outer, const TCHAR* AttackName, FGameplayTag AttackTag = FGameplayTag())
	{
		UAttackBase* Attack = NewObject<UAttackBase>(Outer, AttackClass, FName(AttackName));
		/* Only the tag is set. A test that applies an attack without a weapon having taken it over
		   sets Owner itself. */
		Attack->AttackTag = AttackTag;
		return Attack;
	}

	/** A weapon of WeaponClass for the slot, spawned as the content's SpawnWeapon does, attached to the owner. */
	AWeapon* SpawnWeapon(UCombatComponent* Combat, FGameplayTag SlotTag, UClass* Class = nullptr, const std::function<void(AWeapon*)>& Setup = {})
	{
		/* Deferred spawning puts off begin-play until FinishSpawning, so the slot, the component
		   and whatever Setup adds, such as InstancedAttacks, are in place when the weapon begins
		   play. */
		AWeapon* Weapon = World->SpawnActorDeferred<AWeapon>(Class ? Class : WeaponClass, FTransform::Identity);
		Weapon->SlotTag = SlotTag;
		PropertyValue<UCombatComponent*>(Weapon, TEXT("CombatComponent")) = Combat;
		if (Setup)
		{
			Setup(Weapon);
		}
		Weapon->FinishSpawning(FTransform::Identity);
		/* A null Combat gives a loose weapon, bound to no component and attached to nothing. */
		if (AActor* Owner = Combat ? Combat->GetOwner() : nullptr)
		{
			/* Keeping the relative transform of a weapon spawned at identity puts it at its
			   owner's origin; a test that needs reach moves it afterwards. */
			Weapon->AttachToActor(Owner, FAttachmentTransformRules::KeepRelativeTransform);
		}
		return Weapon;
	}

	/** Names are unique per outer, so table cases give their own outer. */
	UAnimMontage* MakeMontage(const TCHAR* MontageName, float Length = 1.f, UObject* Outer = GetTransientPackage())
	{
		UAnimMontage* Montage = NewObject<UAnimMontage>(Outer, FName(MontageName));
		Montage->SetCompositeLength(Length);
		/* With no blending the montage has full weight from its first frame and ends without a
		   fade that would stretch the timings. */
		Montage->BlendIn.SetBlendTime(0.f);
		Montage->BlendOut.SetBlendTime(0.f);
		return Montage;
	}

	/** Runs frames as the engine loop does: the core ticker, then the world. */
	void Advance(float Seconds)
	{
		/* Rounds to whole frames: 0.4 s is 12.8 frames and runs 13, while less than half a frame
		   runs none. */
		for (int32 Frame = FMath::RoundToInt(Seconds / FrameSeconds); Frame > 0; --Frame)
		{
			FTSTicker::GetCoreTicker().Tick(FrameSeconds);
			World->Tick(LEVELTICK_All, FrameSeconds);
		}
	}

	UWorld* World = nullptr;
	/* The overrides hold this same vector. TakeLog empties it in place and does not replace it, so
	   they go on writing where the test reads. */
	std::shared_ptr<FCombatLines> Log = std::make_shared<FCombatLines>();
	UClass* CombatClass = nullptr;
	UClass* AttackClass = nullptr;
	UClass* WeaponClass = nullptr;
	/** What the content's SpawnWeapon returns; null spawns nothing. */
	std::function<AWeapon*(UCombatComponent*, TSubclassOf<AWeapon>, FGameplayTag)> OnSpawnWeapon;

private:
	void BuildContentClasses()
	{
		/* The lambdas share ownership of the log, so an event raised late during teardown still
		   has somewhere to write. */
		const std::shared_ptr<FCombatLines> Lines = Log;
		CombatClass = FContentClassBuilder(TEXT("/Game/Tests/BP_Combat"), UCombatComponent::StaticClass())
			.Override(TEXT("ReceiveStartMoveset"), [Lines](UCombatComponent*, UAnimMontage* Montage) { Lines->push_back("StartMoveset " + Name(Montage)); })
			.Override(TEXT("ReceiveOnComboSectionEndedNotify"), [Lines](UCombatComponent*, const UAnimNotify_ComboSection*) { Lines->push_back("ComboSectionEnded"); })
			.Override(TEXT("ReceiveBeginPlay"), [Lines](UCombatComponent* Self) { Lines->push_back("Combat BeginPlay, character " + Name(Self->GetCharacter())); })
			.Override(TEXT("SpawnWeapon"), [this, Lines](UCombatComponent* Self, TSubclassOf<AWeapon> Class, FGameplayTag Slot) -> AWeapon* {
				/* Logged before the hook runs, so this line comes ahead of the new weapon's own
				   begin-play line. */
				Lines->push_back("SpawnWeapon " + Name(Class.Get()) + " " + TCHAR_TO_UTF8(*Slot.GetTagName().ToString()));
				/* The hook is read from the fixture at each call, which is why this override
				   captures this and why a test may set the hook after the classes are built. */
				return OnSpawnWeapon ? OnSpawnWeapon(Self, Class, Slot) : nullptr;
			})
			.Build();
		const auto LogAttack = [Lines](const char* What) { return [Lines, What](UAttackBase* Self) { Lines->push_back(Name(Self) + " " + What); }; };
		AttackClass = FContentClassBuilder(TEXT("/Game/Tests/BP_Attack"), UAttackBase::StaticClass())
			.Override(TEXT("ReceiveInit"), LogAttack("Init"))
			.Override(TEXT("ReceiveStartAttack"), LogAttack("Start"))
			.Override(TEXT("ReceiveEndAttack"), LogAttack("End"))
			.Override(TEXT("Tick"), [Lines](UAttackBase* Self, float) { Lines->push_back(Name(Self) + " Tick"); })
			.Override(TEXT("BeginOverlap"), [Lines](UAttackBase* Self, UPrimitiveComponent*, AActor* Other, UPrimitiveComponent*, int32, bool, const FHitResult&) {
				Lines->push_back(Name(Self) + " BeginOverlap " + Name(Other));
			})
			.Override(TEXT("EndOverlap"), [Lines](UAttackBase* Self, UPrimitiveComponent*, AActor* Other, UPrimitiveComponent*, int32) {
				Lines->push_back(Name(Self) + " EndOverlap " + Name(Other));
			})
			.Build();
		const auto LogTag = [Lines](const char* What) {
			return [Lines, What](AWeapon*, FGameplayTag Tag) { Lines->push_back(std::string(What) + " " + TCHAR_TO_UTF8(*Tag.GetTagName().ToString())); };
		};
		WeaponClass = FContentClassBuilder(TEXT("/Game/Tests/BP_Weapon"), AWeapon::StaticClass())
			.Override(TEXT("ReceiveBeginPlay"), [Lines](AWeapon* Self) { Lines->push_back("Weapon BeginPlay, attacks " + std::to_string(Attacks(Self).Num())); })
			.Override(TEXT("ReceiveOnAttackStartedNotify"), LogTag("WeaponAttackStarted"))
			.Override(TEXT("ReceiveOnAttackEndedNotify"), LogTag("WeaponAttackEnded"))
			.Override(TEXT("ReceiveStartCombo"), LogTag("StartCombo"))
			.Build();
		/* A fatal failure here leaves only this function, but as it happens within SetUp, gtest
		   then skips the test body. */
		ASSERT_NE(CombatClass, nullptr);
		ASSERT_NE(AttackClass, nullptr);
		ASSERT_NE(WeaponClass, nullptr);
	}
};
