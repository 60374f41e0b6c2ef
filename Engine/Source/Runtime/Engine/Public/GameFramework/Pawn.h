#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "GameFramework/Actor.h"
#include "Pawn.generated.h"

class AController;
class UInputComponent;
class UPawnMovementComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FPawnRestartedSignature, APawn*, Pawn);

/** An actor a controller can possess: it takes movement input and, for a local player, binds player input. */
UCLASS(config = Game, BlueprintType, Blueprintable)
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()

public:
	APawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Which axes of the control rotation the pawn turns to as the controller's rotation changes. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Pawn)
	bool bUseControllerRotationPitch = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Pawn)
	bool bUseControllerRotationYaw = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Pawn)
	bool bUseControllerRotationRoll = false;

	UPROPERTY()
	TObjectPtr<AController> Controller;

	/** Broadcast once a restart is done, so its player input component is bound by then. */
	UPROPERTY(BlueprintAssignable, Category = Pawn)
	FPawnRestartedSignature ReceiveRestartedDelegate;

	AController* GetController() const { return Controller; }
	template<class T>
	T* GetController() const
	{
		return Cast<T>(Controller);
	}
	bool IsLocallyControlled() const;
	bool IsPlayerControlled() const;

	virtual void PossessedBy(AController* NewController);
	/** Drops the player input component, so the next possession binds afresh. */
	virtual void UnPossessed();
	/** Called on possession: stops movement and, for a local player, creates and binds the player input component. */
	virtual void Restart();
	/** Restart, then NotifyRestarted; how a possession restarts its pawn. */
	void DispatchRestart();
	virtual void NotifyRestarted();

	/** The controller's rotation, or zero without a controller. */
	virtual FRotator GetControlRotation() const;
	/** Turns the pawn to the axes of the control rotation it follows. */
	virtual void FaceRotation(FRotator NewControlRotation, float DeltaTime = 0.f);

	/** Accumulates WorldDirection * ScaleValue until the movement component consumes it; non-finite input is ignored. */
	UFUNCTION(BlueprintCallable, Category = "Pawn|Input")
	virtual void AddMovementInput(FVector WorldDirection, float ScaleValue = 1.0f, bool bForce = false);
	FVector GetPendingMovementInputVector() const { return ControlInputVector; }
	/** The input the movement component consumed last: it stays after the consumption. */
	UFUNCTION(BlueprintCallable, Category = "Pawn|Input")
	FVector GetLastMovementInputVector() const { return LastControlInputVector; }
	/** Returns the accumulated input and starts a new accumulation. */
	virtual FVector ConsumeMovementInputVector();

	/** Forwarded to a local player controller; nothing happens otherwise. */
	UFUNCTION(BlueprintCallable, Category = "Pawn|Input")
	virtual void AddControllerYawInput(float Val);
	UFUNCTION(BlueprintCallable, Category = "Pawn|Input")
	virtual void AddControllerPitchInput(float Val);
	UFUNCTION(BlueprintCallable, Category = "Pawn|Input")
	virtual void AddControllerRollInput(float Val);

	/** The first pawn movement component. */
	virtual UPawnMovementComponent* GetMovementComponent() const;
	/** The movement component's velocity, else the root's. */
	FVector GetVelocity() const override;

protected:
	/** Binds the pawn's input; called once the input component exists, before it registers. */
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent);
	/** An input component of the class the input settings name. */
	virtual UInputComponent* CreatePlayerInputComponent();
	virtual void DestroyPlayerInputComponent();

private:
	FVector ControlInputVector = FVector::ZeroVector;
	FVector LastControlInputVector = FVector::ZeroVector;
};
