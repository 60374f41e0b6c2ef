/*
 * Stores every value type as three components and zeroes those the type does not use: (1, 2, 3)
 * becomes (1, 0, 0) as Axis1D and (1, 2, 0) as Axis2D. Both magnitudes can therefore use the full
 * vector.
 */
#include "InputActionValue.h"

FInputActionValue::FInputActionValue(const EInputActionValueType InValueType, const Axis3D& InValue)
	: Value(InValue)
	, ValueType(InValueType)
{
	switch (InValueType)
	{
	case EInputActionValueType::Boolean:
	case EInputActionValueType::Axis1D:
		Value.Y = 0.0;
		[[fallthrough]];
	case EInputActionValueType::Axis2D:
		Value.Z = 0.0;
		break;
	case EInputActionValueType::Axis3D:
		break;
	}
}

float FInputActionValue::GetMagnitudeSq() const
{
	return static_cast<float>(Value.SizeSquared());
}

float FInputActionValue::GetMagnitude() const
{
	return static_cast<float>(Value.Size());
}
