#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "PickupItem.generated.h"

/** What a character does with what it picked up. */
UENUM(BlueprintType)
enum class EPickupItemType : uint8
{
	None = 0,
	Throw = 1,
	Use = 2,
};

UINTERFACE(MinimalAPI, Abstract, Blueprintable)
class UPickupItem : public UInterface
{
	GENERATED_BODY()
};

/** Implemented by whatever a character can pick up and carry. */
class TALVENOR_API IPickupItem
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, BlueprintPure)
	EPickupItemType GetType() const;
};
