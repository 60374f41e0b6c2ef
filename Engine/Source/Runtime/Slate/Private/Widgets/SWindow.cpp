/*
 * A window whose content and overlays share one SOverlay, with the content in a slot of its own.
 */
#include "Widgets/SWindow.h"

SLATE_IMPLEMENT_WIDGET(SWindow)

void SWindow::PrivateRegisterAttributes(FSlateAttributeInitializer&)
{
}

// Content sits at the lowest z-order; overlay slots without one go above everything added before.
static constexpr int32 ContentZOrder = -1;

void SWindow::Construct(const FArguments& InArgs)
{
	ClientSize = InArgs._ClientSize;
	ChildSlot[SAssignNew(WindowOverlay, SOverlay)];
	// Exposing the slot lets SetContent swap the widget later without changing its z-order.
	WindowOverlay->AddSlot(ContentZOrder).Expose(ContentSlot)[InArgs._Content.Widget];
}

void SWindow::SetContent(TSharedRef<SWidget> InContent)
{
	ContentSlot->AttachWidget(InContent);
}

SOverlay::FScopedWidgetSlotArguments SWindow::AddOverlaySlot(const int32 ZOrder)
{
	return WindowOverlay->AddSlot(ZOrder);
}

bool SWindow::RemoveOverlaySlot(const TSharedRef<SWidget>& InContent)
{
	// The content cannot be removed as an overlay, which keeps ContentSlot valid.
	if (InContent == ContentSlot->GetWidget())
	{
		return false;
	}
	return WindowOverlay->RemoveSlot(InContent);
}
