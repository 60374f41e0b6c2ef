/*
 * Connects a controller to a body in the world: it stores who controls the pawn, gathers movement
 * input and follows the control rotation. Movement input adds up in ControlInputVector until it is
 * consumed, while look input is passed on to the local player controller. Restart readies the pawn
 * for play and needs the controller to be set first, since it creates an input component only for
 * a local player.
 */
#include "GameFramework/Pawn.h"

#include "Components/InputComponent.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/PlayerController.h"

APawn::APawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool APawn::IsLocallyControlled() const
{
	return Controller && Controller->IsLocalController();
}

bool APawn::IsPlayerControlled() const
{
	return Controller && Controller->IsPlayerController();
}

void APawn::PossessedBy(AController* NewController)
{
	Controller = NewController;
}

void APawn::UnPossessed()
{
	// Restart builds an input component only when there is none, so the old one must go here for
	// the next controller to get fresh bindings.
	DestroyPlayerInputComponent();
	Controller = nullptr;
}

void APawn::Restart()
{
	if (UPawnMovementComponent* MovementComponent = GetMovementComponent())
	{
		MovementComponent->StopMovementImmediately();
	}
	// The result is dropped on purpose: the call empties pending input so that it does not move
	// the restarted pawn.
	ConsumeMovementInputVector();
	// An existing component is kept, so a second Restart does not bind the input twice.
	if (!InputComponent && IsLocallyControlled() && IsPlayerControlled())
	{
		InputComponent = CreatePlayerInputComponent();
		if (InputComponent)
		{
			// Bindings are added before the component is registered.
			SetupPlayerInputComponent(InputComponent);
			InputComponent->RegisterComponent();
		}
	}
}

void APawn::DispatchRestart()
{
	// Listeners are told last and so find the pawn stopped and its input already set up.
	Restart();
	NotifyRestarted();
}

void APawn::NotifyRestarted()
{
	ReceiveRestartedDelegate.Broadcast(this);
}

FRotator APawn::GetControlRotation() const
{
	return Controller ? Controller->GetControlRotation() : FRotator::ZeroRotator;
}

// Axes whose flag is off keep the actor's rotation. With only yaw on, a control rotation of pitch
// -20, yaw 90 turns a level actor to pitch 0, yaw 90.
void APawn::FaceRotation(FRotator NewControlRotation, float /*DeltaTime*/)
{
	if (!bUseControllerRotationPitch && !bUseControllerRotationYaw && !bUseControllerRotationRoll)
	{
		return;
	}
	const FRotator CurrentRotation = GetActorRotation();
	if (!bUseControllerRotationPitch)
	{
		NewControlRotation.Pitch = CurrentRotation.Pitch;
	}
	if (!bUseControllerRotationYaw)
	{
		NewControlRotation.Yaw = CurrentRotation.Yaw;
	}
	if (!bUseControllerRotationRoll)
	{
		NewControlRotation.Roll = CurrentRotation.Roll;
	}
	SetActorRotation(NewControlRotation);
}

void APawn::AddMovementInput(FVector WorldDirection, float ScaleValue, bool /*bForce*/)
{
	const FVector WorldAccel = WorldDirection * ScaleValue;
	// A NaN added to the sum would spoil all later input until the next consume, so such input is
	// dropped.
	if (!WorldAccel.ContainsNaN())
	{
		ControlInputVector += WorldAccel;
	}
}

// Hands out the summed input once: adding (1, 0, 0) at scales 1 and 0.5 returns (1.5, 0, 0), and
// the sum is not clamped. A second call straight after returns zero and also overwrites the last
// input with zero.
FVector APawn::ConsumeMovementInputVector()
{
	LastControlInputVector = ControlInputVector;
	ControlInputVector = FVector::ZeroVector;
	return LastControlInputVector;
}

void APawn::AddControllerYawInput(float Val)
{
	// Zero input is skipped, so it does not overwrite the controller's record of the last turn.
	// Pitch and roll below follow the same rule.
	if (APlayerController* PlayerController = Cast<APlayerController>(Controller); Val != 0.f && PlayerController && PlayerController->IsLocalPlayerController())
	{
		PlayerController->AddYawInput(Val);
	}
}

void APawn::AddControllerPitchInput(float Val)
{
	if (APlayerController* PlayerController = Cast<APlayerController>(Controller); Val != 0.f && PlayerController && PlayerController->IsLocalPlayerController())
	{
		PlayerController->AddPitchInput(Val);
	}
}

void APawn::AddControllerRollInput(float Val)
{
	if (APlayerController* PlayerController = Cast<APlayerController>(Controller); Val != 0.f && PlayerController && PlayerController->IsLocalPlayerController())
	{
		PlayerController->AddRollInput(Val);
	}
}

UPawnMovementComponent* APawn::GetMovementComponent() const
{
	return FindComponentByClass<UPawnMovementComponent>();
}

FVector APawn::GetVelocity() const
{
	const UPawnMovementComponent* MovementComponent = GetMovementComponent();
	// A pawn without a pawn movement component reports the base actor's velocity.
	return MovementComponent ? MovementComponent->Velocity : Super::GetVelocity();
}

void APawn::SetupPlayerInputComponent(UInputComponent* /*PlayerInputComponent*/)
{
}

UInputComponent* APawn::CreatePlayerInputComponent()
{
	return NewObject<UInputComponent>(this, UInputSettings::GetDefaultInputComponentClass(), TEXT("PawnInputComponent0"));
}

void APawn::DestroyPlayerInputComponent()
{
	if (InputComponent)
	{
		InputComponent->DestroyComponent();
		InputComponent = nullptr;
	}
}
