/*
 * Reads, writes and serializes a bool. Export writes "True" or "False", both of which import
 * accepts along with a few other spellings.
 */
#include "UObject/UnrealType.h"

#include "PropertyTextParsing.h"

IMPLEMENT_FIELD(FBoolProperty)

void FBoolProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* /*DefaultValue*/, UObject* /*Parent*/, int32 /*PortFlags*/, UObject* /*ExportRootScope*/) const
{
	ValueStr += GetPropertyValue(PropertyValue) ? TEXT("True") : TEXT("False");
}

const TCHAR* FBoolProperty::ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* /*OwnerObject*/, int32 /*PortFlags*/) const
{
	FString Token;
	Buffer = UE::PropertyText::ReadToken(Buffer, Token);
	if (!Buffer)
	{
		// No token could be read, so the stored value stays as it was.
		return nullptr;
	}
	// FString comparison ignores case, so "true", "TRUE" and "yes" all read.
	if (Token == TEXT("True") || Token == TEXT("Yes") || Token == TEXT("1"))
	{
		SetPropertyValue(PropertyValue, true);
		return Buffer;
	}
	if (Token == TEXT("False") || Token == TEXT("No") || Token == TEXT("0"))
	{
		SetPropertyValue(PropertyValue, false);
		return Buffer;
	}
	// Any other token, such as "2", is an error and does not count as true.
	return nullptr;
}

void FBoolProperty::SerializeItem(FArchive& Ar, void* Value, const void* /*Defaults*/) const
{
	// The archive works on the stored bool itself, so this one line both saves and loads.
	Ar << *GetPropertyValuePtr(Value);
}
