#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "EnhancedActionKeyMapping.h"
#include "InputMappingContext.generated.h"

class UInputAction;

/** A set of key-to-action mappings a player turns on and off as a whole, e.g. "on foot" or "in a menu". */
UCLASS(BlueprintType)
class ENHANCEDINPUT_API UInputMappingContext : public UDataAsset
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Mappings)
	TArray<FEnhancedActionKeyMapping> Mappings;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Description)
	FText ContextDescription;

	const TArray<FEnhancedActionKeyMapping>& GetMappings() const { return Mappings; }

	/**
	 * Adds a mapping and returns it for its triggers and modifiers to be filled in; the reference lasts until the
	 * mappings change again. A player picks the change up the next time it adds or removes a context.
	 */
	FEnhancedActionKeyMapping& MapKey(const UInputAction* Action, FKey ToKey);
	/** Removes the first mapping of Key to Action, if there is one. */
	void UnmapKey(const UInputAction* Action, FKey Key);
};
