/*
 * Turns rotation input into a limited view rotation: ProcessViewRotation adds the delta, then
 * clamps pitch, yaw and roll against the manager's own ranges.
 */
#include "Camera/PlayerCameraManager.h"

#include "GameFramework/PlayerController.h"

APlayerCameraManager::APlayerCameraManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void APlayerCameraManager::InitializeFor(APlayerController* PC)
{
	PCOwner = PC;
}

void APlayerCameraManager::ProcessViewRotation(float /*DeltaTime*/, FRotator& OutViewRotation, FRotator& OutDeltaRot)
{
	OutViewRotation += OutDeltaRot;
	// Cleared once applied, so a caller that adds the delta afterwards does not turn the view
	// twice.
	OutDeltaRot = FRotator::ZeroRotator;
	LimitViewPitch(OutViewRotation, ViewPitchMin, ViewPitchMax);
	LimitViewYaw(OutViewRotation, ViewYawMin, ViewYawMax);
	LimitViewRoll(OutViewRotation, ViewRollMin, ViewRollMax);
}

void APlayerCameraManager::LimitViewPitch(FRotator& ViewRotation, float InViewPitchMin, float InViewPitchMax)
{
	// ClampAngle gives a signed angle and ClampAxis maps it back to 0 to 360: with limits of -90
	// and 90, a pitch of -100 becomes -90 and is stored as 270.
	ViewRotation.Pitch = FRotator::ClampAxis(FMath::ClampAngle<double>(ViewRotation.Pitch, InViewPitchMin, InViewPitchMax));
}

void APlayerCameraManager::LimitViewYaw(FRotator& ViewRotation, float InViewYawMin, float InViewYawMax)
{
	ViewRotation.Yaw = FRotator::ClampAxis(FMath::ClampAngle<double>(ViewRotation.Yaw, InViewYawMin, InViewYawMax));
}

void APlayerCameraManager::LimitViewRoll(FRotator& ViewRotation, float InViewRollMin, float InViewRollMax)
{
	ViewRotation.Roll = FRotator::ClampAxis(FMath::ClampAngle<double>(ViewRotation.Roll, InViewRollMin, InViewRollMax));
}
