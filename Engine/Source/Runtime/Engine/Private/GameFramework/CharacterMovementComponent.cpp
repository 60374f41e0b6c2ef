#include "GameFramework/CharacterMovementComponent.h"

#include "Components/CapsuleComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/WorldSettings.h"
#include "PhysicalMaterials/PhysicalMaterial.h"
#include "StandInFloor.h"

namespace
{
	/** How far below the capsule a walking character still finds its floor. */
	constexpr double MaxFloorDist = 2.4;

	FVector GetInputVelocity(const FVector& InputVector, float MaxSpeed)
	{
		return FVector(InputVector.X, InputVector.Y, 0.0).GetClampedToMaxSize(1.0) * MaxSpeed;
	}
}

UCharacterMovementComponent::UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.TickGroup = TG_PrePhysics;
	bAutoActivate = true;
}

void UCharacterMovementComponent::SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode)
{
	if (NewMovementMode >= MOVE_MAX)
	{
		NewMovementMode = MOVE_None;
	}
	if (NewMovementMode != MOVE_Custom)
	{
		NewCustomMode = 0;
	}
	if (MovementMode == NewMovementMode && CustomMovementMode == NewCustomMode)
	{
		return;
	}
	const EMovementMode PrevMovementMode = MovementMode;
	const uint8 PrevCustomMode = CustomMovementMode;
	MovementMode = NewMovementMode;
	CustomMovementMode = NewCustomMode;
	OnMovementModeChanged(PrevMovementMode, PrevCustomMode);
}

void UCharacterMovementComponent::SetDefaultMovementMode()
{
	SetMovementMode(DefaultLandMovementMode);
}

float UCharacterMovementComponent::GetMaxSpeed() const
{
	return IsMovingOnGround() || IsFalling() ? MaxWalkSpeed : 0.f;
}

float UCharacterMovementComponent::GetGravityZ() const
{
	return Super::GetGravityZ() * GravityScale;
}

bool UCharacterMovementComponent::DoJump()
{
	if (!CharacterOwner || !CharacterOwner->CanJump())
	{
		return false;
	}
	Velocity.Z = FMath::Max<double>(Velocity.Z, JumpZVelocity);
	SetMovementMode(MOVE_Falling);
	return true;
}

void UCharacterMovementComponent::Launch(const FVector& LaunchVel)
{
	if (!LaunchVel.ContainsNaN())
	{
		PendingLaunchVelocity = LaunchVel;
	}
}

void UCharacterMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	Super::SetUpdatedComponent(NewUpdatedComponent);
	CharacterOwner = Cast<ACharacter>(PawnOwner);
}

void UCharacterMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	const FVector InputVector = ConsumeInputVector();
	if (!IsValid(CharacterOwner) || !UpdatedComponent || DeltaTime <= 0.f || (!CharacterOwner->Controller && !bRunPhysicsWithNoController))
	{
		return;
	}
	if (!CheckStillInWorld())
	{
		return;
	}
	CharacterOwner->CheckJumpInput(DeltaTime);
	if (!PendingLaunchVelocity.IsZero())
	{
		Velocity = PendingLaunchVelocity;
		PendingLaunchVelocity = FVector::ZeroVector;
		SetMovementMode(MOVE_Falling);
	}
	switch (MovementMode)
	{
	case MOVE_Walking:
	case MOVE_NavWalking:
		PhysWalking(DeltaTime, InputVector);
		break;
	case MOVE_Falling:
		PhysFalling(DeltaTime, InputVector);
		break;
	default:
		break;
	}
	UpdateComponentVelocity();
	if (IsValid(CharacterOwner))
	{
		CharacterOwner->ClearJumpInput(DeltaTime);
	}
}

void UCharacterMovementComponent::OnMovementModeChanged(EMovementMode PreviousMovementMode, uint8 PreviousCustomMode)
{
	if (CharacterOwner)
	{
		CharacterOwner->OnMovementModeChanged(PreviousMovementMode, PreviousCustomMode);
	}
	if (IsMovingOnGround())
	{
		Velocity.Z = 0.0;
	}
	UpdateComponentVelocity();
}

