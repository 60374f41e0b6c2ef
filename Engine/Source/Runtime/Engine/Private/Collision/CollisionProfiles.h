#pragma once

#include "CoreMinimal.h"
#include "Engine/CollisionResponseTypes.h"

/** The settings a built-in collision profile stands for. */
struct FCollisionProfile
{
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::NoCollision;
	ECollisionChannel ObjectType = ECC_WorldStatic;
	FCollisionResponseContainer Responses;
};

/** Null for a name that is not a built-in profile. */
const FCollisionProfile* FindCollisionProfile(FName ProfileName);
