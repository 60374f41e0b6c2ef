#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class UUserWidget;

/** The Slate widget of a user widget: it ticks the user widget and destructs it when it goes away. */
class UMG_API SObjectWidget : public SCompoundWidget
{
	SLATE_DECLARE_WIDGET(SObjectWidget, SCompoundWidget)

public:
	SLATE_BEGIN_ARGS(SObjectWidget) {}
	SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_END_ARGS()

	~SObjectWidget() override;
	void Construct(const FArguments& InArgs, UUserWidget* InWidgetObject);

	UUserWidget* GetWidgetObject() const { return WidgetObject.Get(); }

	//~ Begin SWidget Interface
	void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override;
	//~ End SWidget Interface

private:
	TWeakObjectPtr<UUserWidget> WidgetObject;
};
