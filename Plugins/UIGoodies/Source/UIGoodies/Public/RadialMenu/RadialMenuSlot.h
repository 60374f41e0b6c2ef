#pragma once

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "RadialMenu/SRadialMenu.h"
#include "RadialMenuSlot.generated.h"

/** A child's place in a radial menu: its weight, the share of the circle it takes. Points at the Slate slot it built. */
UCLASS()
class UIGOODIES_API URadialMenuSlot : public UPanelSlot
{
	GENERATED_BODY()

public:
	/** The Slate slot's weight once built, else the Weight property. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Layout|Radial Menu Slot")
	float GetWeight() const;

	/** Stores the value as given; the Slate slot gets it raised to 0. Sectors move at the next child addition. */
	UFUNCTION(BlueprintCallable, Category = "Layout|Radial Menu Slot")
	void SetWeight(float InWeight);

	/** Appends the content to the menu and lays the sectors out again. */
	void BuildSlot(TSharedRef<SRadialMenu> Menu);

	//~ Begin UPanelSlot Interface
	virtual void SynchronizeProperties() override;
	//~ End UPanelSlot Interface

	//~ Begin UVisual Interface
	virtual void ReleaseSlateResources(bool bReleaseChildren) override;
	//~ End UVisual Interface

protected:
	/** The child's share of the circle. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Radial Menu Slot")
	float Weight = 1.f;

private:
	/** Owned by the Slate widget. */
	SRadialMenu::FSlot* Slot = nullptr;
};
