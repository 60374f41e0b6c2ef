#pragma once

#include "CoreMinimal.h"

class SWidget;

/** The widget that stands for "no widget": it draws nothing and wants no space. */
class SLATECORE_API SNullWidget
{
public:
	static TSharedRef<SWidget> NullWidget;
};
