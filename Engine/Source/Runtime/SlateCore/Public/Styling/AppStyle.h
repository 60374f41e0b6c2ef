#pragma once

#include "CoreMinimal.h"
#include "Styling/ISlateStyle.h"

/** The application's style; the stand-in's is the core style. */
class SLATECORE_API FAppStyle
{
public:
	static const ISlateStyle& Get();
	static const FSlateBrush* GetBrush(const FName PropertyName) { return Get().GetBrush(PropertyName); }
};
