// The demo's enemy: a character standing where the hero lands. It strikes the player once it has been within reach
// for a moment, and drops its loot when it dies.
#include "Characters/CharacterBase.h"
#include "Characters/PlayerCharacterBase.h"
#include "Components/CapsuleComponent.h"
#include "Components/HealthComponent.h"
#include "Components/SphereComponent.h"
#include "Content/ActorContentClass.h"
#include "Content/ContentRegistry.h"
#include "DemoBindings.h"
#include "DemoPickup.h"
#include "DemoStory.h"
#include "Engine/TimerHandle.h"
#include "TimerManager.h"

namespace
{
	// Makes an enemy that answers the player's approach with one delayed blow. Entering its reach
	// sphere starts a timer, and when that runs out the strike checks that both sides are still
	// fit for it before it deals damage. Health changes and death come back through functions
	// bound or overridden on the enemy's class, which tell the story and drop the loot.
	constexpr float StrikeWindUpSeconds = 1.5f;
	constexpr float StrikeDamage = 20.f;
	constexpr float ReachRadius = 250.f;

	UHealthComponent* HealthOf(const AActor* Actor)
	{
		return Actor->FindComponentByClass<UHealthComponent>();
	}

	/** The blow comes from where the enemy stands, so the victim's reaction follows the side it was struck on. */
	void Strike(ACharacterBase* Enemy, AActor* Target)
	{
		// Everything is checked again after the wind-up: a player who has left the reach is
		// missed, and an enemy killed in the meantime does not strike.
		const USphereComponent* Reach = Enemy->FindComponentByClass<USphereComponent>();
		UHealthComponent* TargetHealth = HealthOf(Target);
		if (!HealthOf(Enemy)->IsAlive() || !Reach || !Reach->IsOverlappingActor(Target) || !TargetHealth)
		{
			return;
		}

		DemoStory::Record({EDemoStoryEvent::Hit, Target->GetClass()->GetName(), FString(), StrikeDamage});
		FDamageInfo Blow;
		Blow.Value = StrikeDamage;
		Blow.DamageIdentifier.AddTag(FGameplayTag::RequestGameplayTag(TEXT("Type.Slash")));
		Blow.DamageHit.Location = Blow.DamageHit.ImpactPoint = Enemy->GetActorLocation();
		TargetHealth->ApplyDamage(Blow);
	}

	void WindUpStrike(ACharacterBase* Enemy, AActor* Target)
	{
		// The sphere overlaps all pawns, so anything but the player is turned away here.
		if (!Cast<APlayerCharacterBase>(Target))
		{
			return;
		}
		// The handle is local because the timer runs once and is not cancelled. One entry gives
		// one blow; the player must leave and enter again for another.
		FTimerHandle WindUp;
		Enemy->GetWorldTimerManager().SetTimer(WindUp, [WeakEnemy = TWeakObjectPtr<ACharacterBase>(Enemy), WeakTarget = TWeakObjectPtr<AActor>(Target)]()
		{
			// Either actor may be destroyed during the 1.5 seconds, so the timer holds weak
			// pointers and drops the blow if one is gone.
			if (WeakEnemy.IsValid() && WeakTarget.IsValid())
			{
				Strike(WeakEnemy.Get(), WeakTarget.Get());
			}
		}, StrikeWindUpSeconds);
	}

	UClass* BuildEnemy()
	{
		UClass* Enemy = FContentClassBuilder(TEXT("/Game/Characters/BP_Enemy"), ACharacterBase::StaticClass())
			.Function(TEXT("OnEnemyHealthChanged"), FHealthChangedSignature::GetDelegateSignature(), [](ACharacterBase* Self, UHealthComponent*, float NewHealthValue)
			{
				DemoStory::Record({EDemoStoryEvent::HealthChanged, Self->GetClass()->GetName(), FString(), NewHealthValue});
			})
			.Function(TEXT("OnEnemyReaches"), FComponentBeginOverlapSignature::GetDelegateSignature(),
				[](ACharacterBase* Self, UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent*, int32, bool, const FHitResult&) { WindUpStrike(Self, OtherActor); })
			.Override(TEXT("ReceiveOnDied"), [](ACharacterBase* Self, UHealthComponent*, FDamageInfo)
			{
				DemoStory::Record({EDemoStoryEvent::Died, Self->GetClass()->GetName()});
				// The loot is dropped where the enemy stood when it died.
				DemoPickup::DropLoot(Self->GetWorld(), Self->GetActorLocation());
			})
			.Override(TEXT("ReceiveBeginPlay"), [](ACharacterBase* Self)
			{
				// Weapons overlap the enemy's capsule instead of being blocked by it.
				Self->GetCapsuleComponent()->SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Overlap);
				// A combo's second swing comes within a second of the first.
				UHealthComponent* Health = HealthOf(Self);
				Health->DamageTimeout = 0.5f;
				BindContentFunction(Health->OnHealthChanged, Self, TEXT("OnEnemyHealthChanged"));
				// The function is bound by the name it was given above, and the sphere is the one
				// added to the class below.
				BindContentFunction(Self->FindComponentByClass<USphereComponent>()->OnComponentBeginOverlap, Self, TEXT("OnEnemyReaches"));
			})
			.Build();
		return FActorContentClass(Enemy)
			.Component(TEXT("Reach"), USphereComponent::StaticClass(), [](USphereComponent* Reach)
			{
				Reach->InitSphereRadius(ReachRadius);
				Reach->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
				// All channels are ignored first and pawns then let through; the other way round
				// would wipe out the pawn response. The sphere only senses and blocks nobody.
				Reach->SetCollisionResponseToAllChannels(ECR_Ignore);
				Reach->SetCollisionResponseToChannel(ECC_Pawn, ECR_Overlap);
				Reach->SetGenerateOverlapEvents(true);
			})
			.Build();
	}

	struct FDemoEnemyAsset
	{
		FDemoEnemyAsset()
		{
			FContentRegistry::Get().RegisterFactory(FSoftObjectPath(TEXT("/Game/Characters/BP_Enemy.BP_Enemy_C")), &BuildEnemy);
		}
	};

	// Registers the enemy's factory as the module starts, ahead of any level that places one.
	const FDemoEnemyAsset GDemoEnemyAsset;
}
