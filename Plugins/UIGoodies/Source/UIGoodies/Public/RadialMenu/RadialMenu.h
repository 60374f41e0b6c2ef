#pragma once

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"
#include "RadialMenu/AnalogStickType.h"
#include "Styling/SlateBrush.h"
#include "UObject/ObjectPtr.h"
#include "RadialMenu.generated.h"

class SRadialMenu;
class UMaterialInstanceDynamic;
class UMaterialInterface;
class USlateBrushAsset;
class UTexture2D;

/**
 * A panel that places its children on a circle, one weighted sector each, and lets the player pick one with a gamepad
 * stick or the mouse. The content fills it, gives it a background material and listens to OnSelectionChanged.
 */
UCLASS()
class UIGOODIES_API URadialMenu : public UPanelWidget
{
	GENERATED_BODY()

public:
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSelectionChanged, int32, SelectedChild);

	URadialMenu();

	UPROPERTY(BlueprintAssignable, Category = "Radial Menu|Event")
	FOnSelectionChanged OnSelectionChanged;

	/** Drawn under the children; a material resource is replaced by a dynamic instance of it. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FSlateBrush Background;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Radial Menu")
	int32 GetSelectedSlot() const;

	UFUNCTION(BlueprintCallable, Category = "Radial Menu")
	void SelectSlot(int32 SlotIndex);

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetBrush(const FSlateBrush& Brush);

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetBrushFromAsset(USlateBrushAsset* Asset);

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetBrushFromMaterial(UMaterialInterface* Material);

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetBrushFromTexture(UTexture2D* Texture);

	//~ Begin UWidget Interface
	virtual void SynchronizeProperties() override;
	//~ End UWidget Interface

	//~ Begin UVisual Interface
	virtual void ReleaseSlateResources(bool bReleaseChildren) override;
	//~ End UVisual Interface

protected:
	/** Angle of the first child, in degrees counter-clockwise from the right. */
	UPROPERTY(EditAnywhere, Category = "Radial Menu")
	float StartingAngle = 0.f;

	/** Radius of the circle as a fraction of half the widget's width. */
	UPROPERTY(EditAnywhere, Category = "Radial Menu")
	float PreferredRadius = 1.f;

	/** True: mouse motion steers the selector like a stick. False: the selector points from the centre at the cursor. */
	UPROPERTY(EditAnywhere, Category = "Radial Menu")
	bool bMouseAsAnalogCursor = true;

	UPROPERTY(EditAnywhere, Category = "Radial Menu")
	float CursorSpeed = 10.f;

	UPROPERTY(EditAnywhere, Category = "Radial Menu")
	EAnalogStickType StickType = EAnalogStickType::LeftStick;

	/** Receives "SectorsAmount", "SelectorAngle" and "SelectedSectorAngle". */
	UPROPERTY(Transient)
	TObjectPtr<UMaterialInstanceDynamic> BorderDynamicMaterial;

	//~ Begin UWidget Interface
	virtual TSharedRef<SWidget> RebuildWidget() override;
	//~ End UWidget Interface

	//~ Begin UPanelWidget Interface
	virtual UClass* GetSlotClass() const override;
	virtual void OnSlotAdded(UPanelSlot* InSlot) override;
	virtual void OnSlotRemoved(UPanelSlot* InSlot) override;
	//~ End UPanelWidget Interface

	void HandleSelectedIndexChanged(int32 Index);
	void HandleSelectorAngleChanged(float Angle);

	TSharedPtr<SRadialMenu> MyRadialMenu;

private:
	/** Hands Background to the Slate widget, which paints it. */
	void PushBrushToSlate();
	/** Creates the dynamic material from a material Background, once per panel. */
	void MakeBorderDynamicMaterial();
	/** Keeps the drawn sectors in step with the children. */
	void UpdateSectorsAmount();
};
