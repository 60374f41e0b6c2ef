/*
 * Handles struct values by passing the work on to the struct's fields, or to a native text table
 * when one was given. Text is a bracketed list of Name=Value pairs that leaves out fields equal to
 * their default, and an import touches just the fields the text names. Archives go through the
 * struct's tagged serialization, while reference visiting, the instanced-object query and the
 * fallback comparison walk the field list.
 */
#include "UObject/UnrealType.h"

#include "PropertyTextParsing.h"

IMPLEMENT_FIELD(FStructProperty)

namespace
{
	/** By string, so unknown field names in text never go into the name table. */
	const FProperty* FindFieldByName(const UScriptStruct* Struct, const FString& Name)
	{
		for (const FProperty* Field : TFieldRange<FProperty>(Struct))
		{
			if (Field->GetName().Equals(Name, ESearchCase::IgnoreCase))
			{
				return Field;
			}
		}
		return nullptr;
	}
}

FStructProperty::FStructProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, UScriptStruct* (*InStructGetter)(), const UE::CodeGen::FStructNativeText* InNativeText)
	: FProperty(InOwner, InName, InOffset, InFlags, InValueOps)
	, Struct(InStructGetter)
	, NativeText(InNativeText)
{
}

FString FStructProperty::GetCPPType() const
{
	const UScriptStruct* TheStruct = Struct.Get();
	return TheStruct ? TheStruct->GetPrefixCPP() + TheStruct->GetName() : FString();
}

void FStructProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	if (NativeText)
	{
		// The native form gets no default value, so it writes the value even when it equals the
		// default.
		NativeText->Export(ValueStr, PropertyValue, PortFlags);
		return;
	}
	ValueStr += TEXT("(");
	bool bFirst = true;
	for (const FProperty* Field : TFieldRange<FProperty>(Struct.Get()))
	{
		// With X at its default and Y at 2 the result is (Y=2); a struct equal to its default
		// gives (). Without a DefaultValue, all fields are written.
		if (DefaultValue && Field->Identical_InContainer(PropertyValue, DefaultValue))
		{
			continue;
		}
		if (!bFirst)
		{
			ValueStr += TEXT(",");
		}
		bFirst = false;
		ValueStr += Field->GetName();
		ValueStr += TEXT("=");
		// Fields are written in delimited form whatever the caller asked for, so a comma or
		// bracket inside a string value cannot be taken for the end of the field.
		Field->ExportText_InContainer(0, ValueStr, PropertyValue, DefaultValue, Parent, PortFlags | PPF_Delimited, ExportRootScope);
	}
	ValueStr += TEXT(")");
}

const TCHAR* FStructProperty::ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const
{
	if (NativeText)
	{
		return NativeText->Import(Buffer, PropertyValue, PortFlags);
	}
	const UScriptStruct* TheStruct = Struct.Get();
	if (!TheStruct)
	{
		return nullptr;
	}
	using namespace UE::PropertyText;
	// Fields are written as they are read, so when a later element fails, the earlier ones have
	// already changed.
	return ReadList(Buffer, [&](const TCHAR* Element) -> const TCHAR* {
		FString FieldName;
		Element = ReadIdentifier(Element, FieldName);
		if (!Element)
		{
			return nullptr;
		}
		Element = SkipWhitespace(Element);
		if (*Element != '=')
		{
			return nullptr;
		}
		Element = SkipWhitespace(Element + 1);
		const FProperty* Field = FindFieldByName(TheStruct, FieldName);
		// A name the struct does not have is stepped over, not refused: (Old=(1,2),X=3) still sets
		// X when Old is unknown.
		return Field ? Field->ImportText_Internal(Element, Field->ContainerPtrToValuePtr<void>(PropertyValue), OwnerObject, PortFlags | PPF_Delimited) : SkipValue(Element);
	});
}

void FStructProperty::SerializeItem(FArchive& Ar, void* Value, const void* Defaults) const
{
	if (NativeText)
	{
		NativeText->Serialize(Ar, Value);
		return;
	}
	UScriptStruct* TheStruct = Struct.Get();
	if (!TheStruct)
	{
		// Without the struct there is no way to write or read its tags, and going on would leave
		// the stream out of step.
		Ar.SetError();
		return;
	}
	// The defaults are a value of this same struct, so it is named for both. The cast only fits
	// the signature; saving treats the defaults as const.
	TheStruct->SerializeTaggedProperties(Ar, static_cast<uint8*>(Value), Defaults ? TheStruct : nullptr, static_cast<uint8*>(const_cast<void*>(Defaults)));
}

void FStructProperty::VisitObjectReferences(void* PropertyValue, TFunctionRef<void(UObject*& Reference, const FProperty* Referencer)> Visitor) const
{
	for (const FProperty* Field : TFieldRange<FProperty>(Struct.Get()))
	{
		Field->VisitObjectReferences(Field->ContainerPtrToValuePtr<void>(PropertyValue), Visitor);
	}
}

bool FStructProperty::ContainsInstancedObjectProperty() const
{
	// A struct can hold an array of itself; a struct already being asked about adds nothing new.
	static TArray<const UScriptStruct*> StructsInProgress;
	const UScriptStruct* TheStruct = Struct.Get();
	// For a struct S that holds an array of S, the inner question about S finds it on the list and
	// answers false, and the remaining fields of S decide the result.
	if (!TheStruct || StructsInProgress.Contains(TheStruct))
	{
		return false;
	}
	StructsInProgress.Push(TheStruct);
	bool bContains = false;
	for (const FProperty* Field : TFieldRange<FProperty>(TheStruct))
	{
		bContains = bContains || Field->ContainsInstancedObjectProperty();
	}
	// Push and Pop must stay paired: the list outlives the call, and a struct left on it would
	// answer false from then on.
	StructsInProgress.Pop();
	return bContains;
}

bool FStructProperty::IdenticalValues(const void* A, const void* B) const
{
	// A native equality function decides alone; the fields are compared only when there is none.
	if (GetValueOps().Equals)
	{
		return GetValueOps().Equals(A, B);
	}
	for (const FProperty* Field : TFieldRange<FProperty>(Struct.Get()))
	{
		if (!Field->Identical_InContainer(A, B))
		{
			return false;
		}
	}
	return true;
}
