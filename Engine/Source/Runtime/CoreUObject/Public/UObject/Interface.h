#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

/** The base of the U-class half of every UINTERFACE; the I-class half is what implementers derive from. */
class COREUOBJECT_API UInterface : public UObject
{
	DECLARE_CLASS(UInterface, UObject, COREUOBJECT_API)
};
