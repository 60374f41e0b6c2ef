#include "ClimbingComponent.h"

#include "GameFramework/Character.h"

namespace
{
	/** A location target counts as reached within this many units on every axis. */
	constexpr double LocationReachedTolerance = 2.0;
	/** A rotation target counts as reached within this many degrees on every axis. */
	constexpr double RotationReachedTolerance = 0.1;

	bool IsWithin(const FVector& A, const FVector& B, double Tolerance)
	{
		return FMath::Abs(A.X - B.X) <= Tolerance && FMath::Abs(A.Y - B.Y) <= Tolerance && FMath::Abs(A.Z - B.Z) <= Tolerance;
	}

	bool IsWithin(const FRotator& A, const FRotator& B, double Tolerance)
	{
		const FRotator Delta = (A - B).GetNormalized();
		return FMath::Abs(Delta.Pitch) <= Tolerance && FMath::Abs(Delta.Yaw) <= Tolerance && FMath::Abs(Delta.Roll) <= Tolerance;
	}
}

void UClimbingComponent::SetTargetLocation(FVector TargetPosition)
{
	if (LocationSmoothSpeed <= 0.f)
	{
		if (OwnerCharacter)
		{
			OwnerCharacter->SetActorLocation(TargetPosition, false, nullptr, ETeleportType::None);
		}
		OnSmoothLocationFinished.Broadcast();
		return;
	}

	LocationTarget = TargetPosition;
	bSmoothLocation = true;
}

void UClimbingComponent::SetTargetRotation(FRotator TargetRotation)
{
	if (RotationSmoothSpeed <= 0.f)
	{
		if (OwnerCharacter)
		{
			OwnerCharacter->SetActorRotation(TargetRotation, ETeleportType::None);
		}
		OnSmoothRotationFinished.Broadcast();
		return;
	}

	RotationTarget = TargetRotation;
	bSmoothRotation = true;
	RotationAlpha = 0.f;
}

void UClimbingComponent::SmoothLocation(float DeltaTime)
{
	if (!bSmoothLocation || !OwnerCharacter)
	{
		return;
	}

	const FVector Current = OwnerCharacter->GetActorLocation();
	if (!IsWithin(Current, LocationTarget, LocationReachedTolerance))
	{
		OwnerCharacter->SetActorLocation(FMath::VInterpTo(Current, LocationTarget, DeltaTime, LocationSmoothSpeed), false, nullptr, ETeleportType::None);
		return;
	}

	// Cleared before the broadcast, so that a listener may set the next target at once.
	bSmoothLocation = false;
	OnSmoothLocationFinished.Broadcast();
}

void UClimbingComponent::SmoothRotation(float DeltaTime)
{
	if (!bSmoothRotation || !OwnerCharacter)
	{
		return;
	}

	const FQuat From = OwnerCharacter->GetActorRotation().Quaternion();
	const FQuat To = RotationTarget.Quaternion();
	RotationAlpha = FMath::FInterpTo(RotationAlpha, 1.f, DeltaTime, RotationSmoothSpeed);
	OwnerCharacter->SetActorRotation(FQuat::Slerp(From, To, RotationAlpha), ETeleportType::None);

	// At a fraction of 1 the character is on the target even when reading it back as angles rounds differently.
	if (RotationAlpha < 1.f && !IsWithin(OwnerCharacter->GetActorRotation(), RotationTarget, RotationReachedTolerance))
	{
		return;
	}
	bSmoothRotation = false;
	OnSmoothRotationFinished.Broadcast();
}

bool UClimbingComponent::SmoothTranslationInProgress()
{
	return bSmoothLocation;
}
