#pragma once

#include "CoreMinimal.h"
#include "ClimbimgInputConfig.h"
#include "ClimbingType.h"
#include "Components/ActorComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "ClimbingComponent.generated.h"

class ACharacter;
class APawn;
class UClimbHandlerBase;
class UInputComponent;
struct FInputActionValue;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FClimbingTypeChanged, EClimbingType, NewClimbingType);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FSmoothLocationFinished);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FSmoothRotationFinished);

/**
 * Runs a character's climbing modes: flying movement while a climbing type is in force, move input routed to that
 * type's handler, the jump ending the climb, and smooth moves and turns to targets. The content's subclass finds
 * surfaces and edges through the trace events; the component never raises them.
 */
UCLASS(Abstract, Blueprintable, ClassGroup = (Climbing), meta = (BlueprintSpawnableComponent))
class CLIMBINGSYSTEM_API UClimbingComponent : public UActorComponent
{
	GENERATED_BODY()

	/** Handlers act on the component's character. */
	friend class UClimbHandlerBase;

public:
	UClimbingComponent();

	/** Lets the component set movement modes, stop the character and take over its move input. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Climbing")
	bool bControlCharacterMovement = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Climbing")
	bool bCheckForClimbing = false;

	/** 0 or less applies rotation targets at once. */
	UPROPERTY(EditAnywhere, Category = "Climbing|Smoothing")
	float RotationSmoothSpeed = 10.f;

	/** 0 or less applies location targets at once. */
	UPROPERTY(EditAnywhere, Category = "Climbing|Smoothing")
	float LocationSmoothSpeed = 10.f;

	/** For the content's traces. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Climbing|Trace")
	TEnumAsByte<ETraceTypeQuery> TraceChannel = TraceTypeQuery1;

	UPROPERTY(BlueprintAssignable, Category = "Climbing")
	FClimbingTypeChanged OnClimbingTypeChanged;

	UPROPERTY(BlueprintAssignable, Category = "Climbing|Smoothing")
	FSmoothRotationFinished OnSmoothRotationFinished;

	UPROPERTY(BlueprintAssignable, Category = "Climbing|Smoothing")
	FSmoothLocationFinished OnSmoothLocationFinished;

	UFUNCTION(BlueprintCallable, Category = "Climbing")
	void EnableClimbingMode(EClimbingType ClimbingType);

	/** Works whether or not the component is active or a type is in force. */
	UFUNCTION(BlueprintCallable, Category = "Climbing")
	void DisableClimbingMode();

	/** Whether the component moves the character on its move input; without side effects. */
	UFUNCTION(BlueprintCallable, Category = "Climbing")
	bool CanHandleMovement();

	UFUNCTION(BlueprintCallable, Category = "Climbing|Movement")
	void HandleMovement(FVector2D MovementVector);

	/** X moves sideways, Y upwards, relative to the character. */
	UFUNCTION(BlueprintCallable, Category = "Climbing|Movement")
	void AddMovementInput(FVector2D MovementVector, float MovementScale);

	UFUNCTION(BlueprintCallable, Category = "Climbing|Movement")
	void StopMovement();

	UFUNCTION(BlueprintCallable, Category = "Climbing|Smoothing")
	void SetTargetLocation(FVector TargetPosition);

	UFUNCTION(BlueprintCallable, Category = "Climbing|Smoothing")
	void SetTargetRotation(FRotator TargetRotation);

	/** Height of an edge as a fraction of the capsule: 0 at its bottom, 1 at its top; 0 without a capsule to measure. */
	UFUNCTION(BlueprintPure, Category = "Climbing|Edge")
	float GetEdgeToCharacterRatio(float EdgeZPos);