void UCharacterMovementComponent::PhysWalking(float DeltaTime, const FVector& InputVector)
{
	Velocity = GetInputVelocity(InputVector, MaxWalkSpeed);
	FVector NewLocation = UpdatedComponent->GetComponentLocation() + Velocity * DeltaTime;
	const double HalfHeight = GetCapsuleHalfHeight();
	const double Bottom = NewLocation.Z - HalfHeight;
	const UE::Engine::FStandInFloor Floor = UE::Engine::FindStandInFloor(GetWorld(), CharacterOwner, NewLocation.X, NewLocation.Y, Bottom - MaxFloorDist, Bottom + MaxStepHeight);
	if (Floor.Component)
	{
		NewLocation.Z = Floor.Top + HalfHeight;
	}
	UpdatedComponent->SetWorldLocation(NewLocation);
	if (!Floor.Component)
	{
		SetMovementMode(MOVE_Falling);
	}
}

void UCharacterMovementComponent::PhysFalling(float DeltaTime, const FVector& InputVector)
{
	const FVector InputVelocity = GetInputVelocity(InputVector, MaxWalkSpeed);
	if (!InputVelocity.IsZero())
	{
		const double Steer = FMath::Clamp<double>(AirControl, 0.0, 1.0);
		Velocity.X += (InputVelocity.X - Velocity.X) * Steer;
		Velocity.Y += (InputVelocity.Y - Velocity.Y) * Steer;
	}
	Velocity.Z += GetGravityZ() * DeltaTime;
	const FVector OldLocation = UpdatedComponent->GetComponentLocation();
	const FVector NewLocation = OldLocation + Velocity * DeltaTime;
	if (Velocity.Z <= 0.0)
	{
		const double HalfHeight = GetCapsuleHalfHeight();
		const double OldBottom = OldLocation.Z - HalfHeight;
		const double NewBottom = NewLocation.Z - HalfHeight;
		const UE::Engine::FStandInFloor Floor = UE::Engine::FindStandInFloor(GetWorld(), CharacterOwner, NewLocation.X, NewLocation.Y, NewBottom, OldBottom);
		if (Floor.Component)
		{
			const double Drop = OldBottom - NewBottom;
			const double Time = Drop > 0.0 ? FMath::Clamp((OldBottom - Floor.Top) / Drop, 0.0, 1.0) : 0.0;
			FVector LandLocation = FMath::Lerp(OldLocation, NewLocation, Time);
			LandLocation.Z = Floor.Top + HalfHeight;
			UpdatedComponent->SetWorldLocation(LandLocation);

			FHitResult Hit(OldLocation, NewLocation);
			Hit.bBlockingHit = true;
			Hit.Time = static_cast<float>(Time);
			Hit.Distance = static_cast<float>(FVector::Dist(OldLocation, LandLocation));
			Hit.Location = LandLocation;
			Hit.ImpactPoint = FVector(LandLocation.X, LandLocation.Y, Floor.Top);
			Hit.Normal = FVector::UpVector;
			Hit.ImpactNormal = FVector::UpVector;
			Hit.Component = Floor.Component;
			Hit.PhysMaterial = Floor.Component->PhysMaterialOverride.Get();
			ProcessLanded(Hit);
			return;
		}
	}
	UpdatedComponent->SetWorldLocation(NewLocation);
}

void UCharacterMovementComponent::ProcessLanded(const FHitResult& Hit)
{
	CharacterOwner->Landed(Hit);
	if (IsValid(CharacterOwner) && IsFalling())
	{
		SetMovementMode(MOVE_Walking);
	}
}

float UCharacterMovementComponent::GetCapsuleHalfHeight() const
{
	const UCapsuleComponent* Capsule = CharacterOwner ? CharacterOwner->GetCapsuleComponent() : nullptr;
	return Capsule ? Capsule->GetScaledCapsuleHalfHeight() : 0.f;
}

// A character found above KillZ again (moved back up, say) can fall out again.
bool UCharacterMovementComponent::CheckStillInWorld()
{
	const UWorld* World = GetWorld();
	const AWorldSettings* Settings = World ? World->GetWorldSettings() : nullptr;
	if (!Settings || !Settings->bEnableWorldBoundsChecks || UpdatedComponent->GetComponentLocation().Z >= Settings->KillZ)
	{
		bHasFallenOutOfWorld = false;
		return true;
	}
	if (!bHasFallenOutOfWorld)
	{
		bHasFallenOutOfWorld = true;
		const UDamageType* DamageType = Settings->KillZDamageType ? Settings->KillZDamageType.GetDefaultObject() : GetDefault<UDamageType>();
		CharacterOwner->FellOutOfWorld(*DamageType);
	}
	return false;
}
