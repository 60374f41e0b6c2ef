/*
 * Links a controller and a pawn, each pointing at the other, and keeps the controller listed in
 * its world from initialization until destruction. Possess and UnPossess check their state before
 * OnPossess and OnUnPossess do the linking.
 */
#include "GameFramework/Controller.h"

#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/Pawn.h"

AController::AController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AController::Possess(APawn* InPawn)
{
	if (IsValid(InPawn) && IsValid(this))
	{
		OnPossess(InPawn);
	}
}

void AController::UnPossess()
{
	if (Pawn)
	{
		OnUnPossess();
	}
}

void AController::SetPawn(APawn* InPawn)
{
	Pawn = InPawn;
	// Null when the pawn is not a character.
	Character = Cast<ACharacter>(InPawn);
}

void AController::SetControlRotation(const FRotator& NewRotation)
{
	// One NaN or infinite angle rejects the whole rotation.
	if (FMath::IsFinite(NewRotation.Pitch) && FMath::IsFinite(NewRotation.Yaw) && FMath::IsFinite(NewRotation.Roll))
	{
		ControlRotation = NewRotation;
	}
}

void AController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (UWorld* World = GetWorld())
	{
		World->AddController(this);
	}
}

void AController::Destroyed()
{
	// Otherwise the pawn would keep pointing at a destroyed controller.
	UnPossess();
	if (UWorld* World = GetWorld())
	{
		World->RemoveController(this);
	}
	Super::Destroyed();
}

void AController::OnPossess(APawn* InPawn)
{
	if (GetPawn() && GetPawn() != InPawn)
	{
		UnPossess();
	}
	// The pawn's former controller must let go first, or two would hold the same pawn.
	if (InPawn->Controller && InPawn->Controller != this)
	{
		InPawn->Controller->UnPossess();
	}
	InPawn->PossessedBy(this);
	SetPawn(InPawn);
	SetControlRotation(InPawn->GetActorRotation());
	// Comes last, so restart code finds both links and the control rotation in place.
	InPawn->DispatchRestart();
}

void AController::OnUnPossess()
{
	// The pawn is told while this controller still refers to it.
	Pawn->UnPossessed();
	SetPawn(nullptr);
}

