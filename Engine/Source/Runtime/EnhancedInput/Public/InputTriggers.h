#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "InputActionValue.h"
#include "InputTriggers.generated.h"

class UEnhancedPlayerInput;

/** What a trigger, or an action's triggers together, make of this frame's value. */
UENUM(BlueprintType)
enum class ETriggerState : uint8
{
	/** Not actuated, or actuated without meeting the condition. */
	None,
	/** On the way to triggering, e.g. held but not yet released. */
	Ongoing,
	Triggered,
};

/**
 * What an action did this frame, from the change in its trigger state since the last one. The first frame out of None
 * is Started alone into Ongoing, Started and Triggered into Triggered; Completed and Canceled are the first frame back
 * in None.
 */
UENUM(BlueprintType, meta = (Bitflags))
enum class ETriggerEvent : uint8
{
	None = 0,
	Triggered = 1 << 0,
	Started = 1 << 1,
	Ongoing = 1 << 2,
	Canceled = 1 << 3,
	Completed = 1 << 4,
};
ENUM_CLASS_FLAGS(ETriggerEvent)

/**
 * Decides from the value whether an action (or one key's mapping to it) triggers. An action's state is the strongest
 * of its triggers' states; with no trigger at all it triggers on every frame its value is non-zero.
 * Each player works on copies of the triggers it uses, as a trigger remembers the last value it saw.
 */
UCLASS(Abstract, Blueprintable, EditInlineNew, CollapseCategories)
class ENHANCEDINPUT_API UInputTrigger : public UObject
{
	GENERATED_BODY()

public:
	/** How large a value must be to count as actuated. A zero value never is; a negative threshold counts as zero. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Trigger Settings")
	float ActuationThreshold = 0.5f;

	/** The value UpdateState saw on the frame before; the player input sets it after each update. */
	UPROPERTY(BlueprintReadOnly, Category = "Trigger Settings")
	FInputActionValue LastValue;

	UFUNCTION(BlueprintPure, Category = "Trigger")
	bool IsActuated(const FInputActionValue& ForValue) const;

	/** None unless a subclass or content says otherwise. */
	UFUNCTION(BlueprintNativeEvent, Category = "Trigger")
	ETriggerState UpdateState(const UEnhancedPlayerInput* PlayerInput, FInputActionValue ModifiedValue, float DeltaTime);
};

/** Triggers on every frame the value is actuated. */
UCLASS(NotBlueprintable, meta = (DisplayName = "Down"))
class ENHANCEDINPUT_API UInputTriggerDown : public UInputTrigger
{
	GENERATED_BODY()

protected:
	ETriggerState UpdateState_Implementation(const UEnhancedPlayerInput* PlayerInput, FInputActionValue ModifiedValue, float DeltaTime) override;
};

/** Triggers once, on the frame the value becomes actuated. */
UCLASS(NotBlueprintable, meta = (DisplayName = "Pressed"))
class ENHANCEDINPUT_API UInputTriggerPressed : public UInputTrigger
{
	GENERATED_BODY()

protected:
	ETriggerState UpdateState_Implementation(const UEnhancedPlayerInput* PlayerInput, FInputActionValue ModifiedValue, float DeltaTime) override;
};

/** Ongoing while the value is actuated; triggers once, on the frame it stops being actuated. */
UCLASS(NotBlueprintable, meta = (DisplayName = "Released"))
class ENHANCEDINPUT_API UInputTriggerReleased : public UInputTrigger
{
	GENERATED_BODY()

protected:
	ETriggerState UpdateState_Implementation(const UEnhancedPlayerInput* PlayerInput, FInputActionValue ModifiedValue, float DeltaTime) override;
};
