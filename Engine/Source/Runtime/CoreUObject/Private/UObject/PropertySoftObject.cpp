/*
 * Gives soft object and soft class properties their text, archive and in-memory object forms, all
 * built on one path string. Import checks that the text reads as a path before it hands back a
 * value, and serialization sends that same string through an archive. The property methods work on
 * a local FSoftObjectPath and reach the stored value through the Get and Set accessors, while the
 * struct text table applies the same three helpers to an FSoftObjectPath directly.
 */
#include "UObject/UnrealType.h"

#include "PropertyTextParsing.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPath.h"

IMPLEMENT_FIELD(FSoftObjectProperty)
IMPLEMENT_FIELD(FSoftClassProperty)

namespace
{
	void ExportSoftPath(FString& ValueStr, const FSoftObjectPath& Path, int32 PortFlags)
	{
		if (PortFlags & PPF_Delimited)
		{
			// Quotes let a surrounding list find the end of the path; a null path comes out as ""
			// rather than as nothing.
			UE::PropertyText::AppendQuoted(ValueStr, Path.ToString());
		}
		else
		{
			ValueStr += Path.ToString();
		}
	}

	/** Empty text and None are the null path; other text must be a path. */
	const TCHAR* ImportSoftPath(const TCHAR* Buffer, FSoftObjectPath& OutPath)
	{
		FString Text;
		Buffer = UE::PropertyText::ReadObjectPath(Buffer, Text);
		if (!Buffer)
		{
			return nullptr;
		}
		FSoftObjectPath Path(Text);
		// A null Path can mean either null text or text that is no path, so the text itself has to
		// tell the two apart: None gives the null path, while Game/A, without its leading slash,
		// fails.
		if (Path.IsNull() && !Text.IsEmpty() && Text != TEXT("None"))
		{
			return nullptr;
		}
		OutPath = Path;
		return Buffer;
	}

	/** Saved as the undelimited text form, so a load accepts exactly what an import accepts. */
	void SerializeSoftPath(FArchive& Ar, FSoftObjectPath& Path)
	{
		FString Text = Ar.IsLoading() ? FString() : Path.ToString();
		Ar << Text;
		if (Ar.IsLoading() && !Ar.IsError())
		{
			const TCHAR* End = ImportSoftPath(*Text, Path);
			// Import stops after one path, so "/Game/A.A x" has to fail here for what is left
			// over. Path has already been changed by then, which is why SerializeItem looks at the
			// archive's error state before it stores anything.
			if (!End || !UE::PropertyText::IsRestEmpty(End))
			{
				Ar.SetError();
			}
		}
	}
}

namespace UE::CodeGen
{
	const FStructNativeText& GetSoftObjectPathText()
	{
		static const FStructNativeText Text{
			[](FString& ValueStr, const void* Value, int32 PortFlags) { ExportSoftPath(ValueStr, *static_cast<const FSoftObjectPath*>(Value), PortFlags); },
			[](const TCHAR* Buffer, void* Value, int32 /*PortFlags*/) { return ImportSoftPath(Buffer, *static_cast<FSoftObjectPath*>(Value)); },
			[](FArchive& Ar, void* Value) { SerializeSoftPath(Ar, *static_cast<FSoftObjectPath*>(Value)); }};
		return Text;
	}
}

FSoftObjectProperty::FSoftObjectProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, std::string_view InClassCppName, UE::CodeGen::FSoftPathAccessors InAccessors)
	: FObjectPropertyBase(InOwner, InName, InOffset, InFlags, InValueOps, InClassCppName)
	, Accessors(InAccessors)
{
}

// Tagged data stores this string and compares it on load, so changing its form makes values saved
// earlier be skipped.
FString FSoftObjectProperty::GetCPPType() const
{
	return TEXT("TSoftObjectPtr<") + PropertyClass.GetCppName() + TEXT(">");
}

UObject* FSoftObjectProperty::GetObjectPropertyValue(const void* PropertyValueAddress) const
{
	// Finds the object only if it is already in memory; nothing is loaded here.
	return GetPath(PropertyValueAddress).ResolveObject();
}

void FSoftObjectProperty::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const
{
	// Null clears the path. An object that AcceptsObject turns down leaves the stored path as it
	// was.
	if (!Value || AcceptsObject(Value))
	{
		SetPath(PropertyValueAddress, FSoftObjectPath(Value));
	}
}

FSoftObjectPath FSoftObjectProperty::GetPath(const void* PropertyValueAddress) const
{
	return Accessors.Get(PropertyValueAddress);
}

void FSoftObjectProperty::SetPath(void* PropertyValueAddress, const FSoftObjectPath& Path) const
{
	Accessors.Set(PropertyValueAddress, Path);
}

void FSoftObjectProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* /*DefaultValue*/, UObject* /*Parent*/, int32 PortFlags, UObject* /*ExportRootScope*/) const
{
	ExportSoftPath(ValueStr, GetPath(PropertyValue), PortFlags);
}

const TCHAR* FSoftObjectProperty::ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* /*OwnerObject*/, int32 /*PortFlags*/) const
{
	// Parsing into a local keeps the stored value unchanged when the text is malformed.
	FSoftObjectPath Path;
	Buffer = ImportSoftPath(Buffer, Path);
	if (Buffer)
	{
		SetPath(PropertyValue, Path);
	}
	return Buffer;
}

void FSoftObjectProperty::SerializeItem(FArchive& Ar, void* Value, const void* /*Defaults*/) const
{
	FSoftObjectPath Path = GetPath(Value);
	SerializeSoftPath(Ar, Path);
	if (Ar.IsLoading() && !Ar.IsError())
	{
		SetPath(Value, Path);
	}
}

// The base is told "UClass" because the value refers to a class object; the metaclass is kept
// apart and supplies the name inside TSoftClassPtr<>.
FSoftClassProperty::FSoftClassProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, std::string_view InMetaClassCppName, UE::CodeGen::FSoftPathAccessors InAccessors)
	: FSoftObjectProperty(InOwner, InName, InOffset, InFlags, InValueOps, "UClass", InAccessors)
	, MetaClass(InMetaClassCppName)
{
}

FString FSoftClassProperty::GetCPPType() const
{
	return TEXT("TSoftClassPtr<") + MetaClass.GetCppName() + TEXT(">");
}
