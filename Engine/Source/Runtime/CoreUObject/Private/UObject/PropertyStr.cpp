/*
 * Reads, writes and compares string property values. Delimited text is quoted and escaped on
 * export and read as one token on import; otherwise the characters pass through unchanged, and
 * import takes all of them up to the terminator.
 */
#include "UObject/UnrealType.h"

#include "PropertyTextParsing.h"

IMPLEMENT_FIELD(FStrProperty)

void FStrProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* /*DefaultValue*/, UObject* /*Parent*/, int32 PortFlags, UObject* /*ExportRootScope*/) const
{
	if (PortFlags & PPF_Delimited)
	{
		UE::PropertyText::AppendQuoted(ValueStr, GetPropertyValue(PropertyValue));
	}
	else
	{
		ValueStr += GetPropertyValue(PropertyValue);
	}
}

const TCHAR* FStrProperty::ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* /*OwnerObject*/, int32 PortFlags) const
{
	if (PortFlags & PPF_Delimited)
	{
		// An unclosed quote leaves the stored string as it was. Without quotes the token ends at a
		// delimiter, so a,b stores just a.
		return UE::PropertyText::ReadToken(Buffer, *GetPropertyValuePtr(PropertyValue));
	}
	// Undelimited text is the whole string, quotes and all.
	FString& Value = *GetPropertyValuePtr(PropertyValue);
	Value = Buffer;
	return Buffer + Value.Len();
}

void FStrProperty::SerializeItem(FArchive& Ar, void* Value, const void* /*Defaults*/) const
{
	Ar << *GetPropertyValuePtr(Value);
}

bool FStrProperty::IdenticalValues(const void* A, const void* B) const
{
	// A change of case alone must count as a difference, or saving would take the value for its
	// default and leave it out.
	return GetPropertyValue(A).Equals(GetPropertyValue(B), ESearchCase::CaseSensitive);
}
