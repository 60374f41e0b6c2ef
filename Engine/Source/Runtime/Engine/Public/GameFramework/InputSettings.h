#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPtr.h"
#include "InputSettings.generated.h"

class UInputComponent;
class UPlayerInput;

/** [/Script/Engine.InputSettings] of the Input config: the classes player input is made of. */
UCLASS(config = Input, defaultconfig)
class ENGINE_API UInputSettings : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(config, EditAnywhere, NoClear, Category = DefaultClasses)
	TSoftClassPtr<UPlayerInput> DefaultPlayerInputClass;

	UPROPERTY(config, EditAnywhere, NoClear, Category = DefaultClasses)
	TSoftClassPtr<UInputComponent> DefaultInputComponentClass;

	/** The configured class, or UPlayerInput when it is unset, missing or of another kind. */
	static UClass* GetDefaultPlayerInputClass();
	/** The configured class, or UInputComponent when it is unset, missing or of another kind. */
	static UClass* GetDefaultInputComponentClass();
};
