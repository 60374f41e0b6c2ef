/*
 * Reads and writes a weak object reference through accessors given at construction, turns down
 * objects that the property does not accept, and lets a visitor replace the reference.
 */
#include "UObject/UnrealType.h"

#include "UObject/Object.h"

IMPLEMENT_FIELD(FWeakObjectProperty)

FWeakObjectProperty::FWeakObjectProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, std::string_view InClassCppName, UE::CodeGen::FObjectValueAccessors InAccessors)
	: FObjectPropertyBase(InOwner, InName, InOffset, InFlags, InValueOps, InClassCppName)
	, Accessors(InAccessors)
{
}

FString FWeakObjectProperty::GetCPPType() const
{
	return TEXT("TWeakObjectPtr<") + PropertyClass.GetCppName() + TEXT(">");
}

void FWeakObjectProperty::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const
{
	if (!Value || AcceptsObject(Value))
	{
		Accessors.Set(PropertyValueAddress, Value);
	}
}

void FWeakObjectProperty::VisitObjectReferences(void* PropertyValue, TFunctionRef<void(UObject*& Reference, const FProperty* Referencer)> Visitor) const
{
	UObject* Reference = Accessors.Get(PropertyValue);
	UObject* const Before = Reference;
	Visitor(Reference, this);
	// The value is written back only if the visitor changed it. Going through
	// SetObjectPropertyValue means that a replacement of the wrong class is dropped and the old
	// reference stays.
	if (Reference != Before)
	{
		SetObjectPropertyValue(PropertyValue, Reference);
	}
}
