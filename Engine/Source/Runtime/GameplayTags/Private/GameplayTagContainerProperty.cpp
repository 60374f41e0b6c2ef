/*
 * Connects tag containers to reflection's text and archive paths. The base struct property does
 * the reading and writing, and the container then rebuilds its derived data from the explicit
 * tags.
 */
#include "GameplayTagContainerProperty.h"
#include "GameplayTagContainer.h"

void FGameplayTagContainerProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* /*DefaultValue*/, UObject* /*Parent*/, int32 /*PortFlags*/, UObject* /*ExportRootScope*/) const
{
	ValueStr += static_cast<const FGameplayTagContainer*>(PropertyValue)->ToString();
}

const TCHAR* FGameplayTagContainerProperty::ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const
{
	// The base result is returned as it is, so the caller still learns of a failure although the
	// container has been repaired.
	const TCHAR* Result = FStructProperty::ImportText_Internal(Buffer, PropertyValue, OwnerObject, PortFlags);
	// A refused text may still have written some tags.
	static_cast<FGameplayTagContainer*>(PropertyValue)->RepairAfterReflectedWrite();
	return Result;
}

void FGameplayTagContainerProperty::SerializeItem(FArchive& Ar, void* Value, const void* Defaults) const
{
	FStructProperty::SerializeItem(Ar, Value, Defaults);
	// Saving leaves the value untouched; only loading overwrites the tags and makes the parents
	// and masks stale.
	if (Ar.IsLoading())
	{
		static_cast<FGameplayTagContainer*>(Value)->RepairAfterReflectedWrite();
	}
}

FProperty* UE::CodeGen::TPropertyFactory<FGameplayTagContainer>::Create(FFieldVariant Owner, FName Name, int32 Offset, EPropertyFlags Flags)
{
	return new FGameplayTagContainerProperty(Owner, Name, Offset, Flags, GetValueOps<FGameplayTagContainer>(), &FGameplayTagContainer::StaticStruct);
}
