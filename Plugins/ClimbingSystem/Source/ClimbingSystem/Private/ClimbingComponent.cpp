/*
 * Runs the climbing state of a character: which type is on, which handler serves it and whether
 * move input goes to it. BeginPlay readies the handlers and binds input; EnableClimbingMode then
 * selects a handler and DisableClimbingMode ends it. While a type is on, the tick advances the
 * smooth moves, and move input reaches first the handler and then the Receive event. Turning the
 * component inactive blocks enabling, ticking and input, but not disabling.
 */
#include "ClimbingComponent.h"

#include "ClimbHandlerBase.h"
#include "Components/CapsuleComponent.h"
#include "EnhancedInputComponent.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "InputActionValue.h"

UClimbingComponent::UClimbingComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	bAutoActivate = true;
}

void UClimbingComponent::PostLoad()
{
	OwnerCharacter = Cast<ACharacter>(GetOwner());
	Super::PostLoad();
}

void UClimbingComponent::BeginPlay()
{
	// Covers a component that did not get its owner in PostLoad, such as one created at run time.
	if (!OwnerCharacter)
	{
		OwnerCharacter = Cast<ACharacter>(GetOwner());
	}
	Super::BeginPlay();
	InitClimbHandlers();
	SetupInputBindings();
	if (OwnerCharacter)
	{
		// The input component may not exist yet at BeginPlay or may be replaced later, so each
		// restart tries the binding again.
		OwnerCharacter->ReceiveRestartedDelegate.AddUniqueDynamic(this, &UClimbingComponent::OnOwnerRestarted);
	}
}

void UClimbingComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!IsActive() || CurrentClimbingType == EClimbingType::None)
	{
		return;
	}

	// Rotation goes first; if a listener to its finish disables climbing, the location flag is
	// already clear and SmoothLocation does nothing.
	SmoothRotation(DeltaTime);
	SmoothLocation(DeltaTime);
}

void UClimbingComponent::EnableClimbingMode(EClimbingType ClimbingType)
{
	if (!IsActive())
	{
		return;
	}

	CurrentClimbingType = ClimbingType;
	if (UClimbHandlerBase** Handler = ClimbHandlers.Find(ClimbingType))
	{
		CurrentClimbHandler = *Handler;
	}
	if (bControlCharacterMovement)
	{
		if (UCharacterMovementComponent* Movement = OwnerCharacter ? OwnerCharacter->GetCharacterMovement() : nullptr)
		{
			// Flying keeps gravity from pulling the character down, and the stop drops the speed
			// it arrived with.
			Movement->SetMovementMode(MOVE_Flying);
			Movement->StopMovementImmediately();
		}
		bHandlesMovement = HandleMoveClimbingTypes.Contains(CurrentClimbingType);
	}

	ReceiveEnableClimbingMode(ClimbingType);
	OnClimbingTypeChanged.Broadcast(CurrentClimbingType);
}

void UClimbingComponent::DisableClimbingMode()
{
	CurrentClimbingType = EClimbingType::None;
	// Listeners run while the current handler is still set. The flags are cleared afterwards, so a
	// smooth target set by a listener here does not survive.
	OnClimbingTypeChanged.Broadcast(EClimbingType::None);

	bSmoothRotation = false;
	bSmoothLocation = false;
	bHandlesMovement = false;
	if (IsValid(CurrentClimbHandler))
	{
		// The handler ends before the pointer is cleared and before walking, with its gravity,
		// returns.
		CurrentClimbHandler->EndClimb();
	}
	CurrentClimbHandler = nullptr;

	if (bControlCharacterMovement)
	{
		if (UCharacterMovementComponent* Movement = OwnerCharacter ? OwnerCharacter->GetCharacterMovement() : nullptr)
		{
			Movement->SetMovementMode(MOVE_Walking);
		}
	}
	ReceiveDisableClimbingMode();
}

bool UClimbingComponent::CanHandleMovement()
{
	return IsActive() && bControlCharacterMovement && bHandlesMovement;
}

// Direct entry for callers: it needs only an active component, while OnMoveInput also requires
// CanHandleMovement and no location move in progress.
void UClimbingComponent::HandleMovement(FVector2D MovementVector)
{
	if (!IsActive())
	{
		return;
	}

	if (IsValid(CurrentClimbHandler))
	{
		CurrentClimbHandler->HandleMovement(MovementVector);
	}
	ReceiveHandleMovement(MovementVector);
}

void UClimbingComponent::AddMovementInput(FVector2D MovementVector, float MovementScale)
{
	if (!IsActive() || !OwnerCharacter)
	{
		return;
	}

	// Pitch and roll are dropped so that sideways input stays level. At yaw 90 the right vector is
	// world -X, so an X input of 1 pushes that way.
	const FVector Right = FRotator(0.0, OwnerCharacter->GetActorRotation().Yaw, 0.0).Quaternion().GetRightVector();
	OwnerCharacter->AddMovementInput(Right * MovementVector.X, MovementScale);
	const USceneComponent* Root = OwnerCharacter->GetRootComponent();
	const FVector Up = Root ? Root->GetUpVector() : FVector::UpVector;
	OwnerCharacter->AddMovementInput(Up * MovementVector.Y, MovementScale);
}

