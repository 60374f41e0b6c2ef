#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "Components/ActorComponent.h"
#include "MovementComponent.generated.h"

class USceneComponent;

/** Moves the component it updates (the owner's root unless set) and keeps that component's velocity current. */
UCLASS(ClassGroup = Movement, abstract, BlueprintType)
class ENGINE_API UMovementComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintReadOnly, Transient, DuplicateTransient, Category = MovementComponent)
	TObjectPtr<USceneComponent> UpdatedComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Velocity)
	FVector Velocity = FVector::ZeroVector;

	virtual void SetUpdatedComponent(USceneComponent* NewUpdatedComponent);
	/** Copies Velocity to the updated component, where GetVelocity reads it. */
	virtual void UpdateComponentVelocity();
	virtual void StopMovementImmediately();
	/** The world's gravity. */
	virtual float GetGravityZ() const;
	virtual float GetMaxSpeed() const;
	virtual bool IsFalling() const { return false; }
	virtual bool IsMovingOnGround() const { return false; }

protected:
	void OnRegister() override;
};
