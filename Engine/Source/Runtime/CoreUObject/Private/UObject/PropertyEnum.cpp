/*
 * Moves enum values between memory, text and archives by enumerator name where one exists.
 * FEnumProperty reads the raw integer through UnderlyingProp, the UE::PropertyText helpers turn it
 * into a name or back, and the result is stored through UnderlyingProp again. When Enum.Get()
 * gives no enum, the text and archive calls go straight to UnderlyingProp.
 */
#include "UObject/UnrealType.h"

#include "PropertyEnumText.h"
#include "PropertyTextParsing.h"

IMPLEMENT_FIELD(FEnumProperty)

namespace UE::PropertyText
{
	namespace
	{
		// Accepts either spelling of a name and returns the first match. The result is a position
		// in the enum, not a value, so callers pass it through GetValueByIndex.
		int32 FindEnumIndex(const UEnum& Enum, const FString& Name)
		{
			for (int32 Index = 0; Index < Enum.NumEnums(); ++Index)
			{
				if (Name == Enum.GetNameStringByIndex(Index) || Name == Enum.GetNameByIndex(Index).ToString())
				{
					return Index;
				}
			}
			return INDEX_NONE;
		}
	}

	void ExportEnumValue(FString& ValueStr, const UEnum& Enum, int64 Value)
	{
		const int32 Index = Enum.GetIndexByValue(Value);
		ValueStr += Index != INDEX_NONE ? Enum.GetNameStringByIndex(Index) : NumberToString(Value);
	}

	const TCHAR* ImportEnumValue(const TCHAR* Buffer, const UEnum& Enum, int64& OutValue)
	{
		FString Token;
		const TCHAR* End = ReadToken(Buffer, Token);
		if (!End || Token.IsEmpty())
		{
			return nullptr;
		}
		const int32 Index = FindEnumIndex(Enum, Token);
		if (Index != INDEX_NONE)
		{
			OutValue = Enum.GetValueByIndex(Index);
			return End;
		}
		int64 Number = 0;
		// The number is checked against the enum: with values 0 to 2, "2" is accepted, while "7"
		// fails the import and leaves OutValue untouched.
		if (ReadNumber(*Token, Number) && Enum.IsValidEnumValue(Number))
		{
			OutValue = Number;
			return End;
		}
		return nullptr;
	}

	void SerializeEnumValue(FArchive& Ar, const UEnum& Enum, int64& Value)
	{
		// While loading, Value is still the caller's old value, so there is no name to look up.
		// When saving a value without an enumerator, the name stays empty.
		const int32 SavedIndex = Ar.IsLoading() ? INDEX_NONE : Enum.GetIndexByValue(Value);
		FString Name = SavedIndex != INDEX_NONE ? Enum.GetNameStringByIndex(SavedIndex) : FString();
		Ar << Name;
		if (Ar.IsLoading() && !Ar.IsError())
		{
			const int32 Index = FindEnumIndex(Enum, Name);
			Value = Index != INDEX_NONE ? Enum.GetValueByIndex(Index) : Value;
		}
	}
}

FEnumProperty::FEnumProperty(FFieldVariant InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, const UE::CodeGen::FPropertyValueOps& InValueOps, UEnum* (*InEnumGetter)())
	: FProperty(InOwner, InName, InOffset, InFlags, InValueOps)
	, Enum(InEnumGetter)
{
}

FEnumProperty::~FEnumProperty()
{
	// This property owns UnderlyingProp, so nothing else may delete it.
	delete UnderlyingProp;
}

FString FEnumProperty::GetCPPType() const
{
	const UEnum* TheEnum = Enum.Get();
	return TheEnum ? TheEnum->CppType : UnderlyingProp->GetCPPType();
}

void FEnumProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	if (const UEnum* TheEnum = Enum.Get())
	{
		UE::PropertyText::ExportEnumValue(ValueStr, *TheEnum, UnderlyingProp->GetSignedIntPropertyValue(PropertyValue));
	}
	else
	{
		UnderlyingProp->ExportTextItem_Direct(ValueStr, PropertyValue, DefaultValue, Parent, PortFlags, ExportRootScope);
	}
}

const TCHAR* FEnumProperty::ImportText_Internal(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags) const
{
	const UEnum* TheEnum = Enum.Get();
	if (!TheEnum)
	{
		return UnderlyingProp->ImportText_Internal(Buffer, PropertyValue, OwnerObject, PortFlags);
	}
	int64 Value = 0;
	Buffer = UE::PropertyText::ImportEnumValue(Buffer, *TheEnum, Value);
	// The property is written after a successful parse, so a failed import leaves it as it was.
	if (Buffer)
	{
		UnderlyingProp->SetIntPropertyValue(PropertyValue, Value);
	}
	return Buffer;
}

void FEnumProperty::SerializeItem(FArchive& Ar, void* Value, const void* Defaults) const
{
	const UEnum* TheEnum = Enum.Get();
	// The two branches write different archive data: a name with an enum, UnderlyingProp's own
	// form without one.
	if (!TheEnum)
	{
		UnderlyingProp->SerializeItem(Ar, Value, Defaults);
		return;
	}
	// Read even when loading: on an archive error or an unknown name the helper leaves this number
	// alone, and the write below puts the old value back.
	int64 EnumValue = UnderlyingProp->GetSignedIntPropertyValue(Value);
	UE::PropertyText::SerializeEnumValue(Ar, *TheEnum, EnumValue);
	UnderlyingProp->SetIntPropertyValue(Value, EnumValue);
}
