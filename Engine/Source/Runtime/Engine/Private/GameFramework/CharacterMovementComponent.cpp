/*
 * Moves a character's capsule by sweeps, once per tick. TickComponent takes the input, checks the
 * world bounds, applies a jump and then a pending launch, and runs the movement for the current
 * mode. Each mode turns input into Velocity, moves through SafeMoveUpdatedComponent and responds
 * to a block by sliding, stepping up or landing. Walking turns into falling when FindFloor fails,
 * and falling into walking through ProcessLanded. Handlers called on the way may destroy the
 * character or change its mode, so both are tested again after such calls.
 */
#include "GameFramework/CharacterMovementComponent.h"

#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/WorldSettings.h"
#include "PhysicalMaterials/PhysicalMaterial.h"

namespace
{
	/** A walking capsule hovers this far above its floor, so that moving along the floor never touches it. */
	constexpr double MinFloorDist = 1.9;
	// A gap between the two limits is left alone, which avoids a correction on every tick; outside
	// them AdjustFloorHeight restores the middle, 2.15.
	constexpr double MaxFloorDist = 2.4;
	/** How far a blocked move stops short of what blocked it. */
	constexpr double PullBackDistance = 0.1;
	/** How far out of a penetration a move is pushed before it is tried again. */
	constexpr double PenetrationPullbackDistance = 0.125;
	/** The lowest normal Z of a surface a character can stand on (about 45 degrees). */
	constexpr double WalkableFloorZ = 0.71;

	bool IsWalkable(const FHitResult& Hit)
	{
		// The normal's Z is the cosine of the slope: 40 degrees gives 0.77 and is walkable, 50
		// degrees gives 0.64 and is not. A sweep that starts in penetration does not count as a
		// valid hit.
		return Hit.IsValidBlockingHit() && Hit.ImpactNormal.Z >= WalkableFloorZ;
	}

	FVector GetInputVelocity(const FVector& InputVector, float MaxSpeed)
	{
		// Vertical input is dropped, and the clamp keeps diagonals from being faster: (1, 1)
		// becomes about (0.71, 0.71). Shorter input is kept, so 0.5 at a MaxSpeed of 600 gives
		// 300.
		return FVector(InputVector.X, InputVector.Y, 0.0).GetClampedToMaxSize(1.0) * MaxSpeed;
	}
}

UCharacterMovementComponent::UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// Ticks before physics, so the simulation sees the capsule where this frame's move left it.
	PrimaryComponentTick.TickGroup = TG_PrePhysics;
	bAutoActivate = true;
}

void UCharacterMovementComponent::SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode)
{
	if (NewMovementMode >= MOVE_MAX)
	{
		NewMovementMode = MOVE_None;
	}
	// Outside MOVE_Custom the custom mode is forced to zero, so a stray value cannot make the
	// comparison below see a change.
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
	// Both fields are stored before the notification, so handlers read the new mode and receive
	// the old one as arguments.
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
	if (MovementMode == MOVE_Flying)
	{
		return MaxFlySpeed;
	}
	return IsMovingOnGround() || IsFalling() ? MaxWalkSpeed : 0.f;
}

float UCharacterMovementComponent::GetGravityZ() const
{
	return Super::GetGravityZ() * GravityScale;
}

bool UCharacterMovementComponent::DoJump()
{
	// CheckJumpInput has asked already; asking again makes direct calls obey the same limit.
	if (!CharacterOwner || !CharacterOwner->CanJump())
	{
		return false;
	}
	// Falling at -300 with a JumpZVelocity of 420 becomes 420, while rising at 700 stays 700, so a
	// jump does not slow a faster ascent.
	Velocity.Z = FMath::Max<double>(Velocity.Z, JumpZVelocity);
	SetMovementMode(MOVE_Falling);
	return true;
}

void UCharacterMovementComponent::Launch(const FVector& LaunchVel)
{
	if (!LaunchVel.ContainsNaN())
	{
		// A later call before the tick replaces this one, and a zero vector cancels it, because
		// TickComponent reads zero as no launch.
		PendingLaunchVelocity = LaunchVel;
	}
}

void UCharacterMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	Super::SetUpdatedComponent(NewUpdatedComponent);
	// Has to follow the base call, which updates PawnOwner. For a pawn that is not a character
	// this is null, and TickComponent does not move it.
	CharacterOwner = Cast<ACharacter>(PawnOwner);
}

void UCharacterMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// Taken before the early returns, so input given while movement is off does not pile up and
	// act later.
	const FVector InputVector = ConsumeInputVector();
	if (!IsValid(CharacterOwner) || !UpdatedComponent || DeltaTime <= 0.f || (!CharacterOwner->Controller && !bRunPhysicsWithNoController))
	{
		return;
	}
	if (!CheckStillInWorld())
	{
		return;
	}
	// Jump comes before launch, so when both fall in one tick the launch velocity replaces the
	// jump's.
	CharacterOwner->CheckJumpInput(DeltaTime);
	if (!PendingLaunchVelocity.IsZero())
	{
		Velocity = PendingLaunchVelocity;
		PendingLaunchVelocity = FVector::ZeroVector;
		// Without the switch, PhysWalking would overwrite the launch velocity with the input
		// velocity.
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
		// The apex is recognized on the first falling step that ends with downward speed. Clearing
		// the flag limits this to one notice for each time it is set.
		if (bNotifyApex && Velocity.Z < 0.0 && IsFalling())
		{
			bNotifyApex = false;
			CharacterOwner->NotifyJumpApex();
		}
		break;
	case MOVE_Flying:
		PhysFlying(DeltaTime, InputVector);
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
		// The character is told first, so its handlers still see the vertical speed at landing.
		// The mode is then read afresh, since a handler may have changed it.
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
	// Walking has no acceleration or braking: speed follows the input at once, and no input means
	// zero.
	Velocity = GetInputVelocity(InputVector, MaxWalkSpeed);
	const FVector Delta = Velocity * DeltaTime;
	FHitResult Hit;
	SafeMoveUpdatedComponent(Delta, Hit);
	if (Hit.IsValidBlockingHit())
	{
		// The part of the move not yet made: a 10-unit move blocked at Time 0.25 leaves 7.5.
		const FVector Remaining = Delta * (1.0 - Hit.Time);
		if (IsWalkable(Hit))
		{
			// Up a ramp: the rest of the move follows the ramp's surface.
			SafeMoveUpdatedComponent(FVector::VectorPlaneProject(Remaining, Hit.ImpactNormal), Hit);
		}
		else if (!StepUp(Remaining))
		{
			// A failed StepUp has put the capsule back, so the slide starts where the move was
			// blocked.
			SlideAlongSurface(Remaining, Hit);
		}
	}
	if (!IsValid(CharacterOwner))
	{
		return;
	}

	FHitResult Floor;
	// The search reaches a step height down, so stairs and small drops are followed by
	// AdjustFloorHeight without a switch to falling.
	if (!FindFloor(Floor))
	{
		SetMovementMode(MOVE_Falling);
		return;
	}
	AdjustFloorHeight(Floor);
}

void UCharacterMovementComponent::PhysFalling(float DeltaTime, const FVector& InputVector)
{
	const FVector InputVelocity = GetInputVelocity(InputVector, MaxWalkSpeed);
	if (!InputVelocity.IsZero())
	{
		// The share of the gap to the input velocity closed per tick: with AirControl 0.05 and a
		// target of 600, X goes 0, 30, 58.5. Without input the horizontal velocity is left alone.
		const double Steer = FMath::Clamp<double>(AirControl, 0.0, 1.0);
		Velocity.X += (InputVelocity.X - Velocity.X) * Steer;
		Velocity.Y += (InputVelocity.Y - Velocity.Y) * Steer;
	}
	// Gravity is added before the move, so the step uses the new speed: from rest at -980 for 0.1
	// s, Velocity.Z is -98 and the move -9.8.
	Velocity.Z += GetGravityZ() * DeltaTime;
	FVector Delta = Velocity * DeltaTime;
	FHitResult Hit;
	SafeMoveUpdatedComponent(Delta, Hit);
	// A second round is needed when the first hit is a wall: the slide down it may reach the
	// floor, which must then count as a landing.
	for (int32 Attempt = 0; Attempt < 2 && Hit.IsValidBlockingHit(); ++Attempt)
	{
		// While still rising, a walkable surface is treated as an obstacle to slide along, so a
		// jump is not cut short by touching a ramp.
		if (IsWalkable(Hit) && Velocity.Z <= 0.0)
		{
			ProcessLanded(Hit);
			return;
		}
		SlideAlongBlock(Delta, Hit);
	}
}

