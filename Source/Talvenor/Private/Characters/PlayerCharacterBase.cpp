/*
 * Turns player input into movement, jumps and attacks, and banks the mesh sideways while the
 * character falls. SetupPlayerInputComponent caches the controller and binds the actions; their
 * handlers then consult shared state such as stun, attack, wading and a carried item before
 * acting. Tick eases the bank towards a speed set by the sideways input. ResetFallingRoll levels
 * the mesh and also clears the apex flag that limits the second jump, so it has to run on landing
 * and on each change of movement mode.
 */
#include "Characters/PlayerCharacterBase.h"

#include "Camera/CameraComponent.h"
#include "Camera/PlayerCameraManager.h"
#include "ClimbingComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "EnhancedInputComponent.h"
#include "Framework/InputConfig.h"
#include "Framework/PlayerControllerBase.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/SpringArmComponent.h"
#include "InputActionValue.h"

namespace
{
	constexpr float CameraArmLength = 400.f;
	// Degrees, negative looking down: the view tilts 80 down and 45 up.
	constexpr float ViewPitchMin = -80.f;
	constexpr float ViewPitchMax = 45.f;
	/** Sideways input up to this much counts as none: the bank returns. */
	constexpr float BankInputDeadZone = 0.2f;
	/** Within this many degrees of level a bank without input stops. */
	constexpr double BankRestAngle = 0.5;
	constexpr double MinDirectionSizeSquared = 1e-8;
}

APlayerCharacterBase::APlayerCharacterBase()
{
	PrimaryActorTick.bCanEverTick = true;
	// The engine counts jumps against this; CanJumpInternal_Implementation narrows when the second
	// one is allowed.
	JumpMaxCount = 2;

	CameraBoom = CreateDefaultSubobject<USpringArmComponent>(TEXT("CameraBoom"));
	CameraBoom->SetupAttachment(GetRootComponent());
	CameraBoom->TargetArmLength = CameraArmLength;
	CameraBoom->bUsePawnControlRotation = true;
	CameraBoom->bInheritPitch = true;
	CameraBoom->bInheritYaw = true;
	// Without roll the horizon stays level whatever the controller's rotation.
	CameraBoom->bInheritRoll = false;

	FollowCamera = CreateDefaultSubobject<UCameraComponent>(TEXT("FollowCamera"));
	FollowCamera->SetupAttachment(CameraBoom, USpringArmComponent::SocketName);

	// The engine clears this flag when it reports an apex, so ResetFallingRoll sets it again for
	// the next jump.
	GetCharacterMovement()->bNotifyApex = true;
}

void APlayerCharacterBase::Attack()
{
	if (CanAttack())
	{
		ReceiveAttack();
	}
}

bool APlayerCharacterBase::CanAttack_Implementation() const
{
	const UCharacterMovementComponent* Movement = GetCharacterMovement();
	// Wading is a sub-mode of walking, so it does not prevent an attack here.
	if (bHasPickupItem || bStunned || bInAction || !Movement || Movement->MovementMode != MOVE_Walking)
	{
		return false;
	}
	return !GetMovementComponent()->IsFalling();
}

bool APlayerCharacterBase::IsWading() const
{
	const UCharacterMovementComponent* Movement = GetCharacterMovement();
	// The sub-mode counts only together with the walking mode: a character that falls with Wading
	// still set is not wading.
	return Movement && Movement->MovementMode == MOVE_Walking && WalkingSubMovementMode == EWalkingSubMovementMode::Wading;
}

void APlayerCharacterBase::RotateYawTo(FVector Point)
{
	FRotator Rotation = GetActorRotation();
	// Only yaw is taken, so a higher or lower point does not tilt the character: from the origin,
	// (0,100,50) gives 90. A point straight above or below gives yaw 0, whatever the facing was.
	Rotation.Yaw = (Point - GetActorLocation()).Rotation().Yaw;
	SetActorRotation(Rotation);
}

