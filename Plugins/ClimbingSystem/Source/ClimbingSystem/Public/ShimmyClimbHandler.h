#pragma once

#include "CoreMinimal.h"
#include "ClimbHandlerBase.h"
#include "UObject/ObjectPtr.h"
#include "ShimmyClimbHandler.generated.h"

class USplineComponent;

/**
 * Moves the character sideways along a ledge spline, beside it and facing it, a quarter key at a time, and stops it
 * at the spline's ends.
 */
UCLASS(Blueprintable, EditInlineNew)
class CLIMBINGSYSTEM_API UShimmyClimbHandler : public UClimbHandlerBase
{
	GENERATED_BODY()

public:
	/** World units from the spline to the character, sideways from the spline towards the character's side. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Climbing|Shimmy")
	int32 CharacterToSplineDistance = 50;

	/** Height fraction of the capsule at which the spline runs: 1 level with its top, 0.5 with its centre. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Climbing|Shimmy")
	float ZCharacterOffset = 1.f;

	/** Takes the spline and works out which side of it the character stands on. */
	UFUNCTION(BlueprintCallable, Category = "Climbing|Shimmy")
	void SetupSplineComponent(USplineComponent* InClimbingSpline);

	/** Leaves Location unwritten without a usable spline or character. */
	UFUNCTION(BlueprintCallable, Category = "Climbing|Shimmy")
	void GetCharacterLocationAtSpline(float SplineKey, FVector& Location);

	/** Leaves Rotation unwritten without a usable spline. */
	UFUNCTION(BlueprintCallable, Category = "Climbing|Shimmy")
	void GetCharacterRotationAtSpline(float SplineKey, FRotator& Rotation);

	//~ Begin UClimbHandlerBase Interface
	virtual void EndClimb() override;
	virtual void HandleMovement(FVector2D MoveDirection) override;
	//~ End UClimbHandlerBase Interface

protected:
	UPROPERTY(BlueprintReadWrite, Instanced, Category = "Climbing|Shimmy")
	TObjectPtr<USplineComponent> ClimbingSpline;

	/** +1 or -1 once the spline is set up: the side of the spline the character stands on. */
	UPROPERTY(BlueprintReadWrite, Category = "Climbing|Shimmy")
	int32 Side = 0;

private:
	/** A spline the shimmy can follow: valid, with at least two points. */
	bool HasUsableSpline() const;
	/** Sets the next target a quarter key from CurrentKey in the input's direction, and the direction to it. */
	void GetMoveDirection(const FVector2D& MoveDirection, float CurrentKey);

	/** The spline input key the character is walking towards. */
	float TargetSplineKey = 0.f;
	/** Unit vector from the character to its position at TargetSplineKey. */
	FVector SplineMoveDirection = FVector::ZeroVector;
	/** +1 towards higher keys, -1 towards lower ones, 0 before the first move. */
	int32 MoveSign = 0;
};