void UCharacterMovementComponent::PhysFlying(float DeltaTime, const FVector& InputVector)
{
	if (!InputVector.IsNearlyZero())
	{
		Velocity = InputVector.GetClampedToMaxSize(1.0) * MaxFlySpeed;
	}
	else
	{
		const double Speed = Velocity.Size();
		// Speed 300 with a deceleration of 1000 over 0.1 s drops to 200. The lower bound of zero
		// keeps braking from reversing the direction.
		const double Braked = FMath::Max(0.0, Speed - double(BrakingDecelerationFlying) * DeltaTime);
		Velocity = Speed > 0.0 ? Velocity * (Braked / Speed) : FVector::ZeroVector;
	}
	FVector Delta = Velocity * DeltaTime;
	FHitResult Hit;
	SafeMoveUpdatedComponent(Delta, Hit);
	if (Hit.IsValidBlockingHit())
	{
		SlideAlongBlock(Delta, Hit);
	}
}

void UCharacterMovementComponent::ProcessLanded(const FHitResult& Hit)
{
	// Height is corrected before Landed, so handlers see the final position.
	AdjustFloorHeight(Hit);
	CharacterOwner->Landed(Hit);
	// A Landed handler may have destroyed the character or launched it into another mode; walking
	// is set only if it is still falling.
	if (IsValid(CharacterOwner) && IsFalling())
	{
		SetMovementMode(MOVE_Walking);
	}
}

bool UCharacterMovementComponent::SweepCapsule(const FVector& Start, const FVector& End, FHitResult& OutHit) const
{
	const UCapsuleComponent* Capsule = CharacterOwner ? CharacterOwner->GetCapsuleComponent() : nullptr;
	const UWorld* World = GetWorld();
	if (!Capsule || !World)
	{
		// Reported as a clear path, so SafeMoveUpdatedComponent moves the full distance when there
		// is nothing to sweep with.
		OutHit = FHitResult(Start, End);
		return false;
	}

	// Several sweeps a frame: the tag is made once.
	static const FName TraceTag(TEXT("CharacterMovement"));
	FCollisionQueryParams Params(TraceTag, false, CharacterOwner);
	Params.bReturnPhysicalMaterial = true;
	const FCollisionResponseParams ResponseParams(Capsule->GetCollisionResponseToChannels());
	return World->SweepSingleByChannel(OutHit, Start, End, Capsule->GetComponentQuat(), Capsule->GetCollisionObjectType(), Capsule->GetCollisionShape(), Params, ResponseParams);
}

void UCharacterMovementComponent::SafeMoveUpdatedComponent(const FVector& Delta, FHitResult& OutHit)
{
	const FVector Start = UpdatedComponent->GetComponentLocation();
	if (SweepCapsule(Start, Start + Delta, OutHit) && OutHit.bStartPenetrating)
	{
		// Out of what the capsule is stuck in first, then the move once more.
		UpdatedComponent->SetWorldLocation(Start + OutHit.Normal * (OutHit.PenetrationDepth + PenetrationPullbackDistance));
		const FVector Retry = UpdatedComponent->GetComponentLocation();
		if (SweepCapsule(Retry, Retry + Delta, OutHit) && OutHit.bStartPenetrating)
		{
			// Still stuck: the capsule stays where it was pushed. The hit is not a valid blocking
			// one, so callers neither slide nor land on it.
			return;
		}
	}
	if (!OutHit.bBlockingHit)
	{
		// TraceEnd rather than Start + Delta, because after a push out of penetration the sweep
		// began at another point.
		UpdatedComponent->SetWorldLocation(OutHit.TraceEnd);
		return;
	}
	const double Length = Delta.Size();
	// Turns the pull-back distance into a fraction of the move: 0.1 of 10 units is 0.01, so a hit
	// at Time 0.5 stops at 0.49. A move shorter than the pull-back stays at its start.
	const double PullBack = Length > 0.0 ? FMath::Min(1.0, PullBackDistance / Length) : 0.0;
	UpdatedComponent->SetWorldLocation(FMath::Lerp(OutHit.TraceStart, OutHit.TraceEnd, FMath::Max(0.0, OutHit.Time - PullBack)));
}

