#pragma once

#include "CoreMinimal.h"
#include "AnalogStickType.generated.h"

/** Which gamepad stick steers the radial menu's selector. */
UENUM()
enum class EAnalogStickType : uint8
{
	LeftStick,
	RightStick,
};
