/*
 * Each modifier takes a value and returns a changed one of the same value type, keeping no state
 * between calls. The math runs on all three components, and the FInputActionValue constructor then
 * clears those the type lacks.
 */
#include "InputModifiers.h"

FInputActionValue UInputModifier::ModifyRaw_Implementation(const UEnhancedPlayerInput*, FInputActionValue CurrentValue, float)
{
	return CurrentValue;
}

FInputActionValue UInputModifierNegate::ModifyRaw_Implementation(const UEnhancedPlayerInput*, FInputActionValue CurrentValue, float)
{
	const FVector Signs(bX ? -1.0 : 1.0, bY ? -1.0 : 1.0, bZ ? -1.0 : 1.0);
	return FInputActionValue(CurrentValue.GetValueType(), CurrentValue.Get<FVector>() * Signs);
}

FInputActionValue UInputModifierSwizzleAxis::ModifyRaw_Implementation(const UEnhancedPlayerInput*, FInputActionValue CurrentValue, float)
{
	const FVector V = CurrentValue.Get<FVector>();
	FVector Swizzled = V;
	switch (Order)
	{
	case EInputAxisSwizzle::YXZ:
		// An Axis2D value of (1, 0) becomes (0, 1), which lets a single button drive the Y axis.
		Swizzled = FVector(V.Y, V.X, V.Z);
		break;
	case EInputAxisSwizzle::ZYX:
		Swizzled = FVector(V.Z, V.Y, V.X);
		break;
	case EInputAxisSwizzle::XZY:
		Swizzled = FVector(V.X, V.Z, V.Y);
		break;
	case EInputAxisSwizzle::YZX:
		Swizzled = FVector(V.Y, V.Z, V.X);
		break;
	case EInputAxisSwizzle::ZXY:
		Swizzled = FVector(V.Z, V.X, V.Y);
		break;
	}
	return FInputActionValue(CurrentValue.GetValueType(), Swizzled);
}

FInputActionValue UInputModifierScalar::ModifyRaw_Implementation(const UEnhancedPlayerInput*, FInputActionValue CurrentValue, float)
{
	return FInputActionValue(CurrentValue.GetValueType(), CurrentValue.Get<FVector>() * Scalar);
}

FInputActionValue UInputModifierDeadZone::ModifyRaw_Implementation(const UEnhancedPlayerInput*, FInputActionValue CurrentValue, float)
{
	const EInputActionValueType ValueType = CurrentValue.GetValueType();
	if (ValueType == EInputActionValueType::Boolean)
	{
		return CurrentValue;
	}

	const double Lower = LowerThreshold;
	const double Range = double(UpperThreshold) - Lower;
	// How far along the zone a length is, from 0 at the lower threshold to 1 at the upper one.
	auto Scale = [Lower, Range](const double Length) -> double
	{
		if (Length <= Lower)
		{
			return 0.0;
		}
		// With thresholds 0.2 and 1.0, a length of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. Equal or
		// reversed thresholds leave no range to divide by, so anything above the lower one counts
		// as full.
		return Range > 0.0 ? FMath::Min(1.0, (Length - Lower) / Range) : 1.0;
	};

	const FVector V = CurrentValue.Get<FVector>();
	if (Type == EDeadZoneType::Axial)
	{
		// Each axis is scaled by itself and gets its sign back: with thresholds 0.2 and 1.0,
		// (0.36, 0.48) becomes (0.2, 0.35), which changes its direction.
		const FVector Scaled(Scale(FMath::Abs(V.X)) * FMath::Sign(V.X), Scale(FMath::Abs(V.Y)) * FMath::Sign(V.Y), Scale(FMath::Abs(V.Z)) * FMath::Sign(V.Z));
		return FInputActionValue(ValueType, Scaled);
	}
	// Scaling the whole length keeps the direction: the same (0.36, 0.48) has length 0.6 and
	// becomes (0.3, 0.4). GetSafeNormal yields zero for a stick at rest instead of dividing by
	// zero.
	return FInputActionValue(ValueType, V.GetSafeNormal() * Scale(V.Size()));
}