void APlayerCharacterBase::PostInitializeComponents()
{
	Super::PostInitializeComponents();

	if (UClimbingComponent* Found = GetComponentByClass<UClimbingComponent>(); IsValid(Found))
	{
		ClimbingComponent = Found;
	}
}

void APlayerCharacterBase::BeginPlay()
{
	Super::BeginPlay();

	// Set up at possession: a character possessed after its begin-play gets no limits from here.
	if (IsValid(PlayerController) && PlayerController->PlayerCameraManager)
	{
		PlayerController->PlayerCameraManager->ViewPitchMin = ViewPitchMin;
		PlayerController->PlayerCameraManager->ViewPitchMax = ViewPitchMax;
	}
}

void APlayerCharacterBase::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	UpdateFallingRoll(DeltaSeconds);
}

void APlayerCharacterBase::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	Super::SetupPlayerInputComponent(PlayerInputComponent);
	if (!PlayerInputComponent)
	{
		return;
	}

	PlayerController = Cast<APlayerControllerBase>(GetController());
	UEnhancedInputComponent* EnhancedInput = Cast<UEnhancedInputComponent>(PlayerInputComponent);
	const UInputConfig* InputConfig = PlayerController ? PlayerController->GetInputConfig() : nullptr;
	// Without a controller of the expected class, its config or Enhanced Input, no action is bound
	// at all.
	if (!EnhancedInput || !InputConfig)
	{
		return;
	}

	EnhancedInput->BindAction(InputConfig->JumpInputAction, ETriggerEvent::Triggered, this, &APlayerCharacterBase::Jump);
	EnhancedInput->BindAction(InputConfig->JumpInputAction, ETriggerEvent::Completed, this, &ACharacter::StopJumping);
	EnhancedInput->BindAction(InputConfig->MoveInputAction, ETriggerEvent::Triggered, this, &APlayerCharacterBase::HandleMoveInput);
	// Started fires once per press, so holding the button does not repeat the action, while
	// Triggered can fire every frame, as movement needs.
	EnhancedInput->BindAction(InputConfig->AttackUseInputAction, ETriggerEvent::Started, this, &APlayerCharacterBase::HandleAttackUseInput);
}

void APlayerCharacterBase::Jump()
{
	if (bStunned)
	{
		return;
	}

	// While wading the engine's jump is then refused: a wading jump is only announced.
	if (IsWading())
	{
		ReceiveOnWadingJump();
	}
	// Also broadcasts OnJump, before the engine asks whether the jump is allowed.
	Super::Jump();
}

bool APlayerCharacterBase::CanJumpInternal_Implementation() const
{
	if (GetIsAttack() || IsWading() || bHasPickupItem)
	{
		return false;
	}

	// The engine's own rules, among them the jump count, are asked directly.
	const bool bEngineAllows = ACharacter::CanJumpInternal_Implementation();
	// Without the falling double jump, the second jump must come while the first still rises.
	return bCanDoubleJumpOnFalling ? bEngineAllows : bEngineAllows && !bJumpApexReached;
}

void APlayerCharacterBase::NotifyJumpApex()
{
	Super::NotifyJumpApex();
	// Stays set until ResetFallingRoll; a second jump in the air keeps the falling mode and so
	// does not clear it.
	bJumpApexReached = true;
}

void APlayerCharacterBase::Landed(const FHitResult& Hit)
{
	Super::Landed(Hit);
	ResetFallingRoll();
}

void APlayerCharacterBase::UpdateMovementMode()
{
	// Comes before the base call, which returns early outside walking, and so also runs at
	// take-off: each fall starts level.
	ResetFallingRoll();
	Super::UpdateMovementMode();
}

