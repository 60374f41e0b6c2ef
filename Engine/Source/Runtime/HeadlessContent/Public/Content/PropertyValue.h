#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

/**
 * A reflected property reached by name, as a content class's graph reads and edits it (protected members too).
 * T must be the property's C++ type: a missing property or one of another size is a checked error.
 */
template<class T>
T& PropertyValue(UObject* Object, const TCHAR* Name)
{
	const FProperty* const Property = Object ? FindFProperty<FProperty>(Object->GetClass(), Name) : nullptr;
	check(Property && Property->GetSize() == int32(sizeof(T)));
	return *Property->ContainerPtrToValuePtr<T>(Object);
}