	/** The actor location that puts the edge at fraction Offset of the capsule, keeping X and Y. */
	UFUNCTION(BlueprintPure, Category = "Climbing|Edge")
	FVector GetPositionToEdgeWithOffset(float EdgeZPos, float Offset);

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Climbing|Trace")
	void TraceForClimbing(bool& bResult);

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Climbing|Trace")
	void ForceCheckClimbing(bool& bResult);

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Climbing|Trace")
	void GetActorForwardTrace(double TraceDistance, float AngleDeg, FVector RotationAxis, FVector2D Offset, FVector& TraceStart, FVector& TraceEnd);

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Climbing|Trace")
	FVector GetMoveTrace(FVector2D MoveDirection, FVector2D Distance);

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Climbing|Trace")
	void GetEdge(const FHitResult& Hit, FHitResult& OutHit, bool& bEdgeIsSameActor);

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Climbing|Trace")
	void HandleHit(FHitResult HitResult, EClimbingType& SurfaceClimbingType, bool& bResult);

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Climbing|Trace")
	void HandleClimbingType(FHitResult HitResult, EClimbingType ClimbingType, bool& bResult);

	//~ Begin UObject Interface
	virtual void PostLoad() override;
	//~ End UObject Interface

	//~ Begin UActorComponent Interface
	virtual void BeginPlay() override;
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	//~ End UActorComponent Interface

protected:
	UPROPERTY(BlueprintReadOnly, Category = "Climbing")
	TObjectPtr<ACharacter> OwnerCharacter;

	UPROPERTY(BlueprintReadWrite, Category = "Climbing")
	EClimbingType CurrentClimbingType = EClimbingType::None;

	/** The climbing types in which the component handles the character's move input. */
	UPROPERTY(EditAnywhere, Category = "Climbing|Movement")
	TSet<EClimbingType> HandleMoveClimbingTypes;

	UPROPERTY(BlueprintReadWrite, Category = "Climbing")
	bool bClimbingInTimeout = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Instanced, Category = "Climbing|Handlers")
	TMap<EClimbingType, UClimbHandlerBase*> ClimbHandlers;

	UPROPERTY(BlueprintReadWrite, Instanced, Category = "Climbing|Handlers")
	UClimbHandlerBase* CurrentClimbHandler = nullptr;

	UPROPERTY(EditAnywhere, Category = "Climbing|Input")
	FClimbimgInputConfig ClimbimgInputConfig;

	UFUNCTION(BlueprintCallable, Category = "Climbing|Smoothing")
	void SmoothLocation(float DeltaTime);

	UFUNCTION(BlueprintCallable, Category = "Climbing|Smoothing")
	void SmoothRotation(float DeltaTime);

	UFUNCTION(BlueprintPure, Category = "Climbing|Smoothing")
	bool SmoothTranslationInProgress();

	UFUNCTION(BlueprintImplementableEvent, Category = "Climbing")
	void ReceiveEnableClimbingMode(EClimbingType ClimbingType);

	UFUNCTION(BlueprintImplementableEvent, Category = "Climbing")
	void ReceiveDisableClimbingMode();

	UFUNCTION(BlueprintImplementableEvent, Category = "Climbing|Movement")
	void ReceiveHandleMovement(FVector2D MovementVector);

	/** Binds the input actions on the owner's input component, once per input component. */
	virtual void SetupInputBindings();
	/** Hands each handler this component and initialises it. */
	virtual void InitClimbHandlers();

private:
	void OnJumpInput();
	void OnMoveInput(const FInputActionValue& Value);
	/** A pawn possessed after begin-play gets its input component only then; its bindings follow. */
	UFUNCTION()
	void OnOwnerRestarted(APawn* Pawn);
	/** The scaled capsule half-height, if the owner has a capsule that measures above zero. */
	bool GetCapsuleHalfHeight(float& OutHalfHeight) const;

	/** Slerp fraction of the running rotation smoothing; every new target starts it over. */
	float RotationAlpha = 0.f;
	/** The type in force was listed in HandleMoveClimbingTypes when it was entered. */
	bool bHandlesMovement = false;
	FRotator RotationTarget = FRotator::ZeroRotator;
	bool bSmoothRotation = false;
	FVector LocationTarget = FVector::ZeroVector;
	bool bSmoothLocation = false;
	/** The input component the actions are bound on, so that no component is bound twice. */
	TWeakObjectPtr<UInputComponent> BoundInputComponent;
};