void APlayerCharacterBase::HandleMoveInput(const FInputActionValue& Value)
{
	if (bStunned || (IsValid(ClimbingComponent) && ClimbingComponent->CanHandleMovement()) || GetIsAttack())
	{
		return;
	}

	const FVector2D Axis = Value.Get<FVector2D>();
	// Pitch is left out so that looking down does not push the movement into the ground. With the
	// view at yaw 90, a stick pushed forward moves along world +Y.
	const FQuat YawOnly(FRotator(0.0, GetControlRotation().Yaw, 0.0));
	const FVector Forward = YawOnly.GetForwardVector().GetSafeNormal(MinDirectionSizeSquared);
	const FVector Right = YawOnly.GetRightVector().GetSafeNormal(MinDirectionSizeSquared);
	AddMovementInput(Forward, static_cast<float>(Axis.Y));
	AddMovementInput(Right, static_cast<float>(Axis.X));
}

void APlayerCharacterBase::HandleAttackUseInput()
{
	AttackUse();
}

void APlayerCharacterBase::UpdateFallingRoll(float DeltaSeconds)
{
	USkeletalMeshComponent* Body = GetMesh();
	const UPawnMovementComponent* Movement = GetMovementComponent();
	if (!Body || !Movement || !Movement->IsFalling())
	{
		return;
	}

	FRotator Rotation = Body->GetRelativeRotation();
	// The bank is kept in the mesh's relative Pitch, despite the names that speak of roll.
	const double Angle = Rotation.Pitch;
	// Movement input arrives as float scales: at that precision a stick held at the dead zone is inside it.
	const float Lateral = static_cast<float>(GetRootComponent()->GetComponentTransform().InverseTransformVector(GetLastMovementInputVector()).Y);
	if (FMath::Abs(Lateral) > BankInputDeadZone)
	{
		// At the limit the speed is dropped each frame while the target stays: it holds back, it does not clamp.
		if (-MaxFallingRoll < Angle && Angle < MaxFallingRoll)
		{
			// Degrees per second, in proportion to the input: half sideways asks for half of
			// FallingRollSpeed.
			FallingTargetRollSpeed = FallingRollSpeed * Lateral;
		}
		else
		{
			FallingCurrentRollSpeed = 0.f;
		}
	}
	else if (-BankRestAngle < Angle && Angle < BankRestAngle)
	{
		// Both speeds are cleared, or the remaining speed would carry the mesh through level and
		// out the other side.
		FallingTargetRollSpeed = 0.f;
		FallingCurrentRollSpeed = 0.f;
	}
	else
	{
		// The return slows as it nears level: with FallingRollSpeed 2, a bank of 10 degrees asks
		// for -20 degrees per second and one of 5 for -10.
		FallingTargetRollSpeed = static_cast<float>(-FallingRollSpeed * Angle);
	}

	const float Remaining = FallingTargetRollSpeed - FallingCurrentRollSpeed;
	// The share of the gap closed this frame: about 0.033 at 60 frames per second. The clamp keeps
	// a frame longer than half a second from overshooting the target.
	const float Ease = FMath::Clamp(2.f * GetWorld()->GetDeltaSeconds(), 0.f, 1.f);
	// A gap under 0.0001 snaps to the target instead of shrinking forever.
	FallingCurrentRollSpeed = Remaining * Remaining >= 1e-8f ? FallingCurrentRollSpeed + Remaining * Ease : FallingTargetRollSpeed;

	Rotation.Pitch += FallingCurrentRollSpeed * DeltaSeconds;
	Body->SetRelativeRotation(Rotation);
}

void APlayerCharacterBase::ResetFallingRoll()
{
	if (USkeletalMeshComponent* Body = GetMesh())
	{
		FRotator Rotation = Body->GetRelativeRotation();
		// Yaw and roll keep their values, so the mesh's set-up orientation survives; level means a
		// relative pitch of 0.
		Rotation.Pitch = 0.0;
		Body->SetRelativeRotation(Rotation);
	}
	FallingCurrentRollSpeed = 0.f;
	FallingTargetRollSpeed = 0.f;
	bJumpApexReached = false;
	if (UCharacterMovementComponent* Movement = GetCharacterMovement())
	{
		Movement->bNotifyApex = true;
	}
}
