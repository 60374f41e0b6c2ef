/*
 * Turns a character's health events into stun, interrupted attacks and montages. BeginPlay binds
 * the handlers: a hit on a living character sets the stun and plays a reaction picked by gameplay
 * tags, and the montage's end delegate lifts the stun again. Death plays its own montage and
 * leaves the stun set, so both end paths ask the health component before changing it. The combat
 * component is found once, before BeginPlay, and the code that uses it accepts its absence.
 */
#include "Characters/CharacterBase.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "CombatComponent.h"
#include "Components/HealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Interfaces/PickupItem.h"
#include "TalvenorGameplayTags.h"

namespace
{
	/** Below this squared length a hit's direction counts as none: the hit is on the character itself. */
	constexpr double MinDirectionSizeSquared = 0.0001;
	// Seconds for montages still running to blend out when the character dies.
	constexpr float DeathStopBlendOut = 0.2f;

	/** The first entry whose tags hold every wanted tag exactly; the default when nothing is wanted or nothing matches. */
	UAnimMontage* SelectTaggedMontage(const TArray<FTagedAnimMontage>& Entries, const FGameplayTagContainer& WantedTags, UAnimMontage* DefaultMontage)
	{
		if (WantedTags.IsEmpty())
		{
			return DefaultMontage;
		}

		for (const FTagedAnimMontage& Entry : Entries)
		{
			// An entry may hold more tags than wanted: Front alone also matches an entry tagged
			// Front and Carry, so array order decides between several matches.
			if (!Entry.MontageTags.IsEmpty() && Entry.MontageTags.HasAllExact(WantedTags))
			{
				// A matching entry without a montage returns null, not the default.
				return Entry.Montage;
			}
		}
		return DefaultMontage;
	}
}

ACharacterBase::ACharacterBase()
{
	PrimaryActorTick.bCanEverTick = true;
	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
}

bool ACharacterBase::GetIsAttack() const
{
	return IsValid(CombatComponent) && CombatComponent->bIsAttack;
}

bool ACharacterBase::GetIsStunned()
{
	return bStunned;
}

TScriptInterface<IPickupItem> ACharacterBase::GetPickupedItem(bool& bIsValid)
{
	// The class test also accepts interfaces implemented in Blueprint, which a native cast would
	// miss.
	bIsValid = IsValid(PickupedItem) && PickupedItem->GetClass()->ImplementsInterface(UPickupItem::StaticClass());
	return bIsValid ? TScriptInterface<IPickupItem>(PickupedItem) : TScriptInterface<IPickupItem>();
}

void ACharacterBase::SetStunned(bool bInStunned)
{
	// Set before anyone is told, so listeners that call GetIsStunned read the new state. Equal
	// values are not filtered: a second hit during a stun announces true again.
	bStunned = bInStunned;
	ReceiveOnStunned(bInStunned);
	OnStunned.Broadcast(bStunned);
}

void ACharacterBase::UpdateMovementMode()
{
	UCharacterMovementComponent* Movement = GetCharacterMovement();
	if (!Movement || Movement->MovementMode != MOVE_Walking)
	{
		return;
	}

	// The speed is written here, not polled, so a change of WalkingSubMovementMode takes effect at
	// the next call.
	Movement->MaxWalkSpeed = static_cast<float>(WalkingSubMovementMode == EWalkingSubMovementMode::Wading ? MaxWadeSpeed : MaxWalkSpeed);
}

void ACharacterBase::PostInitializeComponents()
{
	Super::PostInitializeComponents();

	if (UCombatComponent* Found = GetComponentByClass<UCombatComponent>(); IsValid(Found))
	{
		CombatComponent = Found;
	}
}

void ACharacterBase::BeginPlay()
{
	Super::BeginPlay();

	if (IsValid(HealthComponent))
	{
		HealthComponent->OnDamaged.AddDynamic(this, &ACharacterBase::OnDamageReceived);
		HealthComponent->OnDied.AddDynamic(this, &ACharacterBase::OnDied);
	}
	if (UAnimInstance* AnimInstance = GetMeshAnimInstance())
	{
		// Binds to the instance that exists now; an instance created later does not carry this
		// binding.
		AnimInstance->OnPlayMontageNotifyBegin.AddDynamic(this, &ACharacterBase::OnPlayMontageNotifyBegin);
	}
}

void ACharacterBase::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
}

void ACharacterBase::FellOutOfWorld(const UDamageType& /*DmgType*/)
{
	// The character dies through its health, as any other death, and stays in the level for the content.
	if (!IsValid(HealthComponent))
	{
		return;
	}

	FDamageInfo Fall;
	Fall.DamageIdentifier.AddTag(TalvenorGameplayTags::Damage_Type_Fall);
	HealthComponent->Die(Fall);
}

void ACharacterBase::Jump()
{
	Super::Jump();
	// The engine's Jump only records the request, so this announces a wish to jump, not a
	// take-off.
	OnJump.Broadcast();
}

void ACharacterBase::Landed(const FHitResult& Hit)
{
	Super::Landed(Hit);
}

