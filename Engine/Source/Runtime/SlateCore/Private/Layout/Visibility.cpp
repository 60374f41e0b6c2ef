/*
 * Turns a visibility value into its name for display; a value outside the five listed cases reads
 * as "All".
 */
#include "Layout/Visibility.h"

FString EVisibility::ToString() const
{
	switch (Value)
	{
	case VIS_Visible: return TEXT("Visible");
	case VIS_Collapsed: return TEXT("Collapsed");
	case VIS_Hidden: return TEXT("Hidden");
	case VIS_HitTestInvisible: return TEXT("HitTestInvisible");
	case VIS_SelfHitTestInvisible: return TEXT("SelfHitTestInvisible");
	default: return TEXT("All");
	}
}
