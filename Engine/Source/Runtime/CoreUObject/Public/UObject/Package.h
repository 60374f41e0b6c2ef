#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

/** A top-level object: "/Script/<Module>" for compiled-in types, "/Game/..." for content, "/Engine/Transient". */
class COREUOBJECT_API UPackage : public UObject
{
	DECLARE_CLASS(UPackage, UObject, COREUOBJECT_API)
};