void ACharacterBase::OnMovementModeChanged(EMovementMode PrevMovementMode, uint8 PreviousCustomMode)
{
	Super::OnMovementModeChanged(PrevMovementMode, PreviousCustomMode);

	if (IsValid(CombatComponent))
	{
		// Every change of mode ends an attack, leaving the ground included.
		CombatComponent->InterruptAttack();
	}
	UpdateMovementMode();
}

void ACharacterBase::GetOwnedGameplayTags(FGameplayTagContainer& TagContainer) const
{
	// Replaces whatever the container held instead of appending to it.
	TagContainer = CharacterTags;
}

void ACharacterBase::OnDamageReceived(UHealthComponent* InHealthComponent, FDamageInfo DamageInfo)
{
	if (IsValid(CombatComponent))
	{
		CombatComponent->InterruptAttack();
	}

	if (IsHealthAlive())
	{
		// Must come before the reaction: PlayDamageReaction may clear the stun at once, and
		// setting it afterwards would leave the character stuck.
		SetStunned(true);
		PlayDamageReaction(SelectTaggedMontage(OnDamageMontages, GetDamageReactionTags(DamageInfo), DefaultDamageMontage));
	}

	// Runs for lethal hits too, after the stun and the montage are settled.
	ReceiveOnDamageReceived(InHealthComponent, DamageInfo);
}

void ACharacterBase::OnDied(UHealthComponent* InHealthComponent, FDamageInfo LastDamageInfo)
{
	UAnimMontage* Montage = SelectTaggedMontage(OnDeathMontages, LastDamageInfo.DamageIdentifier, DefaultDeathMontage);
	if (UAnimInstance* AnimInstance = GetMeshAnimInstance())
	{
		// Stopping comes first, or it would stop the death montage as well.
		AnimInstance->StopAllMontages(DeathStopBlendOut);
		AnimInstance->Montage_Play(Montage, 1.f, EMontagePlayReturnType::MontageLength, 0.f, true);
	}
	if (IsValid(CombatComponent))
	{
		CombatComponent->Deactivate();
	}
	// Dead characters stay stunned: no end callback for the death montage.
	SetStunned(true);

	ReceiveOnDied(InHealthComponent, LastDamageInfo);
}

void ACharacterBase::OnPlayMontageNotifyBegin(FName NotifyName, const FBranchingPointNotifyPayload& /*BranchingPointPayload*/)
{
	// The montage is not checked: a notify of this name in any montage on this mesh counts as the
	// end of death.
	if (NotifyName == FName(TEXT("DeathEnded")))
	{
		OnDeathMontageEnded();
	}
}

FGameplayTagContainer ACharacterBase::GetDamageReactionTags(const FDamageInfo& DamageInfo) const
{
	FGameplayTagContainer Wanted;
	const FVector HitLocation = DamageInfo.DamageHit.Location;
	// A zero location stands for a hit without a place and gives no direction tag.
	if (!HitLocation.IsZero())
	{
		FVector Direction = HitLocation - GetActorLocation();
		Direction = Direction.SizeSquared() < MinDirectionSizeSquared ? FVector::ZeroVector : Direction.GetSafeNormal();
		// With forward (1,0,0), a hit 50 units behind gives a product of -1 and counts as back. A
		// hit exactly from the side, or one with no direction, gives 0 and counts as front.
		const bool bFront = FVector::DotProduct(GetActorForwardVector(), Direction) >= 0.0;
		Wanted.AddTag(bFront ? TalvenorGameplayTags::Damage_Direction_Front : TalvenorGameplayTags::Damage_Direction_Back);
	}
	if (bHasPickupItem)
	{
		// Narrows the choice: a carrying character hit from the front needs an entry with both
		// tags, and one tagged Front alone no longer matches.
		Wanted.AddTag(TalvenorGameplayTags::Character_State_Carry);
	}
	return Wanted;
}

void ACharacterBase::PlayDamageReaction(UAnimMontage* Montage)
{
	UAnimInstance* AnimInstance = GetMeshAnimInstance();
	// A reaction that does not play would never end the stun, as none at all ends it at once.
	if (!Montage || !AnimInstance || AnimInstance->Montage_Play(Montage, 1.f, EMontagePlayReturnType::MontageLength, 0.f, true) <= 0.f)
	{
		SetStunned(false);
		return;
	}

	// Weakly bound: a destroyed character is never called back.
	FOnMontageEnded Ended = FOnMontageEnded::CreateUObject(this, &ACharacterBase::OnDamageMontageEnded);
	// The delegate attaches to the playing instance of the montage, so it can be set only after
	// Montage_Play.
	AnimInstance->Montage_SetEndDelegate(Ended, Montage);
}

void ACharacterBase::OnDamageMontageEnded(UAnimMontage* /*Montage*/, bool /*bInterrupted*/)
{
	// A character that died meanwhile stays stunned.
	if (IsHealthAlive())
	{
		SetStunned(false);
	}
}

UAnimInstance* ACharacterBase::GetMeshAnimInstance() const
{
	USkeletalMeshComponent* Body = GetMesh();
	// Null for a mesh without an animation instance, so callers test the result.
	return Body ? Body->GetAnimInstance() : nullptr;
}

bool ACharacterBase::IsHealthAlive() const
{
	// A missing health component counts as not alive.
	return IsValid(HealthComponent) && HealthComponent->IsAlive();
}
