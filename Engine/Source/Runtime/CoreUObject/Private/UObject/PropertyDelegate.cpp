/*
 * Gives delegates their type name, text form, serialization and reference visits. A single
 * delegate is stored as a bound object plus a function name, and is bound again only if the object
 * is found and has that function. Multicast delegates take part in instancing, but their bindings
 * are neither written as text nor serialized. AsScriptDelegate turns the address of a value into
 * the FScriptDelegate that the text and serialization code works on.
 */
#include "UObject/UnrealType.h"

#include "PropertyObjectReferences.h"
#include "PropertyTextParsing.h"
#include "UObject/Function.h"
#include "UObject/Object.h"
#include "UObject/ScriptDelegates.h"

IMPLEMENT_FIELD(FDelegateProperty)
IMPLEMENT_FIELD(FMulticastDelegateProperty)
IMPLEMENT_FIELD(FMulticastInlineDelegateProperty)

namespace
{
	/** "OnAttackStarted__DelegateSignature" -> "FOnAttackStarted". */
	FString GetDelegateTypeName(const UFunction* Signature)
	{
		// A null signature gives just "F".
		FString Name = Signature ? Signature->GetName() : FString();
		const FString Suffix(TEXT("__DelegateSignature"));
		if (Name.EndsWith(Suffix, ESearchCase::CaseSensitive))
		{
			Name.LeftChopInline(Suffix.Len());
		}
		return TEXT("F") + Name;
	}
}

FDelegateProperty::FDelegateProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, UFunction* (*InSignatureGetter)(), FScriptDelegate* (*InAsScriptDelegate)(void* Value))
	: FProperty(InOwner, InName, InOffset, InFlags, InValueOps)
	, SignatureFunction(InSignatureGetter)
	, AsScriptDelegate(InAsScriptDelegate)
{
}

FString FDelegateProperty::GetCPPType() const
{
	return GetDelegateTypeName(SignatureFunction.Get());
}

UObject* FDelegateProperty::FindBoundObject(const FString& Path, FName FunctionName) const
{
	UObject* Object = StaticLoadObject(UObject::StaticClass(), nullptr, *Path);
	// An object without the function counts as not found, so callers never bind a name it cannot
	// call.
	return Object && Object->FindFunction(FunctionName) ? Object : nullptr;
}

void FDelegateProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* /*DefaultValue*/, UObject* /*Parent*/, int32 /*PortFlags*/, UObject* /*ExportRootScope*/) const
{
	const FScriptDelegate& Delegate = *AsScriptDelegate(const_cast<void*>(PropertyValue));
	// An unbound delegate is written as "None", which import reads back as a request to unbind.
	const UObject* Object = Delegate.IsBound() ? Delegate.GetUObject() : nullptr;
	ValueStr += Object ? Object->GetPathName() + TEXT(".") + Delegate.GetFunctionName().ToString() : FString(TEXT("None"));
}

const TCHAR* FDelegateProperty::ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* /*OwnerObject*/, int32 /*PortFlags*/) const
{
	FString Text;
	Buffer = UE::PropertyText::ReadObjectPath(Buffer, Text);
	if (!Buffer)
	{
		return nullptr;
	}
	FScriptDelegate& Delegate = *AsScriptDelegate(PropertyValue);
	if (Text == TEXT("None"))
	{
		// Clearing the binding is a successful read, unlike the failures below, which return null
		// and leave the delegate alone.
		Delegate.Unbind();
		return Buffer;
	}
	// The function name follows the last '.', the object's path comes before it.
	int32 Dot = INDEX_NONE;
	// "/Game/Map.Door.OnOpen" splits into the object "/Game/Map.Door" and the function "OnOpen".
	// Splitting at the first dot would cut the object path.
	if (!Text.FindLastChar('.', Dot))
	{
		return nullptr;
	}
	const FName FunctionName(Text.RightChop(Dot + 1));
	UObject* Object = FunctionName.IsNone() ? nullptr : FindBoundObject(Text.Left(Dot), FunctionName);
	if (!Object)
	{
		// Text naming a missing object or function is an error here, whereas loading from an
		// archive quietly unbinds.
		return nullptr;
	}
	Delegate.BindUFunction(Object, FunctionName);
	return Buffer;
}

