/*
 * Handles properties that hold object and class references, and provides the path helpers shared
 * with interface properties. A reference leaves memory as its object's path name and comes back
 * through a resolver callback supplied by the property. FObjectPropertyBase does the text and
 * archive work through GetObjectPropertyValue and SetObjectPropertyValue, so a derived type
 * supplies just the storage access. Native classes are looked up by C++ name.
 */
#include "UObject/UnrealType.h"

#include "PropertyObjectReferences.h"
#include "PropertyTextParsing.h"
#include "UObject/Object.h"
#include "UObject/UObjectIterator.h"

IMPLEMENT_FIELD(FObjectPropertyBase)
IMPLEMENT_FIELD(FObjectProperty)
IMPLEMENT_FIELD(FClassProperty)

namespace UE::PropertyText
{
	void ExportObjectReference(FString& ValueStr, const UObject* Object)
	{
		ValueStr += Object ? Object->GetPathName() : FString(TEXT("None"));
	}

	const TCHAR* ImportObjectReference(const TCHAR* Buffer, UObject*& OutObject, FResolveObjectPath Resolve)
	{
		FString Path;
		Buffer = ReadObjectPath(Buffer, Path);
		if (!Buffer || Path.IsEmpty())
		{
			return nullptr;
		}
		// None is a successful null, so it skips the resolver; a null from Resolve for another
		// path is a failure and leaves OutObject alone.
		UObject* Object = Path == TEXT("None") ? nullptr : Resolve(Path);
		if (!Object && Path != TEXT("None"))
		{
			return nullptr;
		}
		OutObject = Object;
		return Buffer;
	}

	void SerializeObjectReference(FArchive& Ar, UObject*& Object, FResolveObjectPath Resolve)
	{
		// A null reference is saved as an empty path, not as the None used in text.
		FString Path = !Ar.IsLoading() && Object ? Object->GetPathName() : FString();
		Ar << Path;
		if (Ar.IsLoading())
		{
			// An empty path or a failed read gives null without calling the resolver. Callers test
			// the archive error themselves before storing the result.
			Object = Ar.IsError() || Path.IsEmpty() ? nullptr : Resolve(Path);
		}
	}
}

namespace UE::CodeGen
{
	// Scans the loaded classes for one matching both name and prefix: "AActor" splits into 'A' and
	// "Actor", and the class called Actor must report the prefix A. Returns null when nothing
	// matches.
	UClass* FindNativeClassByCppName(std::string_view CppName)
	{
		// A usable name needs a prefix and at least one more character, which also makes reading
		// CppName[0] valid.
		if (CppName.size() < 2)
		{
			return nullptr;
		}
		// The C++ name is the class name behind its prefix; an I-class names its interface's U-class.
		const TCHAR Prefix = TCHAR(CppName[0]);
		const FString Name(std::string(CppName.substr(1)).c_str());
		for (TObjectIterator<UClass> It; It; ++It)
		{
			UClass* Class = *It;
			// Blueprint classes are skipped because one may carry the same short name as a native
			// class.
			if (Class->HasAnyClassFlags(CLASS_CompiledFromBlueprint) || !Class->GetName().Equals(Name, ESearchCase::CaseSensitive))
			{
				continue;
			}
			if (Prefix == 'I' ? Class->HasAnyClassFlags(CLASS_Interface) : Class->GetPrefixCPP() == FString::Chr(Prefix))
			{
				return Class;
			}
		}
		return nullptr;
	}
}

FObjectPropertyBase::FObjectPropertyBase(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, std::string_view InClassCppName)
	: FProperty(InOwner, InName, InOffset, InFlags, InValueOps)
	, PropertyClass(InClassCppName)
{
}

// Object must not be null; callers test that first. If the class cannot be found, the answer is no
// for every object.
bool FObjectPropertyBase::AcceptsObject(const UObject* Object) const
{
	const UClass* Class = PropertyClass.Get();
	return Class && Object->IsA(Class);
}

UObject* FObjectPropertyBase::FindReferencedObject(const FString& Path) const
{
	UClass* Class = PropertyClass.Get();
	UObject* Object = Class ? StaticLoadObject(Class, nullptr, *Path) : nullptr;
	// The loaded object must also pass AcceptsObject, so a path to an object of the wrong type
	// counts as unresolved.
	return Object && AcceptsObject(Object) ? Object : nullptr;
}

