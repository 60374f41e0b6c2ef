/*
 * Defines the one static event object through which widget invalidations are shared with
 * listeners.
 */
#include "Debugging/SlateDebugging.h"

FSlateDebugging::FWidgetInvalidateEvent FSlateDebugging::WidgetInvalidateEvent;
