/*
 * Passes an attack's life cycle on to content: initialising, starting and ending store their state
 * first and then call the matching Receive function, which therefore already sees the new owner or
 * active flag. Hits are reported to the owner, and the world is reached through the object the
 * attack is nested in.
 */
#include "AttackBase.h"

#include "AttackInstigatorInterface.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/Package.h"

void UAttackBase::Init(AActor* InOwner, UCombatComponent* InCombatComponent)
{
	Owner = InOwner;
	CombatComponent = InCombatComponent;
	ReceiveInit();
}

void UAttackBase::StartAttack()
{
	bIsActive = true;
	ReceiveStartAttack();
}

void UAttackBase::EndAttack()
{
	bIsActive = false;
	ReceiveEndAttack();
}

void UAttackBase::ApplyAttackToTarget_Implementation(AActor* Target, FHitResult HitResult)
{
	// Asked at the call, not cached: content may rewrite Owner, and a destroyed owner must never be called.
	if (IsValid(Owner) && Owner->GetInterfaceAddress(UAttackInstigatorInterface::StaticClass()))
	{
		IAttackInstigatorInterface::Execute_OnAttackHit(Owner, this, Target, HitResult);
	}
}

// Does nothing unless overridden; AWeapon forwards its capsule's overlaps here during a swing.
void UAttackBase::BeginOverlap_Implementation(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&)
{
}

void UAttackBase::EndOverlap_Implementation(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32)
{
}

UWorld* UAttackBase::GetWorld() const
{
	UObject* Outer = GetOuter();
	if (!Outer)
	{
		return nullptr;
	}
	if (!Outer->IsA<UPackage>())
	{
		return Outer->GetWorld();
	}
	return Cast<UWorld>(Outer->GetOuter());
}
