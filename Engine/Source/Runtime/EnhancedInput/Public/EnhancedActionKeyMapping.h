#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "UObject/ObjectPtr.h"
#include "InputModifiers.h"
#include "InputTriggers.h"
#include "EnhancedActionKeyMapping.generated.h"

class UInputAction;

/** One key feeding one action, with the triggers and modifiers of this pairing alone. */
USTRUCT(BlueprintType)
struct ENHANCEDINPUT_API FEnhancedActionKeyMapping
{
	GENERATED_BODY()

public:
	FEnhancedActionKeyMapping() = default;
	FEnhancedActionKeyMapping(const UInputAction* InAction, const FKey& InKey) : Action(InAction), Key(InKey) {}

	/** Evaluated on this key's value after the modifiers below, beside the action's own triggers. */
	UPROPERTY(EditAnywhere, Instanced, BlueprintReadWrite, Category = Input)
	TArray<TObjectPtr<UInputTrigger>> Triggers;

	/** Applied to the key's value, in order, before the action's modifiers. */
	UPROPERTY(EditAnywhere, Instanced, BlueprintReadWrite, Category = Input)
	TArray<TObjectPtr<UInputModifier>> Modifiers;

	/** A mapping without an action is kept but never evaluated. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Input)
	TObjectPtr<const UInputAction> Action = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Input)
	FKey Key;
};