void FDelegateProperty::SerializeItem(FArchive& Ar, void* Value, const void* /*Defaults*/) const
{
	FScriptDelegate& Delegate = *AsScriptDelegate(Value);
	// When loading, the old binding is ignored; when saving, an unbound delegate goes out as a
	// null object and NAME_None.
	UObject* Object = Ar.IsLoading() || !Delegate.IsBound() ? nullptr : Delegate.GetUObject();
	FName FunctionName = Object ? Delegate.GetFunctionName() : NAME_None;
	UE::PropertyText::SerializeObjectReference(Ar, Object, [](const FString& Path) { return StaticLoadObject(UObject::StaticClass(), nullptr, *Path); });
	// The name is serialized even for a null object, so bound and unbound delegates have the same
	// layout and a reader stays in step.
	Ar << FunctionName;
	// Saving ends here. After a read error the delegate keeps its earlier binding, because the
	// values just read cannot be relied on.
	if (!Ar.IsLoading() || Ar.IsError())
	{
		return;
	}
	if (Object && !FunctionName.IsNone() && Object->FindFunction(FunctionName))
	{
		Delegate.BindUFunction(Object, FunctionName);
	}
	else
	{
		// The object or its function may be gone since the save; the load then continues with an
		// unbound delegate.
		Delegate.Unbind();
	}
}

FMulticastDelegateProperty::FMulticastDelegateProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, UFunction* (*InSignatureGetter)())
	: FProperty(InOwner, InName, InOffset, InFlags, InValueOps)
	, SignatureFunction(InSignatureGetter)
{
}

FString FMulticastDelegateProperty::GetCPPType() const
{
	return GetDelegateTypeName(SignatureFunction.Get());
}

void FMulticastInlineDelegateProperty::ExportTextItem_Direct(FString& ValueStr, const void* /*PropertyValue*/, const void* /*DefaultValue*/, UObject* /*Parent*/, int32 /*PortFlags*/, UObject* /*ExportRootScope*/) const
{
	// Written as an empty list whatever is bound, which is also the only form import accepts.
	ValueStr += TEXT("()");
}

const TCHAR* FMulticastInlineDelegateProperty::ImportText_Internal(const TCHAR* Buffer, void* /*PropertyValue*/, UObject* /*OwnerObject*/, int32 /*PortFlags*/) const
{
	// The callback refuses any element, so a list that contains a binding fails to read.
	return UE::PropertyText::ReadList(Buffer, [](const TCHAR*) -> const TCHAR* { return nullptr; });
}

// Writes and reads nothing, so bindings have to be made again after loading. Adding data here
// would change the layout of whatever contains the property.
void FMulticastInlineDelegateProperty::SerializeItem(FArchive& /*Ar*/, void* /*Value*/, const void* /*Defaults*/) const
{
}

// Instancing redirects bindings to the archetype's objects (a constructor's AddDynamic on the template) to the
// new object's, as it does for object references.
void FDelegateProperty::VisitObjectReferences(void* PropertyValue, TFunctionRef<void(UObject*& Reference, const FProperty* Referencer)> Visitor) const
{
	static_cast<FScriptDelegate*>(PropertyValue)->VisitBoundObject([&](UObject*& Object) { Visitor(Object, this); });
}

// Each bound object is passed with this property as the referencer, whose flags the instancing
// graph checks when it decides whether to instance the object.
void FMulticastInlineDelegateProperty::VisitObjectReferences(void* PropertyValue, TFunctionRef<void(UObject*& Reference, const FProperty* Referencer)> Visitor) const
{
	static_cast<FMulticastScriptDelegate*>(PropertyValue)->VisitBoundObjects([&](UObject*& Object) { Visitor(Object, this); });
}
