#pragma once

#include "CoreMinimal.h"
#include "SlateEnums.generated.h"

UENUM(BlueprintType)
enum EHorizontalAlignment : int
{
	HAlign_Fill UMETA(DisplayName = "Fill"),
	HAlign_Left UMETA(DisplayName = "Left"),
	HAlign_Center UMETA(DisplayName = "Center"),
	HAlign_Right UMETA(DisplayName = "Right"),
};

UENUM(BlueprintType)
enum EVerticalAlignment : int
{
	VAlign_Fill UMETA(DisplayName = "Fill"),
	VAlign_Top UMETA(DisplayName = "Top"),
	VAlign_Center UMETA(DisplayName = "Center"),
	VAlign_Bottom UMETA(DisplayName = "Bottom"),
};

enum EOrientation : int
{
	Orient_Horizontal,
	Orient_Vertical,
};

/** Why a widget received or lost focus. */
enum class EFocusCause : uint8
{
	Mouse,
	Navigation,
	SetDirectly,
	Cleared,
	OtherWidgetLostFocus,
	WindowActivate,
};

/** How an edit of a text box ended. */
UENUM(BlueprintType)
namespace ETextCommit
{
	enum Type : int
	{
		Default,
		OnEnter,
		OnUserMovedFocus,
		OnCleared,
	};
}

namespace ESelectInfo
{
	/** What made a selection change. */
	enum Type : int
	{
		OnKeyPress,
		OnNavigation,
		OnMouseClick,
		Direct,
	};
}
