#include "CombatComponent.h"

#include "AnimNotifyState_Attack.h"
#include "AttackBase.h"
#include "GameFramework/Character.h"

UCombatComponent::UCombatComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	bAutoActivate = true;
}

void UCombatComponent::BeginPlay()
{
	// Content's begin-play sees the character but neither the initialised attacks nor any spawned weapon.
	Character = Cast<ACharacter>(GetOwner());
	Super::BeginPlay();
	for (TPair<FGameplayTag, UAttackBase*>& Entry : Attacks)
	{
		if (UAttackBase* Attack = Entry.Value)
		{
			Attack->AttackTag = Entry.Key;
			Attack->Init(Character, this);
		}
	}
	SpawnDefaultWeapons();
}

void UCombatComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!HasActiveAttack())
	{
		return;
	}
	// A Tick handler may start or end attacks: those it ends are skipped, those it starts tick from the next frame.
	// The buffer is taken for the pass so that a nested tick cannot refill it underneath; the set is only searched
	// once something has left it.
	TArray<UAttackBase*> Snapshot = MoveTemp(TickSnapshot);
	Snapshot.Reset(ActiveAttacks.Num());
	for (UAttackBase* Attack : ActiveAttacks)
	{
		Snapshot.Add(Attack);
	}
	const uint32 RemovalsBefore = ActiveAttackRemovals;
	for (UAttackBase* Attack : Snapshot)
	{
		if (Attack && (ActiveAttackRemovals == RemovalsBefore || ActiveAttacks.Contains(Attack)))
		{
			Attack->Tick(DeltaTime);
		}
	}
	TickSnapshot = MoveTemp(Snapshot);
}

void UCombatComponent::StartAttack(UAttackBase* Attack)
{
	if (!IsActive() || !Attack)
	{
		return;
	}
	ActiveAttacks.Add(Attack);
	Attack->StartAttack();
}

void UCombatComponent::EndAttack(UAttackBase* Attack)
{
	if (!Attack)
	{
		return;
	}
	ActiveAttackRemovals += uint32(ActiveAttacks.Remove(Attack));
	Attack->EndAttack();
}

void UCombatComponent::StartWeaponAttack(FGameplayTag WeaponSlotTag, UAttackBase* Attack)
{
	if (!IsActive() || !Attack)
	{
		return;
	}
	WeaponActiveAttacks.Add(WeaponSlotTag, Attack);
	StartAttack(Attack);
}

void UCombatComponent::EndWeaponAttack(FGameplayTag WeaponSlotTag, UAttackBase* Attack)
{
	WeaponActiveAttacks.Remove(WeaponSlotTag);
	EndAttack(Attack);
}

void UCombatComponent::InterruptAttack_Implementation()
{
	// Copies, because ending shrinks both collections; the weapon attacks leave ActiveAttacks in the first pass.
	const TMap<FGameplayTag, UAttackBase*> WeaponAttacks = WeaponActiveAttacks;
	for (const TPair<FGameplayTag, UAttackBase*>& Entry : WeaponAttacks)
	{
		EndWeaponAttack(Entry.Key, Entry.Value);
	}
	for (UAttackBase* Attack : ActiveAttacks.Array())
	{
		EndAttack(Attack);
	}
}

bool UCombatComponent::HasActiveAttack() const
{
	return !ActiveAttacks.IsEmpty() || !WeaponActiveAttacks.IsEmpty();
}

ACharacter* UCombatComponent::GetCharacter() const
{
	return Character;
}

void UCombatComponent::OnAttackStarted(const UAnimNotifyState_Attack* AttackNS)
{
	if (AttackNS)
	{
		StartAttack(Attacks.FindRef(AttackNS->GetAttackTag()));
	}
}

void UCombatComponent::OnAttackEnded(const UAnimNotifyState_Attack* AttackNS)
{
	if (AttackNS)
	{
		EndAttack(Attacks.FindRef(AttackNS->GetAttackTag()));
	}
}
