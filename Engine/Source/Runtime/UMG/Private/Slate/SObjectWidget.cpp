/*
 * Hosts a user widget's content in Slate, forwarding each tick and reporting its own destruction.
 */
#include "Slate/SObjectWidget.h"
#include "Blueprint/UserWidget.h"

SLATE_IMPLEMENT_WIDGET(SObjectWidget)

void SObjectWidget::PrivateRegisterAttributes(FSlateAttributeInitializer&)
{
}

void SObjectWidget::Construct(const FArguments& InArgs, UUserWidget* InWidgetObject)
{
	WidgetObject = InWidgetObject;
	ChildSlot[InArgs._Content.Widget];
}

SObjectWidget::~SObjectWidget()
{
	// The reference is weak, so a user widget that has already been destroyed gets no call.
	if (UUserWidget* Widget = WidgetObject.Get())
	{
		Widget->NativeDestruct();
	}
}

void SObjectWidget::Tick(const FGeometry& AllottedGeometry, const double, const float InDeltaTime)
{
	if (UUserWidget* Widget = WidgetObject.Get())
	{
		Widget->NativeTick(AllottedGeometry, InDeltaTime);
	}
}
