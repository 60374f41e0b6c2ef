#pragma once

#include "CoreMinimal.h"
#include "Components/HealthComponent.h"
#include "Content/ContentClassBuilder.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

/** What a health component announced, in order, with the health each listener saw at that moment. */
struct FHealthLog
{
	struct FEntry
	{
		std::string Text;
		const UHealthComponent* Sender = nullptr;
		FDamageInfo DamageInfo;
	};

	std::vector<FEntry> Entries;

	std::vector<std::string> Texts() const
	{
		std::vector<std::string> Result;
		for (const FEntry& Entry : Entries)
		{
			Result.push_back(Entry.Text);
		}
		return Result;
	}
	void Clear() { Entries.clear(); }
};

/** A world that plays, actors carrying a health component, and a listener that logs every delegate of it. */
class FHealthTest : public ::testing::Test
{
protected:
	/** A power of two, so a fall's speed adds up without rounding and lands exactly on a float threshold. */
	static constexpr float FrameSeconds = 1.f / 64.f;

	void SetUp() override
	{
		World = UWorld::CreateWorld(EWorldType::Game, FName(TEXT("HealthTestWorld")));
		World->BeginPlay();
		ListenerClass = BuildListenerClass(Log);
	}

	void TearDown() override
	{
		World->CleanupWorld();
		UE::CoreUObject::ShutdownObjectSystem();
	}

	/** A component registered on a fresh actor, so it has begun play and auto-activated, as on a placed actor. */
	UHealthComponent* SpawnHealthActor() { return AddHealthComponent(World->SpawnActor<AActor>()); }

	static UHealthComponent* AddHealthComponent(AActor* Owner, UClass* Class = UHealthComponent::StaticClass())
	{
		UHealthComponent* Health = NewObject<UHealthComponent>(Owner, Class);
		Owner->AddInstanceComponent(Health);
		Health->RegisterComponent();
		return Health;
	}

	/** Binds the log to every delegate of the component. */
	void Listen(UHealthComponent* Health)
	{
		UObject* Listener = NewObject<UObject>(GetTransientPackage(), ListenerClass);
		Bind(Health->OnDamaged, Listener, TEXT("LogDamaged"));
		Bind(Health->OnDied, Listener, TEXT("LogDied"));
		Bind(Health->OnHealed, Listener, TEXT("LogHealed"));
		Bind(Health->OnHealthChanged, Listener, TEXT("LogHealthChanged"));
		Bind(Health->OnMaxHealthChanged, Listener, TEXT("LogMaxHealthChanged"));
	}

	/** Ticks the world frame by frame, so its timers fire as in play. */
	void Advance(float Seconds)
	{
		for (int32 Frame = FMath::RoundToInt(Seconds / FrameSeconds); Frame > 0; --Frame)
		{
			World->Tick(LEVELTICK_All, FrameSeconds);
		}
	}

	// Health and the timeout are protected; read and set them the way content does, by their reflected names.

	static float GetHealth(const UHealthComponent* Health) { return HealthProperty()->GetPropertyValue_InContainer(Health); }
	static void SetHealth(UHealthComponent* Health, float Value) { HealthProperty()->SetPropertyValue_InContainer(Health, Value); }
	static bool IsTimeoutRunning(const UHealthComponent* Health)
	{
		const FStructProperty* Timer = FindFProperty<FStructProperty>(UHealthComponent::StaticClass(), TEXT("DamageTimeoutTimer"));
		return Timer->ContainerPtrToValuePtr<FTimerHandle>(Health)->IsValid();
	}

	static FDamageInfo Damage(float Value)
	{
		FDamageInfo Info;
		Info.Value = Value;
		return Info;
	}

	static std::string Number(float Value)
	{
		char Buffer[32];
		std::snprintf(Buffer, sizeof(Buffer), "%g", Value);
		return Buffer;
	}

	UWorld* World = nullptr;
	std::shared_ptr<FHealthLog> Log = std::make_shared<FHealthLog>();

private:
	static const FFloatProperty* HealthProperty() { return FindFProperty<FFloatProperty>(UHealthComponent::StaticClass(), TEXT("Health")); }

	static void Bind(FMulticastScriptDelegate& Delegate, UObject* Listener, const TCHAR* FunctionName)
	{
		FScriptDelegate Binding;
		Binding.BindUFunction(Listener, FName(FunctionName));
		Delegate.Add(Binding);
	}

	static UClass* BuildListenerClass(const std::shared_ptr<FHealthLog>& InLog)
	{
		FContentClassBuilder Builder(TEXT("/Game/Tests/BP_HealthListener"), UObject::StaticClass());
		const auto LogDamage = [InLog](const char* Name) {
			return [InLog, Name](UObject*, UHealthComponent* Health, FDamageInfo Info) {
				InLog->Entries.push_back({std::string(Name) + " " + Number(Info.Value) + " at " + Number(GetHealth(Health)), Health, Info});
			};
		};
		const auto LogAmount = [InLog](const char* Name) {
			return [InLog, Name](UObject*, UHealthComponent* Health, float Amount) {
				InLog->Entries.push_back({std::string(Name) + " " + Number(Amount), Health, FDamageInfo()});
			};
		};
		Builder.Function(TEXT("LogDamaged"), FDamagedSignature::GetDelegateSignature(), LogDamage("Damaged"));
		Builder.Function(TEXT("LogDied"), FDiedSignature::GetDelegateSignature(), LogDamage("Died"));
		Builder.Function(TEXT("LogHealed"), FHealedSignature::GetDelegateSignature(), LogAmount("Healed"));
		Builder.Function(TEXT("LogHealthChanged"), FHealthChangedSignature::GetDelegateSignature(), LogAmount("HealthChanged"));
		Builder.Function(TEXT("LogMaxHealthChanged"), FHealthChangedSignature::GetDelegateSignature(), LogAmount("MaxHealthChanged"));
		UClass* Class = Builder.Build();
		EXPECT_NE(Class, nullptr);
		return Class;
	}

	UClass* ListenerClass = nullptr;
};

using FHealthLines = std::vector<std::string>;
