/*
 * Turns the wielder's attack notifies into attacks on the combat component, and the capsule's
 * overlaps into calls on the attack in progress. A start notify enters the attack in
 * WeaponActiveAttacks under SlotTag and switches the capsule to queries; overlaps go to that entry
 * until the end notify removes it. CombatComponent has to be set before BeginPlay, which copies it
 * into the attacks and binds to the character's destruction.
 */
#include "Weapon.h"

#include "Animation/AnimMontage.h"
#include "AttackBase.h"
#include "CombatComponent.h"
#include "Components/CapsuleComponent.h"
#include "Containers/Ticker.h"
#include "GameFramework/Character.h"
#include "UObject/WeakObjectPtr.h"

AWeapon::AWeapon()
{
	CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CapsuleComponent"));
	SetRootComponent(CapsuleComponent);
	CapsuleComponent->OnComponentBeginOverlap.AddDynamic(this, &AWeapon::BeginOverlap);
	CapsuleComponent->OnComponentEndOverlap.AddDynamic(this, &AWeapon::EndOverlap);
	PrimaryActorTick.bStartWithTickEnabled = false;
}

void AWeapon::BeginPlay()
{
	Super::BeginPlay();
	// Off until a swing starts, so that a weapon merely carried overlaps nothing.
	CapsuleComponent->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	for (UAttackBase* Attack : InstancedAttacks)
	{
		if (!Attack)
		{
			continue;
		}
		// The weapon, not the character, is the owner, so the attacks report their hits to
		// OnAttackHit here.
		Attack->Owner = this;
		Attack->CombatComponent = CombatComponent;
		Attack->ReceiveInit();
		// With two attacks under one tag the later one replaces the earlier.
		Attacks.Add(Attack->AttackTag, Attack);
	}
	if (IsValid(CombatComponent) && CombatComponent->GetCharacter())
	{
		CombatComponent->GetCharacter()->OnDestroyed.AddUniqueDynamic(this, &AWeapon::OnCharacterDestroyes);
	}
}

void AWeapon::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
}

void AWeapon::OnAttackStartedNotify(FGameplayTag AttackTag)
{
	bAttackStarted = true;
	UAttackBase* Attack = Attacks.FindRef(AttackTag);
	if (Attack && IsValid(CombatComponent) && CombatComponent->IsActive())
	{
		// A previous attack of the slot is replaced, not ended.
		CombatComponent->WeaponActiveAttacks.Add(SlotTag, Attack);
		CombatComponent->StartAttack(Attack);
	}
	ReceiveOnAttackStartedNotify(AttackTag);
	// Comes after the attack is registered, so an overlap found as the queries start already has
	// its receiver. It also runs when no attack has the tag.
	SetAttackCollision(ECollisionEnabled::QueryOnly);
}

void AWeapon::OnAttackEndedNotify(FGameplayTag AttackTag)
{
	bAttackStarted = false;
	UAttackBase* Attack = Attacks.FindRef(AttackTag);
	if (Attack && IsValid(CombatComponent))
	{
		// Clears the slot's entry before the collision goes off, so end overlaps raised by
		// switching it off no longer reach the attack.
		CombatComponent->EndWeaponAttack(SlotTag, Attack);
	}
	ReceiveOnAttackEndedNotify(AttackTag);
	SetAttackCollision(ECollisionEnabled::NoCollision);
}

void AWeapon::SetAttackCollision(ECollisionEnabled::Type NewType)
{
	// Without this a weapon dropped mid-swing would lose its physics collision and fall through the world.
	if (bDetachedAsPhysicsBody && !CapsuleComponent->GetAttachParent())
	{
		return;
	}
	CapsuleComponent->SetCollisionEnabled(NewType);
}

UAttackBase* AWeapon::FindOverlapReceiver(const AActor* OtherActor) const
{
	// The wielder is left out, so a swing cannot hit its own character. Outside a swing the slot
	// has no entry and the lookup below gives null.
	if (!IsValid(CombatComponent) || OtherActor == CombatComponent->GetCharacter())
	{
		return nullptr;
	}
	return CombatComponent->WeaponActiveAttacks.FindRef(SlotTag);
}

void AWeapon::BeginOverlap_Implementation(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	if (UAttackBase* Attack = FindOverlapReceiver(OtherActor))
	{
		Attack->BeginOverlap(OverlappedComponent, OtherActor, OtherComp, OtherBodyIndex, bFromSweep, SweepResult);
	}
}

void AWeapon::EndOverlap_Implementation(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex)
{
	if (UAttackBase* Attack = FindOverlapReceiver(OtherActor))
	{
		Attack->EndOverlap(OverlappedComponent, OtherActor, OtherComp, OtherBodyIndex);
	}
}

void AWeapon::StartCombo(FGameplayTag ComboTag)
{
	UAnimMontage* Montage = ComboMontages.FindRef(ComboTag);
	if (IsValid(CombatComponent) && CombatComponent->IsActive() && IsValid(Montage))
	{
		CombatComponent->StartMoveset(Montage);
	}
	// Called even when no montage was found or the component is inactive.
	ReceiveStartCombo(ComboTag);
}

void AWeapon::Detach_Implementation()
{
	if (!bIsDetachable)
	{
		return;
	}
	DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
	CapsuleComponent->SetCollisionResponseToAllChannels(ECR_Block);
	CapsuleComponent->SetCollisionObjectType(ECC_PhysicsBody);
	CapsuleComponent->SetCollisionEnabled(ECollisionEnabled::PhysicsOnly);
	// From here SetAttackCollision leaves the capsule alone while it has no attach parent, because
	// the end notify of the swing may still arrive.
	bDetachedAsPhysicsBody = true;
	// Simulation starts a tick later, once the detachment has settled.
	FTSTicker::GetCoreTicker().AddTicker(TEXT("WeaponSimulatePhysics"), 0.f,
		[WeakThis = TWeakObjectPtr<AWeapon>(this)](float)
		{
			// The core ticker does not keep the weapon alive, so it may be gone by the time this
			// runs.
			if (AWeapon* Weapon = WeakThis.Get())
			{
				Weapon->CapsuleComponent->SetSimulatePhysics(true);
			}
			// False removes the ticker after this one run.
			return false;
		});
}

// Takes a detached weapon along too, since Detach leaves the binding in place.
void AWeapon::OnCharacterDestroyes(AActor*)
{
	Destroy();
}

void AWeapon::OnAttackHit_Implementation(UAttackBase* Attack, AActor*, FHitResult HitResult)
{
	PlayAttackImpactSound(Attack, HitResult);
}
