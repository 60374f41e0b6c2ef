#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "ClimbimgInputConfig.generated.h"

class UInputAction;

/** The Enhanced Input actions the climbing component binds on its owner's input component. */
USTRUCT(BlueprintType)
struct CLIMBINGSYSTEM_API FClimbimgInputConfig
{
	GENERATED_BODY()

	/** Two axes: X sideways, Y up. */
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Input")
	TObjectPtr<UInputAction> MoveInputAction = nullptr;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Input")
	TObjectPtr<UInputAction> JumpInputAction = nullptr;
};
