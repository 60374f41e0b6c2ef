#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "EnhancedInputSubsystemInterface.generated.h"

class UEnhancedPlayerInput;
class UInputMappingContext;

/** How a change to the applied mapping contexts is carried out. */
USTRUCT(BlueprintType)
struct ENHANCEDINPUT_API FModifyContextOptions
{
	GENERATED_BODY()

public:
	/** Keys down at the time of the change do nothing through the new mappings until they are let go. */
	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = Options)
	bool bIgnoreAllPressedKeysUntilRelease = true;

	/** Changes always take effect at once here; the flag is kept for code that sets it. */
	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = Options)
	bool bForceImmediately = false;
};

UINTERFACE(MinimalAPI, meta = (CannotImplementInterfaceInBlueprint))
class UEnhancedInputSubsystemInterface : public UInterface
{
	GENERATED_BODY()
};

/**
 * Applies mapping contexts to a player's input. Every change rebuilds the player's mappings at once; without a player
 * input, the calls do nothing.
 */
class ENHANCEDINPUT_API IEnhancedInputSubsystemInterface
{
	GENERATED_BODY()

public:
	virtual UEnhancedPlayerInput* GetPlayerInput() const = 0;

	/** A null context is skipped; adding an applied context again only changes its priority. */
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = Input)
	virtual void AddMappingContext(const UInputMappingContext* MappingContext, int32 Priority, const FModifyContextOptions& Options = FModifyContextOptions());

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = Input)
	virtual void RemoveMappingContext(const UInputMappingContext* MappingContext, const FModifyContextOptions& Options = FModifyContextOptions());

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = Input)
	virtual void ClearAllMappings();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = Input)
	virtual bool HasMappingContext(const UInputMappingContext* MappingContext) const;
};
