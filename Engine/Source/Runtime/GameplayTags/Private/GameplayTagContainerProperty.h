#pragma once

#include "CoreMinimal.h"
#include "UObject/UnrealType.h"

/**
 * The property of every FGameplayTagContainer member. Reflection writes the explicit tags only, so after a text
 * import or a load the container repairs itself; its text form leaves the derived ParentTags out.
 */
class FGameplayTagContainerProperty final : public FStructProperty
{
public:
	using FStructProperty::FStructProperty;

	virtual void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const override;
	virtual void SerializeItem(FArchive& Ar, void* Value, const void* Defaults = nullptr) const override;
};
