/*
 * Passes each native call on to its Receive event, so a subclass that overrides a method without
 * calling the base also silences the event for Blueprint.
 */
#include "ClimbHandlerBase.h"

#include "ClimbingComponent.h"
#include "GameFramework/Character.h"

void UClimbHandlerBase::Init()
{
	ReceiveInit();
}

void UClimbHandlerBase::EndClimb()
{
	ReceiveEndClimb();
}

bool UClimbHandlerBase::StartClimb(FHitResult HitResult)
{
	return ReceiveStartClimb(HitResult);
}

void UClimbHandlerBase::HandleMovement(FVector2D MoveDirection)
{
	ReceiveHandleMovement(MoveDirection);
}

ACharacter* UClimbHandlerBase::GetOwnerCharacter() const
{
	return IsValid(ClimbingComponent) ? ClimbingComponent->OwnerCharacter.Get() : nullptr;
}
