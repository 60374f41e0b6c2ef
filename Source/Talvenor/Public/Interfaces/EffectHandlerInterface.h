/*
 * Lets a Blueprint class answer a push given as a direction and a force; C++ callers reach the
 * event through the generated Execute_HandlePush.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "EffectHandlerInterface.generated.h"

UINTERFACE(MinimalAPI, Abstract, Blueprintable)
class UEffectHandlerInterface : public UInterface
{
	GENERATED_BODY()
};

/** Implemented by whatever reacts to a push effect. */
class TALVENOR_API IEffectHandlerInterface
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable)
	void HandlePush(FVector Direction = FVector::ZeroVector, float Force = 0.f);
};
