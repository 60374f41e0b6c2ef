/*
 * Places a socket at the end of an arm that points back from the component, optionally turned by
 * the pawn's control rotation. Both the rotation and the socket are worked out on request, and the
 * tick refreshes the attached children.
 */
#include "GameFramework/SpringArmComponent.h"

#include "GameFramework/Pawn.h"

const FName USpringArmComponent::SocketName(TEXT("SpringEndpoint"));

USpringArmComponent::USpringArmComponent(const FObjectInitializer& ObjectInitializer)
	: USceneComponent(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// Ticking after physics lets the arm follow movement already made in this frame.
	PrimaryComponentTick.TickGroup = TG_PostPhysics;
}

FRotator USpringArmComponent::GetTargetRotation() const
{
	const APawn* Pawn = Cast<APawn>(GetOwner());
	if (!bUsePawnControlRotation || !Pawn)
	{
		return GetComponentRotation();
	}

	FRotator Desired = Pawn->GetControlRotation();
	const FRotator Relative = GetRelativeRotation();
	// An axis that is not inherited takes the arm's relative rotation unchanged.
	if (!bInheritPitch)
	{
		Desired.Pitch = Relative.Pitch;
	}
	if (!bInheritYaw)
	{
		Desired.Yaw = Relative.Yaw;
	}
	if (!bInheritRoll)
	{
		Desired.Roll = Relative.Roll;
	}
	return Desired;
}

void USpringArmComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// The end moves with the control rotation even when the arm itself does not: bring the children along.
	UpdateComponentToWorld();
}

FTransform USpringArmComponent::GetSocketTransform(FName InSocketName) const
{
	if (InSocketName != SocketName)
	{
		return Super::GetSocketTransform(InSocketName);
	}

	const FRotator Rotation = GetTargetRotation();
	// The end lies behind the arm's origin: at (0, 0, 0) with no rotation and a length of 300 it
	// is at (-300, 0, 0).
	return FTransform(Rotation, GetComponentLocation() - Rotation.Vector() * TargetArmLength, GetComponentScale());
}
