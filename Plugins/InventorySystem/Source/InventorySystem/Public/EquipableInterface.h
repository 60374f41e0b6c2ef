/*
 * Declares equipment events that C++ or Blueprint classes can implement. As native events they are
 * called through the generated Execute_ functions, because an object implementing the interface
 * only in Blueprint cannot be cast to IEquipableInterface.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "EquipableInterface.generated.h"

/** Items that hear of being equipped, selected and taken off. */
UINTERFACE(BlueprintType)
class INVENTORYSYSTEM_API UEquipableInterface : public UInterface
{
	GENERATED_BODY()
};

class INVENTORYSYSTEM_API IEquipableInterface
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Equipment")
	void Equip(UObject* Instigator);
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Equipment")
	void Select();
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Equipment")
	void TakeOff();
};
