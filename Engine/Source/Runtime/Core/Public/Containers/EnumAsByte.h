/*
 * Wraps an enum as a single uint8: values narrow to a byte on the way in and are cast back on the
 * way out, while hashing works on the raw byte.
 */
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

#include <type_traits>

/** Stores an enum value in one byte, so plain enums can be reflected and kept in containers. */
template <class InEnumType>
class TEnumAsByte
{
	static_assert(std::is_enum_v<InEnumType>, "TEnumAsByte holds enums only.");

public:
	using EnumType = InEnumType;

	TEnumAsByte() = default;
	TEnumAsByte(EnumType InValue) : Value(static_cast<uint8>(InValue)) {}
	/* Only the low eight bits survive, so 256 is stored as 0 and -1 as 255. */
	explicit TEnumAsByte(int32 InValue) : Value(static_cast<uint8>(InValue)) {}
	explicit TEnumAsByte(uint8 InValue) : Value(InValue) {}

	bool operator==(EnumType InValue) const { return static_cast<EnumType>(Value) == InValue; }
	bool operator==(TEnumAsByte InValue) const { return Value == InValue.Value; }

	operator EnumType() const { return static_cast<EnumType>(Value); }
	EnumType GetValue() const { return static_cast<EnumType>(Value); }
	uint8 GetIntValue() const { return Value; }

	friend uint32 GetTypeHash(const TEnumAsByte& Enum) { return GetTypeHash(Enum.Value); }

private:
	uint8 Value = 0;
};
