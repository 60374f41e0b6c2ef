/*
 * Builds a character from a capsule root, a movement component and an optional mesh, and keeps its
 * jump state. Jump only records a request: the movement tick calls CheckJumpInput before it moves
 * the capsule and ClearJumpInput afterwards. Jumps are counted in JumpCurrentCount, which returns
 * to zero when a reset finds the character no longer falling.
 */
#include "GameFramework/Character.h"

#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/CharacterMovementComponent.h"

// Derived classes and saved assets refer to default subobjects by name, so changing one of these
// breaks those references.
FName ACharacter::MeshComponentName(TEXT("CharacterMesh0"));
FName ACharacter::CharacterMovementComponentName(TEXT("CharMoveComp"));
FName ACharacter::CapsuleComponentName(TEXT("CollisionCylinder"));

ACharacter::ACharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(CapsuleComponentName);
	// Radius and half-height, caps included: the capsule is 176 units tall.
	CapsuleComponent->InitCapsuleSize(34.f, 88.f);
	CapsuleComponent->SetCollisionProfileName(TEXT("Pawn"));
	SetRootComponent(CapsuleComponent);

	CharacterMovement = CreateDefaultSubobject<UCharacterMovementComponent>(CharacterMovementComponentName);
	if (CharacterMovement)
	{
		CharacterMovement->UpdatedComponent = CapsuleComponent;
	}

	// A derived class may opt out of the mesh, hence the null check.
	Mesh = CreateOptionalDefaultSubobject<USkeletalMeshComponent>(MeshComponentName);
	if (Mesh)
	{
		Mesh->SetupAttachment(CapsuleComponent);
	}
}

void ACharacter::Jump()
{
	bPressedJump = true;
}

void ACharacter::StopJumping()
{
	bPressedJump = false;
	ResetJumpState();
}

bool ACharacter::CanJump() const
{
	return CanJumpInternal();
}

void ACharacter::NotifyJumpApex()
{
	OnReachedJumpApex.Broadcast();
}

bool ACharacter::CanJumpInternal_Implementation() const
{
	if (!CharacterMovement || !(CharacterMovement->IsMovingOnGround() || CharacterMovement->IsFalling()))
	{
		return false;
	}
	// Leaving the ground without a jump uses up the ground jump. With JumpMaxCount 1, 0 + 1 < 1
	// refuses a jump in the air; with 2, 1 < 2 allows one.
	if (JumpCurrentCount == 0 && CharacterMovement->IsFalling())
	{
		return JumpCurrentCount + 1 < JumpMaxCount;
	}
	return JumpCurrentCount < JumpMaxCount;
}

void ACharacter::CheckJumpInput(float /*DeltaTime*/)
{
	if (!CharacterMovement || !bPressedJump)
	{
		return;
	}
	// Charges the ground jump that CanJumpInternal only accounts for. With JumpMaxCount 2, the
	// count goes from 0 to 1 here and to 2 after the jump, so no third is left.
	if (JumpCurrentCount == 0 && CharacterMovement->IsFalling())
	{
		++JumpCurrentCount;
	}
	const bool bDidJump = CanJump() && CharacterMovement->DoJump();
	if (bDidJump && !bWasJumping)
	{
		++JumpCurrentCount;
	}
	bWasJumping = bDidJump;
}

// Jump input lasts one movement tick: there is no jump hold time.
void ACharacter::ClearJumpInput(float /*DeltaTime*/)
{
	if (bPressedJump)
	{
		bPressedJump = false;
	}
	else
	{
		bWasJumping = false;
	}
}

void ACharacter::ResetJumpState()
{
	bPressedJump = false;
	bWasJumping = false;
	// The count survives while falling, so releasing the button in the air does not hand back
	// jumps.
	if (CharacterMovement && !CharacterMovement->IsFalling())
	{
		JumpCurrentCount = 0;
	}
}

void ACharacter::Landed(const FHitResult& Hit)
{
	// ProcessLanded calls this before it switches to walking, so handlers still find the character
	// falling and may choose another mode.
	OnLanded(Hit);
	LandedDelegate.Broadcast(Hit);
}

void ACharacter::OnMovementModeChanged(EMovementMode PrevMovementMode, uint8 PreviousCustomMode)
{
	// A jump that has just switched the mode to falling keeps its request and flags. Other changes
	// reset them, and landing clears the count too.
	if (!bPressedJump || !CharacterMovement->IsFalling())
	{
		ResetJumpState();
	}
	K2_OnMovementModeChanged(PrevMovementMode, CharacterMovement->MovementMode, PreviousCustomMode, CharacterMovement->CustomMovementMode);
	MovementModeChangedDelegate.Broadcast(this, PrevMovementMode, PreviousCustomMode);
}

void ACharacter::LaunchCharacter(FVector LaunchVelocity, bool bXYOverride, bool bZOverride)
{
	if (!CharacterMovement)
	{
		return;
	}
	// With velocity (300, 0, -200) and launch (0, 0, 600), no override gives (300, 0, 400), and
	// bZOverride gives (300, 0, 600).
	FVector FinalVelocity = LaunchVelocity;
	const FVector CurrentVelocity = CharacterMovement->Velocity;
	if (!bXYOverride)
	{
		FinalVelocity.X += CurrentVelocity.X;
		FinalVelocity.Y += CurrentVelocity.Y;
	}
	if (!bZOverride)
	{
		FinalVelocity.Z += CurrentVelocity.Z;
	}
	// Only queued: the velocity takes effect in the next movement tick.
	CharacterMovement->Launch(FinalVelocity);
}

UPawnMovementComponent* ACharacter::GetMovementComponent() const
{
	return CharacterMovement;
}

void ACharacter::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// A character without a controller would otherwise stay in its initial mode until Restart sets
	// one.
	if (!Controller && CharacterMovement && CharacterMovement->bRunPhysicsWithNoController)
	{
		CharacterMovement->SetDefaultMovementMode();
	}
}

void ACharacter::Restart()
{
	Super::Restart();
	// Cleared directly, because ResetJumpState keeps the count of a character that is still
	// falling.
	JumpCurrentCount = 0;
	ResetJumpState();
	if (CharacterMovement)
	{
		CharacterMovement->SetDefaultMovementMode();
	}
}
