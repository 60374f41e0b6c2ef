#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "UsableInterface.generated.h"

/** Items the player can use; the content asks them for the name of the action. */
UINTERFACE(BlueprintType)
class INVENTORYSYSTEM_API UUsableInterface : public UInterface
{
	GENERATED_BODY()
};

class INVENTORYSYSTEM_API IUsableInterface
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Item")
	FText GetActionDisplayName();
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Item")
	void Use(UObject* Instigator);
};
