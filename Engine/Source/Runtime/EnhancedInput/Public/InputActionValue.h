#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "InputActionValue.generated.h"

/** How many components an action's value has. */
UENUM(BlueprintType)
enum class EInputActionValueType : uint8
{
	Boolean,
	Axis1D,
	Axis2D,
	Axis3D,
};

/** The value of an input action or of a key feeding one: up to three components, the unused ones zero. */
USTRUCT(BlueprintType)
struct ENHANCEDINPUT_API FInputActionValue
{
	GENERATED_BODY()

public:
	using Axis1D = float;
	using Axis2D = FVector2D;
	using Axis3D = FVector;

	FInputActionValue() = default;
	FInputActionValue(const bool bInValue) : Value(bInValue ? 1.0 : 0.0, 0.0, 0.0), ValueType(EInputActionValueType::Boolean) {}
	FInputActionValue(const Axis1D InValue) : Value(InValue, 0.0, 0.0), ValueType(EInputActionValueType::Axis1D) {}
	FInputActionValue(const Axis2D& InValue) : Value(InValue.X, InValue.Y, 0.0), ValueType(EInputActionValueType::Axis2D) {}
	FInputActionValue(const Axis3D& InValue) : Value(InValue), ValueType(EInputActionValueType::Axis3D) {}
	/** Keeps only the components InValueType has: a 1D value of (3, 4, 5) is 3. */
	FInputActionValue(EInputActionValueType InValueType, const Axis3D& InValue);

	template<typename T>
	T Get() const = delete;

	EInputActionValueType GetValueType() const { return ValueType; }
	/** The length of the value; the components its type lacks are zero. */
	float GetMagnitude() const;
	float GetMagnitudeSq() const;
	bool IsNonZero(const float Tolerance = UE_KINDA_SMALL_NUMBER) const { return GetMagnitudeSq() >= Tolerance * Tolerance; }

private:
	UPROPERTY()
	FVector Value = FVector::ZeroVector;

	UPROPERTY()
	EInputActionValueType ValueType = EInputActionValueType::Boolean;
};

template<>
inline bool FInputActionValue::Get<bool>() const
{
	return IsNonZero();
}

template<>
inline FInputActionValue::Axis1D FInputActionValue::Get<FInputActionValue::Axis1D>() const
{
	return static_cast<Axis1D>(Value.X);
}

template<>
inline FInputActionValue::Axis2D FInputActionValue::Get<FInputActionValue::Axis2D>() const
{
	return Axis2D(Value.X, Value.Y);
}

template<>
inline FInputActionValue::Axis3D FInputActionValue::Get<FInputActionValue::Axis3D>() const
{
	return Value;
}
