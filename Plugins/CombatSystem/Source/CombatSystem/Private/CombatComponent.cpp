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

/**
 * One TickComponent pass. A Tick handler may start or end attacks: those it ends are skipped, those it starts tick from
 * the next frame. So the pass walks ActiveAttacks itself, and only when the set is about to change does it copy the
 * attacks it has not reached yet and finish over that copy.
 */
struct UCombatComponent::FAttackTickPass
{
	FAttackTickPass(const TSet<UAttackBase*>& Attacks, FAttackTickPass* InOuter)
		: Next(Attacks.CreateConstIterator())
		, Outer(InOuter)
	{
	}

	TSet<UAttackBase*>::TConstIterator Next;
	FAttackTickPass* Outer;
	TArray<UAttackBase*> Snapshot;
	bool bHasSnapshot = false;
};

void UCombatComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// Weapon attacks tick through ActiveAttacks too, so WeaponActiveAttacks alone has nothing to tick.
	if (ActiveAttacks.IsEmpty())
	{
		return;
	}
	FAttackTickPass Pass(ActiveAttacks, TickPass);
	TickPass = &Pass;
	while (!Pass.bHasSnapshot && Pass.Next)
	{
		// Stepped past before its Tick, so that a snapshot taken during the Tick holds only the attacks after it.
		UAttackBase* Attack = *Pass.Next;
		++Pass.Next;
		if (Attack)
		{
			Attack->Tick(DeltaTime);
		}
	}
	for (UAttackBase* Attack : Pass.Snapshot)
	{
		if (Attack && ActiveAttacks.Contains(Attack))
		{
			Attack->Tick(DeltaTime);
		}
	}
	TickPass = Pass.Outer;
	if (Pass.bHasSnapshot)
	{
		TickSnapshot = MoveTemp(Pass.Snapshot);
	}
}

void UCombatComponent::SnapshotTickPasses()
{
	// Every pass outside one that has a snapshot took its own at the same change.
	for (FAttackTickPass* Pass = TickPass; Pass && !Pass->bHasSnapshot; Pass = Pass->Outer)
	{
		Pass->Snapshot = MoveTemp(TickSnapshot);
		Pass->Snapshot.Reset();
		for (TSet<UAttackBase*>::TConstIterator It = Pass->Next; It; ++It)
		{
			Pass->Snapshot.Add(*It);
		}
		Pass->bHasSnapshot = true;
	}
}

void UCombatComponent::StartAttack(UAttackBase* Attack)
{
	if (!IsActive() || !Attack)
	{
		return;
	}
	SnapshotTickPasses();
	ActiveAttacks.Add(Attack);
	Attack->StartAttack();
}

void UCombatComponent::EndAttack(UAttackBase* Attack)
{
	if (!Attack)
	{
		return;
	}
	SnapshotTickPasses();
	ActiveAttacks.Remove(Attack);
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
