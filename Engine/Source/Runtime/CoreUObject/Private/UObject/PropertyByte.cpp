/*
 * Handles a byte that may stand for an enum. With an enum, the type name, text and serialized form
 * come from the enum; without one, each call falls through to the plain numeric property.
 */
#include "UObject/UnrealType.h"

#include "PropertyEnumText.h"

IMPLEMENT_FIELD(FByteProperty)

FByteProperty::FByteProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, UEnum* (*InEnumGetter)())
	: TProperty_Numeric<uint8>(InOwner, InName, InOffset, InFlags)
	, Enum(InEnumGetter)
{
}

FString FByteProperty::GetCPPType() const
{
	const UEnum* TheEnum = Enum.Get();
	// An enum whose CppType is "EColor" gives "TEnumAsByte<EColor>".
	return TheEnum ? TEXT("TEnumAsByte<") + TheEnum->CppType + TEXT(">") : FString(TEXT("uint8"));
}

void FByteProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	if (const UEnum* TheEnum = Enum.Get())
	{
		UE::PropertyText::ExportEnumValue(ValueStr, *TheEnum, GetPropertyValue(PropertyValue));
		return;
	}
	TProperty_Numeric<uint8>::ExportTextItem_Direct(ValueStr, PropertyValue, DefaultValue, Parent, PortFlags, ExportRootScope);
}

const TCHAR* FByteProperty::ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const
{
	const UEnum* TheEnum = Enum.Get();
	if (!TheEnum)
	{
		return TProperty_Numeric<uint8>::ImportText_Internal(Buffer, PropertyValue, OwnerObject, PortFlags);
	}
	int64 Value = 0;
	Buffer = UE::PropertyText::ImportEnumValue(Buffer, *TheEnum, Value);
	if (Buffer)
	{
		// The enum reader works in int64 and the cast keeps the low eight bits, so enumerators
		// have to lie between 0 and 255. On failure the byte is not touched.
		SetPropertyValue(PropertyValue, uint8(Value));
	}
	return Buffer;
}

void FByteProperty::SerializeItem(FArchive& Ar, void* Value, const void* Defaults) const
{
	const UEnum* TheEnum = Enum.Get();
	if (!TheEnum)
	{
		TProperty_Numeric<uint8>::SerializeItem(Ar, Value, Defaults);
		return;
	}
	// Starts from the stored byte because saving needs it; loading replaces it, and the result is
	// written back below.
	int64 EnumValue = GetPropertyValue(Value);
	UE::PropertyText::SerializeEnumValue(Ar, *TheEnum, EnumValue);
	SetPropertyValue(Value, uint8(EnumValue));
}
