/*
 * Each trigger maps the current value to a trigger state through IsActuated. Pressed and Released
 * also compare it with LastValue, which must still hold the previous evaluation's value when they
 * run.
 */
#include "InputTriggers.h"

bool UInputTrigger::IsActuated(const FInputActionValue& ForValue) const
{
	const float Threshold = FMath::Max(ActuationThreshold, 0.0f);
	// Compares squares, so a threshold of 0.5 needs at least 0.25. The non-zero test keeps a
	// threshold of 0 from accepting a key at rest.
	return ForValue.IsNonZero() && ForValue.GetMagnitudeSq() >= Threshold * Threshold;
}

ETriggerState UInputTrigger::UpdateState_Implementation(const UEnhancedPlayerInput*, FInputActionValue, float)
{
	return ETriggerState::None;
}

ETriggerState UInputTriggerDown::UpdateState_Implementation(const UEnhancedPlayerInput*, FInputActionValue ModifiedValue, float)
{
	return IsActuated(ModifiedValue) ? ETriggerState::Triggered : ETriggerState::None;
}

ETriggerState UInputTriggerPressed::UpdateState_Implementation(const UEnhancedPlayerInput*, FInputActionValue ModifiedValue, float)
{
	return IsActuated(ModifiedValue) && !IsActuated(LastValue) ? ETriggerState::Triggered : ETriggerState::None;
}

ETriggerState UInputTriggerReleased::UpdateState_Implementation(const UEnhancedPlayerInput*, FInputActionValue ModifiedValue, float)
{
	if (IsActuated(ModifiedValue))
	{
		return ETriggerState::Ongoing;
	}
	// Triggered lasts for the one evaluation in which the value drops below the threshold.
	return IsActuated(LastValue) ? ETriggerState::Triggered : ETriggerState::None;
}
