#pragma once

#include "CoreMinimal.h"
#include "Layout/Visibility.h"
#include "SlateWrapperTypes.generated.h"

/** A widget's visibility as content sets it; maps one to one onto Slate's EVisibility. */
UENUM(BlueprintType)
enum class ESlateVisibility : uint8
{
	Visible,
	Collapsed,
	Hidden,
	HitTestInvisible UMETA(DisplayName = "Not Hit-Testable (Self & All Children)"),
	SelfHitTestInvisible UMETA(DisplayName = "Not Hit-Testable (Self Only)"),
};

namespace UE::UMG::Private
{
	UMG_API EVisibility ConvertToSlate(ESlateVisibility Visibility);
	UMG_API ESlateVisibility ConvertFromSlate(EVisibility Visibility);
}
