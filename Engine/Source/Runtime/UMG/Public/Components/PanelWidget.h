#pragma once

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "Components/Widget.h"
#include "PanelWidget.generated.h"

/** A widget with children, each held in a slot of the panel's slot class. */
UCLASS(Abstract)
class UMG_API UPanelWidget : public UWidget
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	int32 GetChildrenCount() const { return Slots.Num(); }
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	UWidget* GetChildAt(int32 Index) const;
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	TArray<UWidget*> GetAllChildren() const;
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	int32 GetChildIndex(const UWidget* Content) const;
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	bool HasChild(UWidget* Content) const { return GetChildIndex(Content) != INDEX_NONE; }

	/** Takes the widget from its old parent and holds it in a new slot; null for no widget or a full panel. */
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	UPanelSlot* AddChild(UWidget* Content);
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	bool RemoveChildAt(int32 Index);
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	bool RemoveChild(UWidget* Content);
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	void ClearChildren();

	bool CanHaveMultipleChildren() const { return bCanHaveMultipleChildren; }

	//~ Begin UVisual Interface
	void ReleaseSlateResources(bool bReleaseChildren) override;
	//~ End UVisual Interface

protected:
	virtual UClass* GetSlotClass() const;
	virtual void OnSlotAdded(UPanelSlot* /*InSlot*/) {}
	virtual void OnSlotRemoved(UPanelSlot* /*InSlot*/) {}

	UPROPERTY(Instanced)
	TArray<TObjectPtr<UPanelSlot>> Slots;

	bool bCanHaveMultipleChildren = true;
};
