#include "Components/HealthComponent.h"

#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "TimerManager.h"

UHealthComponent::UHealthComponent()
{
	PrimaryComponentTick.bCanEverTick = false;
	bAutoActivate = true;
	Health = MaxHealth;
}

void UHealthComponent::BeginPlay()
{
	Super::BeginPlay();

	if (ACharacter* Character = Cast<ACharacter>(GetOwner()))
	{
		Character->LandedDelegate.AddDynamic(this, &UHealthComponent::TryApplyFallDamage);
	}
}

void UHealthComponent::ApplyDamage(FDamageInfo DamageInfo)
{
	// A NaN value would leave health neither alive nor announced as dead.
	if (!IsActive() || DamageTimeoutTimer.IsValid() || !IsAlive() || !bCanBeDamaged || FMath::IsNaN(DamageInfo.Value))
	{
		return;
	}

	const uint32 DiedBroadcastsBefore = DiedBroadcastCount;
	if (!bImmortal)
	{
		Health -= DamageInfo.Value;
		OnHealthChanged.Broadcast(this, Health);
	}
	OnDamaged.Broadcast(this, DamageInfo);

	// A listener may have announced the death already (by a further lethal damage or HandleDeath); one death, one broadcast.
	if (Health <= 0.f && DiedBroadcastsBefore == DiedBroadcastCount)
	{
		HandleDeath(DamageInfo);
	}

	// Started after the broadcasts, so damage applied from inside them counts too.
	StartDamageTimeout();
}

void UHealthComponent::StartDamageTimeout()
{
	// Outside a world, or while it is torn down, there is no timer to wait for: the damage counts without a timeout.
	UWorld* World = GetWorld();
	if (World && !World->bIsTearingDown)
	{
		World->GetTimerManager().SetTimer(DamageTimeoutTimer, this, &UHealthComponent::OnDamageTimeout, DamageTimeout, false);
	}
}

void UHealthComponent::OnDamageTimeout()
{
	DamageTimeoutTimer.Invalidate();
}

void UHealthComponent::Die(FDamageInfo DeathDamageInfo)
{
	DeathDamageInfo.Value = MaxHealth;
	ApplyDamage(DeathDamageInfo);
}

void UHealthComponent::HandleDeath(FDamageInfo LastDamageInfo)
{
	++DiedBroadcastCount;
	OnDied.Broadcast(this, LastDamageInfo);
}

void UHealthComponent::AddHealth(float HealthToAdd)
{
	// The clamp would turn NaN into a full heal.
	if (FMath::IsNaN(HealthToAdd))
	{
		return;
	}

	Health = FMath::Max(FMath::Min(Health + HealthToAdd, MaxHealth), 0.f);
	OnHealed.Broadcast(this, HealthToAdd);
	OnHealthChanged.Broadcast(this, Health);
}

void UHealthComponent::SetMaxHealth(float NewMaxHealth, bool AbjustHealthToMax)
{
	// A NaN maximum would poison every later heal and Die.
	if (FMath::IsNaN(NewMaxHealth))
	{
		return;
	}

	MaxHealth = NewMaxHealth;
	if (AbjustHealthToMax)
	{
		Health = NewMaxHealth;
	}
	OnMaxHealthChanged.Broadcast(this, NewMaxHealth);
	OnHealthChanged.Broadcast(this, Health);
}

bool UHealthComponent::IsAlive() const
{
	return Health > 0.f;
}

void UHealthComponent::GrantNoFallDamage()
{
	bNoFallDamageGranted = true;
}

void UHealthComponent::TryApplyFallDamage(const FHitResult& LandedHitResult)
{
	if (bNoFallDamageGranted)
	{
		bNoFallDamageGranted = false;
		return;
	}
	if (!bCanBeDamaged || bImmortal || FallDamage <= 0.f || FallDamageMinVelocity <= 0.f)
	{
		return;
	}
	if (const UPhysicalMaterial* Surface = LandedHitResult.PhysMaterial.Get();
		Surface && NoFallDamageSurfaces.Contains(UPhysicalMaterial::DetermineSurfaceType(Surface)))
	{
		return;
	}

	// The engine announces the landing while the velocity is still the fall's.
	const ACharacter* Character = Cast<ACharacter>(GetOwner());
	if (!Character || !(-Character->GetVelocity().Z > FallDamageMinVelocity))
	{
		return;
	}

	FDamageInfo FallDamageInfo;
	FallDamageInfo.Value = FallDamage;
	FallDamageInfo.DamageHit = LandedHitResult;
	ApplyDamage(FallDamageInfo);
}
