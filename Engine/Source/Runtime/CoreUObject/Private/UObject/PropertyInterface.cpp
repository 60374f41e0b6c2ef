/*
 * Handles properties that refer to an object through an interface. Values are read and written
 * through Accessors, while text and archive forms use the shared object path helpers with
 * FindImplementingObject as the resolver. A resolved object must implement InterfaceClass before
 * it is stored.
 */
#include "UObject/UnrealType.h"

#include "PropertyObjectReferences.h"
#include "UObject/Object.h"

IMPLEMENT_FIELD(FInterfaceProperty)

FInterfaceProperty::FInterfaceProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, std::string_view InInterfaceCppName, UE::CodeGen::FObjectValueAccessors InAccessors)
	: FProperty(InOwner, InName, InOffset, InFlags, InValueOps)
	, InterfaceClass(InInterfaceCppName)
	, Accessors(InAccessors)
{
}

FString FInterfaceProperty::GetCPPType() const
{
	return TEXT("TScriptInterface<") + InterfaceClass.GetCppName() + TEXT(">");
}

// Loads by path as a plain UObject, since implementers need share no closer base class, then tests
// for the interface. An interface class that cannot be found makes the path unresolved, as does an
// object that does not implement it.
UObject* FInterfaceProperty::FindImplementingObject(const FString& Path) const
{
	UClass* Interface = InterfaceClass.Get();
	UObject* Object = Interface ? StaticLoadObject(UObject::StaticClass(), nullptr, *Path) : nullptr;
	return Object && Object->GetClass()->ImplementsInterface(Interface) ? Object : nullptr;
}

void FInterfaceProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* /*DefaultValue*/, UObject* /*Parent*/, int32 /*PortFlags*/, UObject* /*ExportRootScope*/) const
{
	UE::PropertyText::ExportObjectReference(ValueStr, Accessors.Get(PropertyValue));
}

const TCHAR* FInterfaceProperty::ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* /*OwnerObject*/, int32 /*PortFlags*/) const
{
	UObject* Object = nullptr;
	Buffer = UE::PropertyText::ImportObjectReference(Buffer, Object, [this](const FString& Path) { return FindImplementingObject(Path); });
	// Object may be null here after a successful read of None, so success is judged by Buffer and
	// the null is stored.
	if (Buffer)
	{
		Accessors.Set(PropertyValue, Object);
	}
	return Buffer;
}

void FInterfaceProperty::SerializeItem(FArchive& Ar, void* Value, const void* /*Defaults*/) const
{
	UObject* Object = Ar.IsLoading() ? nullptr : Accessors.Get(Value);
	UE::PropertyText::SerializeObjectReference(Ar, Object, [this](const FString& Path) { return FindImplementingObject(Path); });
	// After an archive error the old reference is kept; an unresolved path in a healthy archive
	// stores null.
	if (Ar.IsLoading() && !Ar.IsError())
	{
		Accessors.Set(Value, Object);
	}
}

void FInterfaceProperty::VisitObjectReferences(void* PropertyValue, TFunctionRef<void(UObject*& Reference, const FProperty* Referencer)> Visitor) const
{
	UObject* Reference = Accessors.Get(PropertyValue);
	// The visitor works on a local copy, so a change has to be written back. Null is accepted as a
	// redirect, but a new object must implement the interface; otherwise the stored reference
	// stays.
	UObject* const Before = Reference;
	Visitor(Reference, this);
	const UClass* Interface = InterfaceClass.Get();
	if (Reference != Before && (!Reference || (Interface && Reference->GetClass()->ImplementsInterface(Interface))))
	{
		Accessors.Set(PropertyValue, Reference);
	}
}
