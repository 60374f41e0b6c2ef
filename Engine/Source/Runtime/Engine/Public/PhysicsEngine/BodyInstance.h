#pragma once

#include "CoreMinimal.h"
#include "Engine/CollisionResponseTypes.h"
#include "BodyInstance.generated.h"

/**
 * A primitive's collision settings. Kept as one struct so that a component made from a template (a content class's
 * component) copies them whole with the template's other properties.
 */
USTRUCT()
struct ENGINE_API FBodyInstance
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = Custom)
	TEnumAsByte<ECollisionChannel> ObjectType = ECC_WorldStatic;

	UPROPERTY(EditAnywhere, Category = Physics)
	bool bSimulatePhysics = false;

	/** The profile last applied, or only recorded when it is no profile. */
	UPROPERTY(EditAnywhere, Category = Custom)
	FName CollisionProfileName;

	// Copied with the struct; neither type is reflected.
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
	FCollisionResponseContainer CollisionResponses;

	bool operator==(const FBodyInstance& Other) const
	{
		return ObjectType == Other.ObjectType && bSimulatePhysics == Other.bSimulatePhysics && CollisionProfileName == Other.CollisionProfileName
			&& CollisionEnabled == Other.CollisionEnabled && CollisionResponses == Other.CollisionResponses;
	}
};
