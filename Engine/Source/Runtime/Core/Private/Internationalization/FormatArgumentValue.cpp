/*
 * Stores one text-format argument as a type tag plus the matching value, and turns it into a
 * string on request. Narrow integers and floats are widened by forwarding to the 64-bit and double
 * constructors, so formatting handles just four kinds.
 */
#include "Internationalization/Text.h"
#include "Internationalization/TextNumberFormat.h"

FFormatArgumentValue::FFormatArgumentValue() = default;

FFormatArgumentValue::FFormatArgumentValue(const FText& Value)
	: Type(EType::Text)
	, TextValue(Value)
{
}

FFormatArgumentValue::FFormatArgumentValue(int32 Value)
	: FFormatArgumentValue(static_cast<int64>(Value))
{
}

FFormatArgumentValue::FFormatArgumentValue(uint32 Value)
	: FFormatArgumentValue(static_cast<uint64>(Value))
{
}

FFormatArgumentValue::FFormatArgumentValue(int64 Value)
	: Type(EType::Int)
	, IntValue(Value)
{
}

FFormatArgumentValue::FFormatArgumentValue(uint64 Value)
	: Type(EType::UInt)
	, UIntValue(Value)
{
}

FFormatArgumentValue::FFormatArgumentValue(float Value)
	: FFormatArgumentValue(static_cast<double>(Value))
{
}

FFormatArgumentValue::FFormatArgumentValue(double Value)
	: Type(EType::Double)
	, DoubleValue(Value)
{
}

FString FFormatArgumentValue::ToFormattedString() const
{
	switch (Type)
	{
	// Null options leave the number formatting to the formatter's defaults.
	case EType::Int: return UE::Core::Private::FormatInteger(IntValue, nullptr);
	case EType::UInt: return UE::Core::Private::FormatInteger(UIntValue, nullptr);
	case EType::Double: return UE::Core::Private::FormatFloating(DoubleValue, nullptr);
	// Text leaves the switch and is returned below, already in display form.
	case EType::Text: break;
	}
	return TextValue.ToString();
}
