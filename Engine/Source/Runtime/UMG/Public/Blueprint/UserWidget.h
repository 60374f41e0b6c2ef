#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Templates/SubclassOf.h"
#include "UserWidget.generated.h"

class SObjectWidget;
class UWidgetTree;

/**
 * A widget made of other widgets: its widget tree comes from its (content) class. It is constructed each time its Slate
 * widget is built and destructed when that Slate widget goes away; it ticks with it.
 */
UCLASS(Abstract, Blueprintable)
class UMG_API UUserWidget : public UWidget
{
	GENERATED_BODY()

public:
	UPROPERTY(Instanced)
	TObjectPtr<UWidgetTree> WidgetTree;

	/** Makes the widget tree when the class gave none and runs NativeOnInitialized once; false when already initialised. */
	virtual bool Initialize();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "User Interface|Viewport")
	void AddToViewport(int32 ZOrder = 0);
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "User Interface|Viewport")
	bool IsInViewport() const { return ViewportWindow.IsValid(); }

	UWidget* GetRootWidget() const;

	/** Makes and initialises a user widget of the class under Outer; null for no outer or a class that is not a user widget. */
	static UUserWidget* CreateWidgetInstance(UObject* Outer, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);

	//~ Begin UWidget Interface
	void RemoveFromParent() override;
	//~ End UWidget Interface

	//~ Begin UVisual Interface
	void ReleaseSlateResources(bool bReleaseChildren) override;
	//~ End UVisual Interface

	virtual void NativeOnInitialized();
	virtual void NativeConstruct();
	virtual void NativeDestruct();
	virtual void NativeTick(const FGeometry& MyGeometry, float InDeltaTime);

protected:
	UFUNCTION(BlueprintImplementableEvent, BlueprintCosmetic, Category = "User Interface")
	void OnInitialized();
	UFUNCTION(BlueprintImplementableEvent, BlueprintCosmetic, Category = "User Interface")
	void Construct();
	UFUNCTION(BlueprintImplementableEvent, BlueprintCosmetic, Category = "User Interface")
	void Destruct();

	//~ Begin UWidget Interface
	TSharedRef<SWidget> RebuildWidget() override;
	void OnWidgetRebuilt() override;
	//~ End UWidget Interface

private:
	bool bInitialized = false;
	TWeakPtr<class SWindow> ViewportWindow;
};

/** Creates a user widget of the class, owned by the given object (a world, game instance, player controller or widget). */
template <typename WidgetT = UUserWidget, typename OwnerType = UObject*>
WidgetT* CreateWidget(OwnerType OwningObject, TSubclassOf<UUserWidget> UserWidgetClass = WidgetT::StaticClass(), FName WidgetName = NAME_None)
{
	return Cast<WidgetT>(UUserWidget::CreateWidgetInstance(OwningObject, UserWidgetClass, WidgetName));
}
