#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "CollisionResponseTypes.generated.h"

/** Which kinds of collision a primitive takes part in. */
UENUM(BlueprintType)
namespace ECollisionEnabled
{
	enum Type : int
	{
		NoCollision,
		QueryOnly,
		PhysicsOnly,
		QueryAndPhysics,
	};
}

/** Whether overlap queries see a primitive with these settings. */
inline bool CollisionEnabledHasQuery(ECollisionEnabled::Type CollisionEnabled)
{
	return CollisionEnabled == ECollisionEnabled::QueryOnly || CollisionEnabled == ECollisionEnabled::QueryAndPhysics;
}

UENUM(BlueprintType)
enum ECollisionChannel : int
{
	ECC_WorldStatic UMETA(DisplayName = "WorldStatic"),
	ECC_WorldDynamic UMETA(DisplayName = "WorldDynamic"),
	ECC_Pawn UMETA(DisplayName = "Pawn"),
	ECC_Visibility UMETA(DisplayName = "Visibility"),
	ECC_Camera UMETA(DisplayName = "Camera"),
	ECC_PhysicsBody UMETA(DisplayName = "PhysicsBody"),
	ECC_Vehicle UMETA(DisplayName = "Vehicle"),
	ECC_Destructible UMETA(DisplayName = "Destructible"),
	ECC_GameTraceChannel1 UMETA(Hidden),
	ECC_GameTraceChannel2 UMETA(Hidden),
	ECC_GameTraceChannel3 UMETA(Hidden),
	ECC_GameTraceChannel4 UMETA(Hidden),
	ECC_MAX UMETA(Hidden),
};

/** Ordered: the weaker of two responses is what a pair gets. */
UENUM(BlueprintType)
enum ECollisionResponse : int
{
	ECR_Ignore UMETA(DisplayName = "Ignore"),
	ECR_Overlap UMETA(DisplayName = "Overlap"),
	ECR_Block UMETA(DisplayName = "Block"),
	ECR_MAX UMETA(Hidden),
};

/** A response per channel; a channel out of range answers Ignore and cannot be set. */
struct ENGINE_API FCollisionResponseContainer
{
	FCollisionResponseContainer() { SetAllChannels(ECR_Block); }

	void SetAllChannels(ECollisionResponse NewResponse);
	void SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse);
	ECollisionResponse GetResponse(ECollisionChannel Channel) const;

private:
	ECollisionResponse Responses[ECC_MAX];
};
