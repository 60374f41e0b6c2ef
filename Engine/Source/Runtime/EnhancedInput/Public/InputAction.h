#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "UObject/ObjectPtr.h"
#include "InputActionValue.h"
#include "InputModifiers.h"
#include "InputTriggers.h"
#include "InputAction.generated.h"

/** Something a player can do ("Jump", "Move"), fed by the keys that mapping contexts map to it. */
UCLASS(BlueprintType)
class ENHANCEDINPUT_API UInputAction : public UDataAsset
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Description)
	FText ActionDescription;

	/** A key mapped to this action no longer reaches the actions of lower-priority mapping contexts. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Action)
	bool bConsumeInput = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Action)
	EInputActionValueType ValueType = EInputActionValueType::Boolean;

	/** When the game is paused, only actions that say so reach their bindings. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Action)
	bool bTriggerWhenPaused = false;

	/** Evaluated on the value after every mapping is combined, beside the mappings' own triggers. */
	UPROPERTY(EditAnywhere, Instanced, BlueprintReadOnly, Category = Action)
	TArray<TObjectPtr<UInputTrigger>> Triggers;

	/** Applied to the combined value, after each mapping's own modifiers. */
	UPROPERTY(EditAnywhere, Instanced, BlueprintReadOnly, Category = Action)
	TArray<TObjectPtr<UInputModifier>> Modifiers;
};

/** One player's view of an action this frame: its value, what it did, and the player's copies of its triggers and modifiers. */
USTRUCT(BlueprintType)
struct ENHANCEDINPUT_API FInputActionInstance
{
	GENERATED_BODY()

public:
	FInputActionInstance() = default;
	explicit FInputActionInstance(const UInputAction* InSourceAction) : SourceAction(InSourceAction) {}

	const UInputAction* GetSourceAction() const { return SourceAction; }
	FInputActionValue GetValue() const { return Value; }
	ETriggerEvent GetTriggerEvent() const { return TriggerEvent; }
	/** Seconds the action has been Ongoing or Triggered without a break; 0 once it stops. */
	float GetElapsedTime() const { return ElapsedProcessedTime; }
	/** Seconds of that it has been Triggered. */
	float GetTriggeredTime() const { return ElapsedTriggeredTime; }
	const TArray<TObjectPtr<UInputTrigger>>& GetTriggers() const { return Triggers; }
	const TArray<TObjectPtr<UInputModifier>>& GetModifiers() const { return Modifiers; }

private:
	friend class UEnhancedPlayerInput;

	UPROPERTY()
	TObjectPtr<const UInputAction> SourceAction = nullptr;

	UPROPERTY()
	FInputActionValue Value;

	UPROPERTY()
	ETriggerState TriggerState = ETriggerState::None;

	UPROPERTY()
	ETriggerEvent TriggerEvent = ETriggerEvent::None;

	UPROPERTY()
	float ElapsedProcessedTime = 0.0f;

	UPROPERTY()
	float ElapsedTriggeredTime = 0.0f;

	UPROPERTY()
	TArray<TObjectPtr<UInputTrigger>> Triggers;

	UPROPERTY()
	TArray<TObjectPtr<UInputModifier>> Modifiers;
};
