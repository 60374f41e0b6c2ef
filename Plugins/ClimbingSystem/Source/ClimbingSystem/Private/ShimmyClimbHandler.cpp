/*
 * Moves a character sideways along a spline while it faces the spline. SetupSplineComponent must
 * come first: it stores the spline and works out which side the character is on, and that side
 * decides how input maps to spline keys. HandleMovement then steers towards a target slightly
 * ahead, keeps that direction until the target is passed, and asks the component to turn the
 * character. EndClimb drops the spline, after which movement input does nothing.
 */
#include "ShimmyClimbHandler.h"

#include "ClimbingComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SplineComponent.h"
#include "GameFramework/Character.h"

namespace
{
	/** How far along the spline, in input keys, each move target lies. */
	constexpr float MoveKeyStep = 0.25f;
	/** Squared length below which a direction is too short to normalise. */
	constexpr double DirectionNormaliseThreshold = 1e-8;
	/** Sideways input at or below this counts as none. */
	constexpr double SidewaysInputThreshold = 1e-8;
	/** A move direction with no axis beyond this is no usable direction. */
	constexpr double UsableDirectionComponent = 0.1;

	FVector NormalisedIfLong(const FVector& Vector)
	{
		// The limit is on the squared length, so it equals a length of 0.0001. Shorter vectors
		// come back unchanged.
		return Vector.SizeSquared() > DirectionNormaliseThreshold ? Vector.GetSafeNormal() : Vector;
	}
}

void UShimmyClimbHandler::SetupSplineComponent(USplineComponent* InClimbingSpline)
{
	ClimbingSpline = InClimbingSpline;
	const ACharacter* Character = GetOwnerCharacter();
	if (!HasUsableSpline() || !Character)
	{
		return;
	}

	const FVector ActorLocation = Character->GetActorLocation();
	const float Key = ClimbingSpline->FindInputKeyClosestToWorldLocation(ActorLocation);
	const FRotator Normal = ClimbingSpline->GetRotationAtSplineInputKey(Key, ESplineCoordinateSpace::World) + FRotator(0.0, 90.0, 0.0);
	const FVector ToCharacter = NormalisedIfLong(ActorLocation - ClimbingSpline->GetLocationAtSplineInputKey(Key, ESplineCoordinateSpace::World));
	TargetSplineKey = 0.f;
	// Zero means no direction yet, which makes the first sideways input pick a fresh target.
	MoveSign = 0;
	// For a spline along +X the normal is +Y: a character at Y +40 gets side 1, one at Y -40 gets
	// -1.
	Side = (Normal.Vector() | ToCharacter) > 0.0 ? 1 : -1;
}

void UShimmyClimbHandler::GetCharacterLocationAtSpline(float SplineKey, FVector& Location)
{
	const ACharacter* Character = GetOwnerCharacter();
	const UCapsuleComponent* Capsule = Character ? Character->GetCapsuleComponent() : nullptr;
	// On failure Location is left untouched, so the caller must give it a usable value beforehand.
	if (!HasUsableSpline() || !Capsule)
	{
		return;
	}

	const FVector SplineLocation = ClimbingSpline->GetLocationAtSplineInputKey(SplineKey, ESplineCoordinateSpace::World);
	const FRotator Beside = ClimbingSpline->GetRotationAtSplineInputKey(SplineKey, ESplineCoordinateSpace::World) + FRotator(0.0, Side * 90.0, 0.0);
	const FVector Offset = Beside.Vector() * CharacterToSplineDistance;
	const float HalfHeight = Capsule->GetScaledCapsuleHalfHeight();
	// ZCharacterOffset is a share of the capsule's height measured from its bottom. On a level
	// spline at Z 200, offset 1 and half height 90 give 110, with the capsule's top at 200.
	const float Z = static_cast<float>(SplineLocation.Z + Offset.Z) - 2.f * HalfHeight * ZCharacterOffset + HalfHeight;
	Location = FVector(SplineLocation.X + Offset.X, SplineLocation.Y + Offset.Y, Z);
}

