#pragma once

#include "CoreMinimal.h"
#include "Components/SlateWrapperTypes.h"
#include "Components/Visual.h"
#include "Widgets/SWidget.h"
#include "Widget.generated.h"

class UPanelSlot;
class UPanelWidget;

/**
 * A UMG widget: the reflected object content sets up, which builds its Slate widget on demand (TakeWidget calls
 * RebuildWidget once, then SynchronizeProperties and OnWidgetRebuilt) and drops it in ReleaseSlateResources.
 */
UCLASS(Abstract, BlueprintType)
class UMG_API UWidget : public UVisual
{
	GENERATED_BODY()

public:
	UWidget();

	/** The slot that holds this widget in its parent panel. */
	UPROPERTY(Instanced, EditAnywhere, BlueprintReadOnly, Category = Layout)
	TObjectPtr<UPanelSlot> Slot;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Behavior)
	bool bIsEnabled = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Behavior)
	ESlateVisibility Visibility = ESlateVisibility::Visible;

	/** Whether the content reaches this widget by name; the stand-in keeps it as a flag only. */
	UPROPERTY()
	bool bIsVariable = true;

	/** The Slate widget, built on first call. */
	TSharedRef<SWidget> TakeWidget();
	/** The Slate widget if it is built, else null. */
	TSharedPtr<SWidget> GetCachedWidget() const { return MyWidget.Pin(); }

	UFUNCTION(BlueprintCallable, Category = "Widget")
	ESlateVisibility GetVisibility() const;
	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void SetVisibility(ESlateVisibility InVisibility);
	UFUNCTION(BlueprintCallable, Category = "Widget")
	bool GetIsEnabled() const { return bIsEnabled; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetIsEnabled(bool bInIsEnabled);
	UFUNCTION(BlueprintCallable, Category = "Widget")
	bool IsVisible() const;
	/** Gives the first user's focus, and so the keyboard, to the built Slate widget. */
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetKeyboardFocus();

	UFUNCTION(BlueprintCallable, Category = "Widget")
	UPanelWidget* GetParent() const;
	/** Takes the widget out of its parent panel (a user widget in the viewport leaves the viewport). */
	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void RemoveFromParent();

	/** Pushes the reflected properties to the Slate widget. */
	virtual void SynchronizeProperties();

	//~ Begin UVisual Interface
	void ReleaseSlateResources(bool bReleaseChildren) override;
	//~ End UVisual Interface

protected:
	/** Builds the Slate widget; TakeWidget keeps it. */
	virtual TSharedRef<SWidget> RebuildWidget();
	/** Runs after each build, once the properties are synchronised. */
	virtual void OnWidgetRebuilt();

	TWeakPtr<SWidget> MyWidget;
};
