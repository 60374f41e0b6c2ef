#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "Engine/HitResult.h"
#include "GameFramework/PawnMovementComponent.h"
#include "CharacterMovementComponent.generated.h"

class ACharacter;

/**
 * Walks, jumps and falls a character, before physics each tick, by sweeping its capsule through the world's collision
 * scene on the capsule's object type and responses. Walking sets the horizontal velocity to the movement input
 * (clamped to unit length) times MaxWalkSpeed, follows walkable ramps, steps up to MaxStepHeight, slides along walls,
 * and keeps the capsule hovering 1.9 to 2.4 units above the floor a downward sweep finds; with no walkable floor
 * within MaxStepHeight it falls. Falling adds gravity, steers by AirControl, slides along walls and lands on the first
 * walkable blocking surface it sweeps into. Flying moves by the input in all three axes at up to MaxFlySpeed, with no
 * gravity and no floor, slides along what blocks it, and brakes by BrakingDecelerationFlying without input. A character that starts a tick below the world's KillZ falls out of the
 * world, on each such tick, and stays put.
 */
UCLASS(ClassGroup = Movement, meta = (BlueprintSpawnableComponent))
class ENGINE_API UCharacterMovementComponent : public UPawnMovementComponent
{
	GENERATED_BODY()

public:
	UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(Transient, DuplicateTransient)
	TObjectPtr<ACharacter> CharacterOwner;

	/** Tells the character (NotifyJumpApex) once its fall goes downward; cleared when it has told. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadWrite, Category = "Character Movement: Jumping / Falling")
	bool bNotifyApex = false;

	UPROPERTY(BlueprintReadOnly, Category = "Character Movement: MovementMode")
	EMovementMode MovementMode = MOVE_None;

	UPROPERTY(BlueprintReadOnly, Category = "Character Movement: MovementMode")
	uint8 CustomMovementMode = 0;

	/** The mode a character on the ground starts in. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: MovementMode")
	EMovementMode DefaultLandMovementMode = MOVE_Walking;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking", meta = (ClampMin = "0"))
	float MaxWalkSpeed = 600.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking", meta = (ClampMin = "0"))
	float MaxStepHeight = 45.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Jumping / Falling", meta = (ClampMin = "0"))
	float JumpZVelocity = 420.f;

	/** How much of the way to the input velocity a falling character steers each tick, from 0 to 1. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Jumping / Falling", meta = (ClampMin = "0", ClampMax = "1"))
	float AirControl = 0.05f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Flying", meta = (ClampMin = "0"))
	float MaxFlySpeed = 600.f;

	/** Units per second squared by which a flying character slows down without input. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Flying", meta = (ClampMin = "0"))
	float BrakingDecelerationFlying = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	float GravityScale = 1.f;

	/** Without it, a character nobody possesses does not move. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	bool bRunPhysicsWithNoController = false;

	/** Calls the character's OnMovementModeChanged when the mode changes; a mode on the ground zeroes Velocity.Z after that. */
	virtual void SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode = 0);
	void SetDefaultMovementMode();
	bool IsFalling() const override { return MovementMode == MOVE_Falling; }
	bool IsMovingOnGround() const override { return MovementMode == MOVE_Walking || MovementMode == MOVE_NavWalking; }
	float GetMaxSpeed() const override;
	float GetGravityZ() const override;

	/** Starts a jump when the character can jump. */
	virtual bool DoJump();
	/** Applied on the next tick. */
	virtual void Launch(const FVector& LaunchVel);

	void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

protected:
	virtual void OnMovementModeChanged(EMovementMode PreviousMovementMode, uint8 PreviousCustomMode);
	virtual void PhysWalking(float DeltaTime, const FVector& InputVector);
	virtual void PhysFalling(float DeltaTime, const FVector& InputVector);
	virtual void PhysFlying(float DeltaTime, const FVector& InputVector);
	/** Landed on the character, then walking. */
	virtual void ProcessLanded(const FHitResult& Hit);

private:
	/** The capsule swept from Start to End against what blocks it, its own actor left out. */
	bool SweepCapsule(const FVector& Start, const FVector& End, FHitResult& OutHit) const;
	/** Moves the capsule by Delta up to what blocks it, first out of anything it starts inside. */
	void SafeMoveUpdatedComponent(const FVector& Delta, FHitResult& OutHit);
	void SlideAlongSurface(const FVector& Delta, const FHitResult& Hit);
	/** Velocity and the rest of Delta lose the part that goes into Hit's surface; the capsule moves on along it. */
	void SlideAlongBlock(FVector& Delta, FHitResult& Hit);
	/** Up by MaxStepHeight, along Delta, down onto a walkable floor; false, and back where it was, if there is none. */
	bool StepUp(const FVector& Delta);
	/** A walkable blocking floor within MaxStepHeight below the capsule. */
	bool FindFloor(FHitResult& OutFloor) const;
	/** Puts the capsule back between the hover distances above the floor it found. */
	void AdjustFloorHeight(const FHitResult& Floor);
	/** False below the world's KillZ, where the character falls out of the world (each frame) and does not move. */
	bool CheckStillInWorld();

	FVector PendingLaunchVelocity = FVector::ZeroVector;
};