void UShimmyClimbHandler::GetCharacterRotationAtSpline(float SplineKey, FRotator& Rotation)
{
	if (!HasUsableSpline())
	{
		return;
	}

	// Turns opposite to the offset direction, so the character looks at the spline: side 1 on a
	// spline with yaw 0 gives yaw -90.
	Rotation = ClimbingSpline->GetRotationAtSplineInputKey(SplineKey, ESplineCoordinateSpace::World) - FRotator(0.0, Side * 90.0, 0.0);
}

void UShimmyClimbHandler::EndClimb()
{
	ReceiveEndClimb();
	ClimbingSpline = nullptr;
}

void UShimmyClimbHandler::HandleMovement(FVector2D MoveDirection)
{
	ACharacter* Character = GetOwnerCharacter();
	if (!HasUsableSpline() || !Character)
	{
		return;
	}

	const float Key = ClimbingSpline->FindInputKeyClosestToWorldLocation(Character->GetActorLocation());
	// Positive means towards higher keys. A character on side -1 faces the other way, so its
	// right-hand input runs towards lower keys.
	const double Sideways = Side * MoveDirection.X;
	if (FMath::Abs(Sideways) <= SidewaysInputThreshold)
	{
		ClimbingComponent->StopMovement();
		return;
	}

	// A new target a quarter key ahead each time the nearest key passes the current one, or when the input reverses.
	const float LastKey = static_cast<float>(ClimbingSpline->GetNumberOfSplineSegments());
	if (MoveSign * Sideways <= 0.0)
	{
		ClimbingComponent->StopMovement();
		GetMoveDirection(MoveDirection, Key);
	}
	else if (Sideways < 0.0)
	{
		// The start of the spline blocks only further travel this way; reversed input takes the
		// branch above and can leave the end.
		if (Key <= 0.f)
		{
			ClimbingComponent->StopMovement();
			return;
		}
		if (Key < TargetSplineKey)
		{
			GetMoveDirection(MoveDirection, Key);
		}
	}
	else
	{
		if (Key >= LastKey)
		{
			ClimbingComponent->StopMovement();
			return;
		}
		if (Key > TargetSplineKey)
		{
			GetMoveDirection(MoveDirection, Key);
		}
	}

	// A unit vector has at least one axis of about 0.58 or more, so this catches only directions
	// left unnormalised because the target is practically at the character.
	if (FMath::Abs(SplineMoveDirection.X) <= UsableDirectionComponent && FMath::Abs(SplineMoveDirection.Y) <= UsableDirectionComponent
		&& FMath::Abs(SplineMoveDirection.Z) <= UsableDirectionComponent)
	{
		ClimbingComponent->StopMovement();
		return;
	}
	Character->AddMovementInput(SplineMoveDirection * ClimbingSpeedScale, 1.f);

	// Starts from the present rotation, which GetCharacterRotationAtSpline keeps if it cannot
	// compute one.
	FRotator Facing = Character->GetActorRotation();
	GetCharacterRotationAtSpline(Key, Facing);
	ClimbingComponent->SetTargetRotation(Facing);
}

bool UShimmyClimbHandler::HasUsableSpline() const
{
	// One point makes no segment, so there would be nothing to move along.
	return IsValid(ClimbingSpline) && ClimbingSpline->GetNumberOfSplinePoints() >= 2;
}

// Does not check the spline or the character; HandleMovement has done so before calling.
void UShimmyClimbHandler::GetMoveDirection(const FVector2D& MoveDirection, float CurrentKey)
{
	MoveSign = MoveDirection.X > 0.0 ? Side : -Side;
	const float LastKey = static_cast<float>(ClimbingSpline->GetNumberOfSplineSegments());
	// With three segments, going up from key 1.0 gives target 1.25, while 2.9 gives 3.15, which is
	// held to 3.
	TargetSplineKey = FMath::Max(FMath::Min(CurrentKey + MoveSign * MoveKeyStep, LastKey), 0.f);

	const FVector ActorLocation = GetOwnerCharacter()->GetActorLocation();
	FVector Target = ActorLocation;
	GetCharacterLocationAtSpline(TargetSplineKey, Target);
	SplineMoveDirection = NormalisedIfLong(Target - ActorLocation);
}
