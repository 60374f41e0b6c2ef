#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "WeaponSlot.generated.h"

class AWeapon;

/** A weapon slot of a combat component. */
USTRUCT(BlueprintType)
struct COMBATSYSTEM_API FWeaponSlot
{
	GENERATED_BODY()

public:
	/** The mesh socket the content attaches the weapon to. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Weapon")
	FName MeshSlotName;

	/** Requested through SpawnWeapon when the component begins play. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Weapon")
	TSubclassOf<AWeapon> DefaultWeapon;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Weapon")
	AWeapon* Weapon = nullptr;
};