void UCharacterMovementComponent::SlideAlongSurface(const FVector& Delta, const FHitResult& Hit)
{
	// Walking slides along a wall without climbing it.
	const FVector WallNormal = FVector(Hit.Normal.X, Hit.Normal.Y, 0.0).GetSafeNormal();
	// A flat floor or ceiling has no horizontal normal, so there is no wall to slide along.
	if (WallNormal.IsZero())
	{
		return;
	}
	FHitResult SlideHit;
	// A remainder of (10, 10, 0) against the normal (-1, 0, 0) becomes (0, 10, 0). If this slide
	// is blocked too, the rest is dropped.
	SafeMoveUpdatedComponent(FVector::VectorPlaneProject(Delta, WallNormal), SlideHit);
}

void UCharacterMovementComponent::SlideAlongBlock(FVector& Delta, FHitResult& Hit)
{
	// A wall or a ceiling takes the part of the velocity that goes into it; the rest of the move slides along it.
	Velocity = FVector::VectorPlaneProject(Velocity, Hit.Normal);
	// Delta and Hit are updated for the caller, so the next round of PhysFalling continues with
	// the shortened move and the new hit.
	Delta = FVector::VectorPlaneProject(Delta * (1.0 - Hit.Time), Hit.Normal);
	SafeMoveUpdatedComponent(Delta, Hit);
}

// Tries the blocked move one step higher: up, forward, then down. It succeeds only if the capsule
// got forward and came down on a walkable surface.
bool UCharacterMovementComponent::StepUp(const FVector& Delta)
{
	const FVector Start = UpdatedComponent->GetComponentLocation();
	FHitResult Hit;
	SafeMoveUpdatedComponent(FVector(0.0, 0.0, MaxStepHeight), Hit);
	const FVector RaisedLocation = UpdatedComponent->GetComponentLocation();
	// Measured, not assumed, because a low ceiling can stop the rise early.
	const double Raised = RaisedLocation.Z - Start.Z;
	SafeMoveUpdatedComponent(Delta, Hit);
	// Against a wall taller than a step the raised capsule gets no further than the pull-back it started at.
	const bool bMovedForward = FVector::DotProduct(UpdatedComponent->GetComponentLocation() - RaisedLocation, Delta) > 0.0;
	FHitResult Floor;
	// Going down by the actual rise plus MaxFloorDist reaches the floor even at the old height:
	// after a rise of 45 the sweep covers 47.4.
	SafeMoveUpdatedComponent(FVector(0.0, 0.0, -(Raised + MaxFloorDist)), Floor);
	if (bMovedForward && IsWalkable(Floor))
	{
		return true;
	}
	UpdatedComponent->SetWorldLocation(Start);
	return false;
}

bool UCharacterMovementComponent::FindFloor(FHitResult& OutFloor) const
{
	const FVector Start = UpdatedComponent->GetComponentLocation();
	// A surface that is too steep counts as no floor, so the character falls and slides down it.
	return SweepCapsule(Start, Start - FVector(0.0, 0.0, MaxStepHeight + MaxFloorDist), OutFloor) && IsWalkable(OutFloor);
}

void UCharacterMovementComponent::AdjustFloorHeight(const FHitResult& Floor)
{
	// Floor.Location is the capsule's centre at contact, so the difference is the gap under the
	// capsule. A gap of 10 moves it by 2.15 - 10 = -7.85, and a gap of 0.5 lifts it by 1.65.
	const double FloorDist = UpdatedComponent->GetComponentLocation().Z - Floor.Location.Z;
	if (FloorDist >= MinFloorDist && FloorDist <= MaxFloorDist)
	{
		return;
	}
	FVector Location = UpdatedComponent->GetComponentLocation();
	Location.Z += 0.5 * (MinFloorDist + MaxFloorDist) - FloorDist;
	UpdatedComponent->SetWorldLocation(Location);
}

// Raised on every frame below KillZ, as the engine does; the default FellOutOfWorld destroys the actor, so most
// characters hear it once.
bool UCharacterMovementComponent::CheckStillInWorld()
{
	const UWorld* World = GetWorld();
	const AWorldSettings* Settings = World ? World->GetWorldSettings() : nullptr;
	// Exactly at KillZ still counts as inside the world.
	if (!Settings || !Settings->bEnableWorldBoundsChecks || UpdatedComponent->GetComponentLocation().Z >= Settings->KillZ)
	{
		return true;
	}
	const UDamageType* DamageType = Settings->KillZDamageType ? Settings->KillZDamageType.GetDefaultObject() : GetDefault<UDamageType>();
	CharacterOwner->FellOutOfWorld(*DamageType);
	// False makes TickComponent stop, as the character may be destroyed by now.
	return false;
}
