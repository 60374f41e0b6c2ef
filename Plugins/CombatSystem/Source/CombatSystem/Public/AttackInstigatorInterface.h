#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "UObject/Interface.h"
#include "AttackInstigatorInterface.generated.h"

class AActor;
class UAttackBase;

UINTERFACE(Abstract, MinimalAPI)
class UAttackInstigatorInterface : public UInterface
{
	GENERATED_BODY()
};

/** Whatever owns attacks; an attack reports its hits to an owner that implements this natively. */
class COMBATSYSTEM_API IAttackInstigatorInterface
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Combat")
	void OnAttackHit(UAttackBase* Attack, AActor* Target, FHitResult HitResult);
};
