/*
 * Reads and writes FName values as text, quoted when PPF_Delimited is set and bare otherwise,
 * while archives take the FName directly.
 */
#include "UObject/UnrealType.h"

#include "PropertyTextParsing.h"

IMPLEMENT_FIELD(FNameProperty)

namespace
{
	/** Longer names are refused rather than truncated. */
	constexpr int32 MaxNameLength = 1023;
}

void FNameProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* /*DefaultValue*/, UObject* /*Parent*/, int32 PortFlags, UObject* /*ExportRootScope*/) const
{
	const FString Name = GetPropertyValue(PropertyValue).ToString();
	if (PortFlags & PPF_Delimited)
	{
		UE::PropertyText::AppendQuoted(ValueStr, Name);
	}
	else
	{
		ValueStr += Name;
	}
}

const TCHAR* FNameProperty::ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* /*OwnerObject*/, int32 PortFlags) const
{
	FString Token;
	if (PortFlags & PPF_Delimited)
	{
		Buffer = UE::PropertyText::ReadToken(Buffer, Token);
	}
	else
	{
		// Bare text has no end mark, so the name is the whole remaining buffer and Buffer moves to
		// its terminator.
		Token = Buffer;
		Buffer += Token.Len();
	}
	// Checked before the FName is made: 1023 characters pass, 1024 fail, and the property keeps
	// its old name.
	if (!Buffer || Token.Len() > MaxNameLength)
	{
		return nullptr;
	}
	SetPropertyValue(PropertyValue, FName(Token));
	return Buffer;
}

void FNameProperty::SerializeItem(FArchive& Ar, void* Value, const void* /*Defaults*/) const
{
	Ar << *GetPropertyValuePtr(Value);
}
