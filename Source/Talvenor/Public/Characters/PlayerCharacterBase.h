#pragma once

#include "CoreMinimal.h"
#include "Characters/CharacterBase.h"
#include "UObject/ObjectPtr.h"
#include "PlayerCharacterBase.generated.h"

class APlayerControllerBase;
class UCameraComponent;
class UClimbingComponent;
class USpringArmComponent;
struct FInputActionValue;

/**
 * The character the player controls: a third-person camera, its jump, move and attack/use input from the
 * controller's input configuration, attack and jump gating by its state, a second jump while rising, wading, move
 * input left to the climbing component while it climbs, and the bank of the mesh while falling.
 */
UCLASS(config = Game)
class TALVENOR_API APlayerCharacterBase : public ACharacterBase
{
	GENERATED_BODY()

public:
	APlayerCharacterBase();

	/** Raises ReceiveAttack when CanAttack allows it. */
	UFUNCTION(BlueprintCallable, Category = "Combat")
	void Attack();

	UFUNCTION(BlueprintNativeEvent, Category = "Combat")
	bool CanAttack() const;

	UFUNCTION(BlueprintPure, Category = "Movement")
	bool IsWading() const;

	/** Turns towards Point in yaw only. */
	UFUNCTION(BlueprintCallable, Category = "Movement")
	void RotateYawTo(FVector Point);

	/** The attack/use input started; what it means is the content's. */
	UFUNCTION(BlueprintImplementableEvent, Category = "Input")
	void AttackUse();

	//~ Begin AActor Interface
	virtual void PostInitializeComponents() override;
	virtual void Tick(float DeltaSeconds) override;
	//~ End AActor Interface

	//~ Begin ACharacter Interface
	virtual void Jump() override;
	virtual bool CanJumpInternal_Implementation() const override;
	virtual void NotifyJumpApex() override;
	virtual void Landed(const FHitResult& Hit) override;
	//~ End ACharacter Interface

	//~ Begin ACharacterBase Interface
	virtual void UpdateMovementMode() override;
	//~ End ACharacterBase Interface

protected:
	//~ Begin AActor Interface
	virtual void BeginPlay() override;
	//~ End AActor Interface

	//~ Begin APawn Interface
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;
	//~ End APawn Interface

	virtual bool CanAttack_Implementation() const;

	UFUNCTION(BlueprintImplementableEvent, Category = "Combat")
	void ReceiveAttack();

	UFUNCTION(BlueprintImplementableEvent, Category = "Movement")
	void ReceiveOnWadingJump();

	/** Set when input is set up; null for a controller of another class. */
	UPROPERTY(BlueprintReadOnly, Category = "Input")
	TObjectPtr<APlayerControllerBase> PlayerController;

	/** The climbing component the content added; may stay null. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced, Category = "Climbing")
	UClimbingComponent* ClimbingComponent = nullptr;

	/** Degrees per second the mesh banks at while falling. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Falling")
	float FallingCurrentRollSpeed = 0.f;

	/** Degrees beyond which sideways input banks no further. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Falling")
	int32 MaxFallingRoll = 5;

	/** Degrees per second per unit of sideways input; also the factor of the return. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Falling")
	int32 FallingRollSpeed = 25;

	/** The second jump is allowed after the apex of the first, too. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Jumping")
	bool bCanDoubleJumpOnFalling = false;

	/** Busy with an action of the content: no attacking. */
	UPROPERTY(BlueprintReadWrite, Category = "Character")
	bool bInAction = false;

	UPROPERTY(BlueprintReadWrite, Category = "Jumping")
	bool bJumpApexReached = false;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced, Category = "Camera")
	TObjectPtr<USpringArmComponent> CameraBoom;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced, Category = "Camera")
	TObjectPtr<UCameraComponent> FollowCamera;

private:
	void HandleMoveInput(const FInputActionValue& Value);
	void HandleAttackUseInput();
	void UpdateFallingRoll(float DeltaSeconds);
	void ResetFallingRoll();

	/** The bank speed FallingCurrentRollSpeed eases towards. */
	float FallingTargetRollSpeed = 0.f;
};
