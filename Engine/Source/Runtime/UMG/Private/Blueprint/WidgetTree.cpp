/*
 * Creates widgets owned by the tree and records them in AllWidgets, which the lookups read.
 * Construction does not attach a widget to RootWidget or to a panel.
 */
#include "Blueprint/WidgetTree.h"
#include "Blueprint/UserWidget.h"

UWidget* UWidgetTree::ConstructWidgetOfClass(UClass* WidgetClass, FName WidgetName)
{
	if (!WidgetClass || !WidgetClass->IsChildOf(UWidget::StaticClass()) || WidgetClass->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}

	// User widgets take their own route because it also calls Initialize, which a plain NewObject
	// here would skip.
	UWidget* Widget = WidgetClass->IsChildOf(UUserWidget::StaticClass()) ? UUserWidget::CreateWidgetInstance(this, WidgetClass, WidgetName)
																		  : NewObject<UWidget>(this, WidgetClass, WidgetName);
	if (Widget)
	{
		AllWidgets.Add(Widget);
	}
	return Widget;
}

UWidget* UWidgetTree::FindWidget(const FName& Name) const
{
	for (const TObjectPtr<UWidget>& Widget : AllWidgets)
	{
		if (Widget && Widget->GetFName() == Name)
		{
			return Widget;
		}
	}
	return nullptr;
}

// Appends to the array without emptying it first.
void UWidgetTree::GetAllWidgets(TArray<UWidget*>& Widgets) const
{
	for (const TObjectPtr<UWidget>& Widget : AllWidgets)
	{
		Widgets.Add(Widget);
	}
}
