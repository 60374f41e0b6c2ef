#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "UObject/Object.h"
#include "ClimbHandlerBase.generated.h"

class ACharacter;
class UClimbingComponent;

/**
 * What one climbing type does with the move input and how its climb ends; configured inline in the climbing
 * component's ClimbHandlers and owned by it. The native defaults raise the Receive events for the content.
 */
UCLASS(Abstract, Blueprintable, BlueprintType, EditInlineNew, DefaultToInstanced)
class CLIMBINGSYSTEM_API UClimbHandlerBase : public UObject
{
	GENERATED_BODY()

public:
	/** Set by the component when it initialises its handlers. */
	UPROPERTY(Instanced, BlueprintReadOnly, Category = "Climbing")
	UClimbingComponent* ClimbingComponent = nullptr;

	/** Factor on the movement input the handler feeds to the character. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Climbing")
	float ClimbingSpeedScale = 1.f;

	/** While this handler is current, the jump input ends the climbing mode. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Climbing")
	bool bInterruptByJump = true;

	UFUNCTION(BlueprintCallable, Category = "Climbing")
	virtual void Init();

	UFUNCTION(BlueprintCallable, Category = "Climbing")
	virtual void EndClimb();

	/** Called by the content only; false when the content does not implement ReceiveStartClimb. */
	UFUNCTION(BlueprintCallable, Category = "Climbing")
	virtual bool StartClimb(FHitResult HitResult);

	UFUNCTION(BlueprintCallable, Category = "Climbing")
	virtual void HandleMovement(FVector2D MoveDirection);

protected:
	UFUNCTION(BlueprintImplementableEvent, Category = "Climbing")
	void ReceiveInit();

	UFUNCTION(BlueprintImplementableEvent, Category = "Climbing")
	void ReceiveEndClimb();

	UFUNCTION(BlueprintImplementableEvent, Category = "Climbing")
	bool ReceiveStartClimb(FHitResult HitResult);

	UFUNCTION(BlueprintImplementableEvent, Category = "Climbing")
	void ReceiveHandleMovement(FVector2D MoveDirection);

	/** The character the component climbs with; null when there is no component or it has no character. */
	ACharacter* GetOwnerCharacter() const;
};
