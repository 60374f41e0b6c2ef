#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DamageType.generated.h"

/** What kind of damage was dealt; its class default object is passed around, never an instance. */
UCLASS(const, Blueprintable, BlueprintType)
class ENGINE_API UDamageType : public UObject
{
	GENERATED_BODY()

public:
	/** Damage from the world itself, such as falling out of it, rather than from an instigator. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = DamageType)
	bool bCausedByWorld = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = RigidBody)
	bool bScaleMomentumByMass = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = RigidBody)
	float DamageImpulse = 800.f;
};