void UClimbingComponent::StopMovement()
{
	if (!CanHandleMovement() || !OwnerCharacter)
	{
		return;
	}

	if (UPawnMovementComponent* Movement = OwnerCharacter->GetMovementComponent())
	{
		Movement->StopMovementImmediately();
	}
}

float UClimbingComponent::GetEdgeToCharacterRatio(float EdgeZPos)
{
	float HalfHeight = 0.f;
	if (!GetCapsuleHalfHeight(HalfHeight))
	{
		return 0.f;
	}

	// The ratio is 0 at the capsule's bottom and 1 at its top. With the actor at Z 100 and half
	// height 90, the bottom is 10, so an edge at 190 gives 180 * 0.5 / 90 = 1.
	const float Bottom = static_cast<float>(OwnerCharacter->GetActorLocation().Z) - HalfHeight;
	return (EdgeZPos - Bottom) * (0.5f / HalfHeight);
}

FVector UClimbingComponent::GetPositionToEdgeWithOffset(float EdgeZPos, float Offset)
{
	if (!OwnerCharacter)
	{
		return FVector::ZeroVector;
	}
	const FVector Location = OwnerCharacter->GetActorLocation();
	float HalfHeight = 0.f;
	if (!GetCapsuleHalfHeight(HalfHeight))
	{
		return Location;
	}

	// Inverse of GetEdgeToCharacterRatio: edge 190, offset 1 and half height 90 give 190 - 180 +
	// 90 = 100, the actor's centre. X and Y stay as they are.
	return FVector(Location.X, Location.Y, EdgeZPos - 2.f * HalfHeight * Offset + HalfHeight);
}

void UClimbingComponent::SetupInputBindings()
{
	UInputComponent* Input = OwnerCharacter ? OwnerCharacter->InputComponent.Get() : nullptr;
	UEnhancedInputComponent* EnhancedInput = Cast<UEnhancedInputComponent>(Input);
	// Binding the same component twice would run every input callback twice; a different one
	// passes this test and gets its own bindings.
	if (!IsValid(EnhancedInput) || BoundInputComponent.Get() == EnhancedInput)
	{
		return;
	}

	BoundInputComponent = EnhancedInput;
	EnhancedInput->BindAction(ClimbimgInputConfig.JumpInputAction, ETriggerEvent::Triggered, this, &UClimbingComponent::OnJumpInput);
	EnhancedInput->BindAction(ClimbimgInputConfig.MoveInputAction, ETriggerEvent::Triggered, this, &UClimbingComponent::OnMoveInput);
	EnhancedInput->BindAction(ClimbimgInputConfig.MoveInputAction, ETriggerEvent::Completed, this, &UClimbingComponent::StopMovement);
}

void UClimbingComponent::InitClimbHandlers()
{
	for (const TPair<EClimbingType, UClimbHandlerBase*>& Entry : ClimbHandlers)
	{
		if (UClimbHandlerBase* Handler = Entry.Value)
		{
			// Set before Init, so that a handler can already reach its character there.
			Handler->ClimbingComponent = this;
			Handler->Init();
		}
	}
}

void UClimbingComponent::OnJumpInput()
{
	if (CanHandleMovement() && IsValid(CurrentClimbHandler) && CurrentClimbHandler->bInterruptByJump)
	{
		DisableClimbingMode();
	}
}

void UClimbingComponent::OnMoveInput(const FInputActionValue& Value)
{
	// Input is ignored during a location move, which would otherwise compete with it for the
	// character's position.
	if (!CanHandleMovement() || bSmoothLocation)
	{
		return;
	}

	const FVector2D MovementVector = Value.Get<FVector2D>();
	if (IsValid(CurrentClimbHandler))
	{
		CurrentClimbHandler->HandleMovement(MovementVector);
	}
	ReceiveHandleMovement(MovementVector);
}

void UClimbingComponent::OnOwnerRestarted(APawn* /*Pawn*/)
{
	SetupInputBindings();
}

bool UClimbingComponent::GetCapsuleHalfHeight(float& OutHalfHeight) const
{
	const UCapsuleComponent* Capsule = OwnerCharacter ? OwnerCharacter->GetCapsuleComponent() : nullptr;
	if (!Capsule)
	{
		return false;
	}
	OutHalfHeight = Capsule->GetScaledCapsuleHalfHeight();
	// Callers divide by this height, so zero and non-finite values fail. The out value may have
	// been written even when the result is false.
	return FMath::IsFinite(OutHalfHeight) && OutHalfHeight > 0.f;
}
