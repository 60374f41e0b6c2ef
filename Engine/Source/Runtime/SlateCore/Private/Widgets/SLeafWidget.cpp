/*
 * Gives widgets without children a shared empty child list and an arrange step that adds nothing.
 */
#include "Widgets/SLeafWidget.h"

SLATE_IMPLEMENT_WIDGET(SLeafWidget)

void SLeafWidget::PrivateRegisterAttributes(FSlateAttributeInitializer&)
{
}

FChildren* SLeafWidget::GetChildren()
{
	return &FNoChildren::NoChildrenInstance;
}

void SLeafWidget::OnArrangeChildren(const FGeometry&, FArrangedChildren&) const
{
}
