#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "Engine/HitResult.h"
#include "GameFramework/Pawn.h"
#include "Character.generated.h"

class ACharacter;
class UCapsuleComponent;
class UCharacterMovementComponent;
class USkeletalMeshComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FLandedSignature, const FHitResult&, Hit);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FMovementModeChangedSignature, ACharacter*, Character, EMovementMode, PrevMovementMode, uint8, PreviousCustomMode);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FCharacterReachedApexSignature);

/** A pawn that walks, jumps and falls: a capsule root, a mesh attached to it and a character movement component. */
UCLASS(config = Game, BlueprintType, Blueprintable)
class ENGINE_API ACharacter : public APawn
{
	GENERATED_BODY()

public:
	ACharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static FName MeshComponentName;
	static FName CharacterMovementComponentName;
	static FName CapsuleComponentName;

	USkeletalMeshComponent* GetMesh() const { return Mesh; }
	UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }
	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }

	/** How many jumps may be chained before landing. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Character)
	int32 JumpMaxCount = 1;

	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly, Category = Character)
	int32 JumpCurrentCount = 0;

	/** Set by Jump; the movement component jumps on its next tick if CanJump, then clears it. */
	UPROPERTY(BlueprintReadOnly, Category = Character)
	bool bPressedJump = false;

	UPROPERTY(BlueprintAssignable, Category = Character)
	FLandedSignature LandedDelegate;

	UPROPERTY(BlueprintAssignable, Category = Character)
	FMovementModeChangedSignature MovementModeChangedDelegate;

	/** Broadcast by NotifyJumpApex. */
	UPROPERTY(BlueprintAssignable, Category = Character)
	FCharacterReachedApexSignature OnReachedJumpApex;

	UFUNCTION(BlueprintCallable, Category = Character)
	virtual void Jump();
	UFUNCTION(BlueprintCallable, Category = Character)
	virtual void StopJumping();
	/** Whether a jump may start now: what CanJumpInternal answers. */
	bool CanJump() const;
	/** On the ground or falling, with jumps left; a fall that did not start with a jump uses up the first. */
	UFUNCTION(BlueprintNativeEvent, Category = Character, meta = (DisplayName = "CanJump"))
	bool CanJumpInternal() const;
	virtual bool CanJumpInternal_Implementation() const;
	/** Raised by the movement component once a fall goes downward while its bNotifyApex is set. */
	virtual void NotifyJumpApex();
	virtual void CheckJumpInput(float DeltaTime);
	virtual void ClearJumpInput(float DeltaTime);
	/** Clears the jump input, and the jump count once the character is not falling. */
	void ResetJumpState();

	/** Raised on landing, before the movement mode turns to walking: Velocity still holds the fall. */
	virtual void Landed(const FHitResult& Hit);
	UFUNCTION(BlueprintImplementableEvent, Category = Character)
	void OnLanded(const FHitResult& Hit);

	virtual void OnMovementModeChanged(EMovementMode PrevMovementMode, uint8 PreviousCustomMode = 0);
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "OnMovementModeChanged"))
	void K2_OnMovementModeChanged(EMovementMode PrevMovementMode, EMovementMode NewMovementMode, uint8 PrevCustomMode, uint8 NewCustomMode);

	/** Sets (or adds to) the velocity on the next movement tick and starts falling. */
	UFUNCTION(BlueprintCallable, Category = Character)
	virtual void LaunchCharacter(FVector LaunchVelocity, bool bXYOverride, bool bZOverride);

	UPawnMovementComponent* GetMovementComponent() const override;
	void PostInitializeComponents() override;
	void Restart() override;

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = Character, meta = (AllowPrivateAccess = "true"))
	TObjectPtr<USkeletalMeshComponent> Mesh;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = Character, meta = (AllowPrivateAccess = "true"))
	TObjectPtr<UCharacterMovementComponent> CharacterMovement;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = Character, meta = (AllowPrivateAccess = "true"))
	TObjectPtr<UCapsuleComponent> CapsuleComponent;

	bool bWasJumping = false;
};