// Object is the class being tested, not an instance of it. Null, an object that is not a class, or
// a null Base gives false; a class counts as derived from itself.
bool FObjectPropertyBase::IsClassDerivedFrom(const UObject* Object, const UClass* Base)
{
	const UClass* Class = Object && Object->IsA(UClass::StaticClass()) ? static_cast<const UClass*>(Object) : nullptr;
	return Class && Base && Class->IsChildOf(Base);
}

void FObjectPropertyBase::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* /*DefaultValue*/, UObject* /*Parent*/, int32 /*PortFlags*/, UObject* /*ExportRootScope*/) const
{
	UE::PropertyText::ExportObjectReference(ValueStr, GetObjectPropertyValue(PropertyValue));
}

const TCHAR* FObjectPropertyBase::ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* /*OwnerObject*/, int32 /*PortFlags*/) const
{
	UObject* Object = nullptr;
	Buffer = UE::PropertyText::ImportObjectReference(Buffer, Object, [this](const FString& Path) { return FindReferencedObject(Path); });
	if (Buffer)
	{
		SetObjectPropertyValue(PropertyValue, Object);
	}
	return Buffer;
}

void FObjectPropertyBase::SerializeItem(FArchive& Ar, void* Value, const void* /*Defaults*/) const
{
	// The old reference plays no part in loading, so it starts as null. An unresolved path clears
	// the property, while an archive error leaves it unchanged.
	UObject* Object = Ar.IsLoading() ? nullptr : GetObjectPropertyValue(Value);
	UE::PropertyText::SerializeObjectReference(Ar, Object, [this](const FString& Path) { return FindReferencedObject(Path); });
	if (Ar.IsLoading() && !Ar.IsError())
	{
		SetObjectPropertyValue(Value, Object);
	}
}

// Raw pointers and TObjectPtr share the UObject* value operations, and the accessors below read
// the memory as a UObject*. bObjectPtr affects the type name from GetCPPType.
FObjectProperty::FObjectProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, std::string_view InClassCppName, bool bInObjectPtr)
	: FObjectPropertyBase(InOwner, InName, InOffset, InFlags, UE::CodeGen::GetValueOps<UObject*>(), InClassCppName)
	, bObjectPtr(bInObjectPtr)
{
}

FString FObjectProperty::GetCPPType() const
{
	const FString ClassName = PropertyClass.GetCppName();
	return bObjectPtr ? TEXT("TObjectPtr<") + ClassName + TEXT(">") : ClassName + TEXT("*");
}

UObject* FObjectProperty::GetObjectPropertyValue(const void* PropertyValueAddress) const
{
	return *static_cast<UObject* const*>(PropertyValueAddress);
}

void FObjectProperty::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const
{
	// Null is tested first because AcceptsObject dereferences its argument. An object of the wrong
	// class is ignored silently, so callers cannot assume the value changed.
	if (!Value || AcceptsObject(Value))
	{
		*static_cast<UObject**>(PropertyValueAddress) = Value;
	}
}

void FObjectProperty::VisitObjectReferences(void* PropertyValue, TFunctionRef<void(UObject*& Reference, const FProperty* Referencer)> Visitor) const
{
	// The visitor receives the stored pointer itself, so a redirect takes effect at once and needs
	// no write-back.
	Visitor(*static_cast<UObject**>(PropertyValue), this);
}

// The stored object is itself a class, so the base is given UClass as its object type, and
// MetaClass separately names the class used for TSubclassOf.
FClassProperty::FClassProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, std::string_view InMetaClassCppName, bool bInObjectPtr)
	: FObjectProperty(InOwner, InName, InOffset, InFlags, "UClass", bInObjectPtr)
	, MetaClass(InMetaClassCppName)
{
}

FString FClassProperty::GetCPPType() const
{
	// The wrapper flag picks the spelling: with metaclass AActor it gives "TSubclassOf<AActor>",
	// without it "UClass*" or "TObjectPtr<UClass>".
	if (HasAnyPropertyFlags(CPF_UObjectWrapper))
	{
		return TEXT("TSubclassOf<") + MetaClass.GetCppName() + TEXT(">");
	}
	return FObjectProperty::GetCPPType();
}

