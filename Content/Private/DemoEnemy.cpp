// The demo's enemy: a character standing where the hero lands; it drops its loot when it dies.
#include "Characters/CharacterBase.h"
#include "Components/CapsuleComponent.h"
#include "Components/HealthComponent.h"
#include "Content/ContentRegistry.h"
#include "DemoBindings.h"
#include "DemoPickup.h"
#include "DemoStory.h"

namespace
{
	UClass* BuildEnemy()
	{
		return FContentClassBuilder(TEXT("/Game/Characters/BP_Enemy"), ACharacterBase::StaticClass())
			.Function(TEXT("OnEnemyHealthChanged"), FHealthChangedSignature::GetDelegateSignature(), [](ACharacterBase* Self, UHealthComponent*, float NewHealthValue)
			{
				DemoStory::Record({EDemoStoryEvent::HealthChanged, Self->GetClass()->GetName(), FString(), NewHealthValue});
			})
			.Override(TEXT("ReceiveOnDied"), [](ACharacterBase* Self, UHealthComponent*, FDamageInfo)
			{
				DemoStory::Record({EDemoStoryEvent::Died, Self->GetClass()->GetName()});
				DemoPickup::DropLoot(Self->GetWorld(), Self->GetActorLocation());
			})
			.Override(TEXT("ReceiveBeginPlay"), [](ACharacterBase* Self)
			{
				// Weapons overlap the enemy's capsule instead of being blocked by it.
				Self->GetCapsuleComponent()->SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Overlap);
				// A combo's second swing comes within a second of the first.
				UHealthComponent* Health = Self->FindComponentByClass<UHealthComponent>();
				Health->DamageTimeout = 0.5f;
				BindContentFunction(Health->OnHealthChanged, Self, TEXT("OnEnemyHealthChanged"));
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

	const FDemoEnemyAsset GDemoEnemyAsset;
}
