#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "CommonButtonBase.generated.h"

/** A style of CommonUI buttons, made by content as a subclass; levels and menus name style classes. */
UCLASS(Abstract, Blueprintable, ClassGroup = UI, meta = (Category = "Common UI"))
class COMMONUI_API UCommonButtonStyle : public UObject
{
	GENERATED_BODY()
};
