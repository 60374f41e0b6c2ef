/*
 * Translates visibility between the UMG enum and Slate's EVisibility. The five UMG values survive
 * a round trip; for example, Hidden becomes EVisibility::Hidden and comes back as Hidden.
 */
#include "Components/SlateWrapperTypes.h"

EVisibility UE::UMG::Private::ConvertToSlate(ESlateVisibility Visibility)
{
	switch (Visibility)
	{
	case ESlateVisibility::Collapsed: return EVisibility::Collapsed;
	case ESlateVisibility::Hidden: return EVisibility::Hidden;
	case ESlateVisibility::HitTestInvisible: return EVisibility::HitTestInvisible;
	case ESlateVisibility::SelfHitTestInvisible: return EVisibility::SelfHitTestInvisible;
	// Covers Visible as well as any value outside the enum.
	default: return EVisibility::Visible;
	}
}

ESlateVisibility UE::UMG::Private::ConvertFromSlate(EVisibility Visibility)
{
	// EVisibility is a class rather than an enum, so it is compared value by value instead of
	// switched on.
	if (Visibility == EVisibility::Collapsed)
	{
		return ESlateVisibility::Collapsed;
	}
	if (Visibility == EVisibility::Hidden)
	{
		return ESlateVisibility::Hidden;
	}
	if (Visibility == EVisibility::HitTestInvisible)
	{
		return ESlateVisibility::HitTestInvisible;
	}
	if (Visibility == EVisibility::SelfHitTestInvisible)
	{
		return ESlateVisibility::SelfHitTestInvisible;
	}
	return ESlateVisibility::Visible;
}
