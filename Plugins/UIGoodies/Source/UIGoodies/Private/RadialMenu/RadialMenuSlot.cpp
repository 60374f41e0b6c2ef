/*
 * Keeps a slot's weight and content for UMG and mirrors them into a slot owned by the Slate menu.
 * Slot is null after ReleaseSlateResources, and Weight then holds the value until BuildSlot
 * exposes a new one.
 */
#include "RadialMenu/RadialMenuSlot.h"
#include "Components/Widget.h"
#include "Widgets/SNullWidget.h"

float URadialMenuSlot::GetWeight() const
{
	return Slot ? Slot->GetWeight() : Weight;
}

void URadialMenuSlot::SetWeight(float InWeight)
{
	Weight = InWeight;
	if (Slot)
	{
		Slot->SetWeight(FMath::Max(InWeight, 0.f));
	}
}

void URadialMenuSlot::BuildSlot(TSharedRef<SRadialMenu> Menu)
{
	// The Slate slot exists, and is exposed, before the content widget is built.
	Menu->AddSlot().Expose(Slot).Weight(Weight)[Content ? Content->TakeWidget() : SNullWidget::NullWidget];
	// A new weight changes the share of every sector, so they are all worked out again.
	Menu->ComputeSectors();
}

void URadialMenuSlot::SynchronizeProperties()
{
	SetWeight(Weight);
}

void URadialMenuSlot::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	Slot = nullptr;
}
