#pragma once

#include "CoreMinimal.h"

/** Effects a draw element is drawn with. */
enum class ESlateDrawEffect : uint8
{
	None = 0,
	/** Drawn greyed out, as for a disabled widget. */
	DisabledEffect = 1 << 0,
	NoBlending = 1 << 1,
};
ENUM_CLASS_FLAGS(ESlateDrawEffect)
