#pragma once

#include "CoreMinimal.h"

struct FSlateBrush;

/** A named set of brushes that widgets take their defaults from. */
class SLATECORE_API ISlateStyle
{
public:
	virtual ~ISlateStyle() = default;

	/** The brush of that name, or the style's default brush when there is none (never null). */
	virtual const FSlateBrush* GetBrush(const FName PropertyName) const = 0;
	/** Null when there is no such brush. */
	virtual const FSlateBrush* GetOptionalBrush(const FName PropertyName) const = 0;
};
