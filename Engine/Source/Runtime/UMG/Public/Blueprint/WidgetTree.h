#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "WidgetTree.generated.h"

/** The widgets of one user widget: every widget it made and the root of their hierarchy. */
UCLASS()
class UMG_API UWidgetTree : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(Instanced)
	TObjectPtr<UWidget> RootWidget;

	/** A new widget owned by the tree (a user widget is created and initialised); null for a class that is not a widget. */
	template <typename WidgetT = UWidget>
	WidgetT* ConstructWidget(TSubclassOf<UWidget> WidgetClass = WidgetT::StaticClass(), FName WidgetName = NAME_None)
	{
		return Cast<WidgetT>(ConstructWidgetOfClass(WidgetClass, WidgetName));
	}

	/** The tree's widget of that name, or null. */
	UWidget* FindWidget(const FName& Name) const;
	void GetAllWidgets(TArray<UWidget*>& Widgets) const;

private:
	UWidget* ConstructWidgetOfClass(UClass* WidgetClass, FName WidgetName);

	UPROPERTY(Instanced)
	TArray<TObjectPtr<UWidget>> AllWidgets;
};
