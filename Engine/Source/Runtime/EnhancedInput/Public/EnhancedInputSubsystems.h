#pragma once

#include "CoreMinimal.h"
#include "Subsystems/LocalPlayerSubsystem.h"
#include "EnhancedInputSubsystemInterface.h"
#include "EnhancedInputSubsystems.generated.h"

/** A local player's mapping contexts, applied to the input of the player's controller. */
UCLASS()
class ENHANCEDINPUT_API UEnhancedInputLocalPlayerSubsystem : public ULocalPlayerSubsystem, public IEnhancedInputSubsystemInterface
{
	GENERATED_BODY()

public:
	/** Null while the local player has no controller, or the controller's input is not enhanced. */
	UEnhancedPlayerInput* GetPlayerInput() const override;
};
