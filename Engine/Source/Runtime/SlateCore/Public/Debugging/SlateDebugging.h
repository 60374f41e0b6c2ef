#pragma once

#include "CoreMinimal.h"
#include "Widgets/InvalidateWidgetReason.h"

class SWidget;

/** One widget invalidation, as reported to debugging tools. */
struct SLATECORE_API FSlateDebuggingInvalidateArgs
{
	const SWidget* WidgetInvalidated = nullptr;
	EInvalidateWidgetReason InvalidateWidgetReason = EInvalidateWidgetReason::None;
};

/** Notifications for debugging tools (and tests) about what widgets do. */
class SLATECORE_API FSlateDebugging
{
public:
	DECLARE_MULTICAST_DELEGATE_OneParam(FWidgetInvalidateEvent, const FSlateDebuggingInvalidateArgs&);
	/** Raised for every SWidget::Invalidate. */
	static FWidgetInvalidateEvent WidgetInvalidateEvent;
};
