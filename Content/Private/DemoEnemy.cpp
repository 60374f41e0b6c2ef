// The demo's enemy: a character with health standing where the hero lands; it drops its loot when it dies.
#include "Components/CapsuleComponent.h"
#include "Components/HealthComponent.h"
#include "Content/ActorContentClass.h"
#include "Content/ContentRegistry.h"
#include "DemoBindings.h"
#include "DemoPickup.h"
#include "DemoStory.h"
#include "GameFramework/Character.h"

namespace
{
	void BindHealthEvents(ACharacter* Enemy)
	{
		UHealthComponent* Health = Enemy->FindComponentByClass<UHealthComponent>();
		if (!Health)
		{
			return;
		}
		BindContentFunction(Health->OnHealthChanged, Enemy, TEXT("OnEnemyHealthChanged"));
		BindContentFunction(Health->OnDied, Enemy, TEXT("OnEnemyDied"));
	}

	UClass* BuildEnemy()
	{
		UClass* Enemy = FContentClassBuilder(TEXT("/Game/Characters/BP_Enemy"), ACharacter::StaticClass())
			.Function(TEXT("OnEnemyHealthChanged"), FHealthChangedSignature::GetDelegateSignature(), [](ACharacter* Self, UHealthComponent*, float NewHealthValue)
			{
				DemoStory::Record({EDemoStoryEvent::HealthChanged, Self->GetClass()->GetName(), FString(), NewHealthValue});
			})
			.Function(TEXT("OnEnemyDied"), FDiedSignature::GetDelegateSignature(), [](ACharacter* Self, UHealthComponent*, FDamageInfo)
			{
				DemoStory::Record({EDemoStoryEvent::Died, Self->GetClass()->GetName()});
				DemoPickup::DropLoot(Self->GetWorld(), Self->GetActorLocation());
			})
			.Override(TEXT("ReceiveBeginPlay"), [](ACharacter* Self)
			{
				// Weapons overlap the enemy's capsule instead of being blocked by it.
				Self->GetCapsuleComponent()->SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Overlap);
				BindHealthEvents(Self);
			})
			.Build();
		return FActorContentClass(Enemy)
			.Component(TEXT("HealthComponent"), UHealthComponent::StaticClass(), [](UHealthComponent* Health) { Health->DamageTimeout = 0.5f; })
			.Build();
	}

	struct FDemoEnemyAsset
	{
		FDemoEnemyAsset()
		{
			FContentRegistry::Get().RegisterFactory(FSoftObjectPath(TEXT("/Game/Characters/BP_Enemy.BP_Enemy_C")), &BuildEnemy);
		}
	};

	const FDemoEnemyAsset GDemoEnemyAsset;
}
