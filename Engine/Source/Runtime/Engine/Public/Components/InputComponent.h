#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "InputComponent.generated.h"

/**
 * Holds an actor's input bindings. The player controller's input stack is made of these; the player input class
 * decides how bindings are evaluated (see UPlayerInput::ProcessInputStack).
 */
UCLASS(transient)
class ENGINE_API UInputComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInputComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
