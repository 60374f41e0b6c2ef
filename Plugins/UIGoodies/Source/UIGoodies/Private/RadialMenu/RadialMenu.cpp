/*
 * Wraps the Slate radial menu as a UMG panel: it holds the designer's settings, builds the Slate
 * widget from them and hands later changes on. The selected index and the selector angle come back
 * through two delegates, whose handlers set parameters of a dynamic border material; the index is
 * also broadcast to listeners. That dynamic material takes the place of the plain one in
 * Background when the widget is rebuilt. While no Slate widget exists, the brush setters only
 * store their value, and RebuildWidget later picks up the slots.
 */
#include "RadialMenu/RadialMenu.h"
#include "Engine/Texture2D.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "RadialMenu/RadialMenuSlot.h"
#include "RadialMenu/SRadialMenu.h"
#include "Slate/SlateBrushAsset.h"

namespace
{
	// The background material has to offer scalar parameters with these names for the border to
	// follow the menu.
	const FName SectorsAmountParameter(TEXT("SectorsAmount"));
	const FName SelectorAngleParameter(TEXT("SelectorAngle"));
	const FName SelectedSectorAngleParameter(TEXT("SelectedSectorAngle"));
}

URadialMenu::URadialMenu()
{
	// The panel itself takes no pointer hits, but its children still can.
	Visibility = ESlateVisibility::SelfHitTestInvisible;
}

int32 URadialMenu::GetSelectedSlot() const
{
	return MyRadialMenu ? MyRadialMenu->GetSelectedIndex() : INDEX_NONE;
}

void URadialMenu::SelectSlot(int32 SlotIndex)
{
	if (MyRadialMenu)
	{
		MyRadialMenu->SnapToSlot(SlotIndex);
	}
}

void URadialMenu::SetBrush(const FSlateBrush& Brush)
{
	Background = Brush;
	PushBrushToSlate();
}

void URadialMenu::SetBrushFromAsset(USlateBrushAsset* Asset)
{
	// A null asset resets the background to a default brush.
	Background = Asset ? Asset->Brush : FSlateBrush();
	PushBrushToSlate();
}

void URadialMenu::SetBrushFromMaterial(UMaterialInterface* Material)
{
	Background.SetResourceObject(Material);
	PushBrushToSlate();
}

void URadialMenu::SetBrushFromTexture(UTexture2D* Texture)
{
	Background.SetResourceObject(Texture);
	PushBrushToSlate();
}

void URadialMenu::PushBrushToSlate()
{
	if (MyRadialMenu)
	{
		// Slate receives a pointer to this object's own brush, not a copy, so Background has to
		// stay alive while the Slate menu uses it.
		MyRadialMenu->SetRadialMenuBrush(&Background);
	}
}

TSharedRef<SWidget> URadialMenu::RebuildWidget()
{
	MyRadialMenu = SNew(SRadialMenu)
		.PreferredRadius(PreferredRadius)
		.StartingAngle(StartingAngle)
		.OnSelectedIndexChanged(SRadialMenu::FOnSelectedIndexChanged::CreateUObject(this, &URadialMenu::HandleSelectedIndexChanged))
		.OnSelectorAngleChanged(SRadialMenu::FOnSelectorAngleChanged::CreateUObject(this, &URadialMenu::HandleSelectorAngleChanged))
		.CursorSpeed(CursorSpeed);

	// Covers the slots that were added before the Slate menu existed; later ones arrive through
	// OnSlotAdded.
	for (const TObjectPtr<UPanelSlot>& PanelSlot : Slots)
	{
		if (URadialMenuSlot* TypedSlot = Cast<URadialMenuSlot>(PanelSlot.Get()))
		{
			TypedSlot->Parent = this;
			TypedSlot->BuildSlot(MyRadialMenu.ToSharedRef());
		}
	}

	// The dynamic material is kept across rebuilds, so it is made only if there is none yet.
	if (!BorderDynamicMaterial)
	{
		MakeBorderDynamicMaterial();
	}

	MyRadialMenu->RegisterAnalogCursor(bMouseAsAnalogCursor, StickType);
	return MyRadialMenu.ToSharedRef();
}

void URadialMenu::MakeBorderDynamicMaterial()
{
	UObject* Resource = Background.GetResourceObject();
	UMaterialInterface* Material = Cast<UMaterialInterface>(Resource);
	// Without a material, or with one that is already dynamic, BorderDynamicMaterial stays unset
	// and the handlers skip their parameter updates.
	if (!Material || Material->IsA<UMaterialInstanceDynamic>())
	{
		return;
	}

	BorderDynamicMaterial = UMaterialInstanceDynamic::Create(Material, nullptr);
	Background.SetResourceObject(BorderDynamicMaterial);
	UpdateSectorsAmount();
}

void URadialMenu::UpdateSectorsAmount()
{
	if (IsValid(BorderDynamicMaterial))
	{
		// Counts the panel's slots whatever their weight, so a slot of weight 0 is included.
		BorderDynamicMaterial->SetScalarParameterValue(SectorsAmountParameter, float(Slots.Num()));
	}
}

void URadialMenu::SynchronizeProperties()
{
	Super::SynchronizeProperties();
	if (!MyRadialMenu)
	{
		return;
	}

	MyRadialMenu->SetStartingAngle(StartingAngle);
	MyRadialMenu->SetRadialMenuBrush(&Background);
	MyRadialMenu->SetPreferredRadius(PreferredRadius);
	MyRadialMenu->SetMouseAsAnalogCursor(bMouseAsAnalogCursor);
	MyRadialMenu->SetCursorSpeed(CursorSpeed);
}

void URadialMenu::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	// Once the last reference is gone, the Slate menu's destructor unregisters its input
	// processor.
	MyRadialMenu.Reset();
}

UClass* URadialMenu::GetSlotClass() const
{
	return URadialMenuSlot::StaticClass();
}

void URadialMenu::OnSlotAdded(UPanelSlot* InSlot)
{
	if (MyRadialMenu)
	{
		CastChecked<URadialMenuSlot>(InSlot)->BuildSlot(MyRadialMenu.ToSharedRef());
	}
	UpdateSectorsAmount();
}

void URadialMenu::OnSlotRemoved(UPanelSlot* InSlot)
{
	if (MyRadialMenu && InSlot->Content)
	{
		// RemoveSlot finds the Slate slot by its content widget, so that widget must still be
		// cached at this point.
		if (const TSharedPtr<SWidget> Widget = InSlot->Content->GetCachedWidget())
		{
			MyRadialMenu->RemoveSlot(Widget.ToSharedRef());
		}
	}
	UpdateSectorsAmount();
}

void URadialMenu::HandleSelectedIndexChanged(int32 Index)
{
	// Listeners are told first, so they hear of the change even when there is no dynamic material.
	OnSelectionChanged.Broadcast(Index);
	if (!IsValid(BorderDynamicMaterial))
	{
		return;
	}

	const SRadialMenu::FSlot* Selected = MyRadialMenu ? MyRadialMenu->GetSlot(Index) : nullptr;
	// A missing menu or slot sets the angle to 0.
	BorderDynamicMaterial->SetScalarParameterValue(SelectedSectorAngleParameter, Selected ? Selected->GetAngle() : 0.f);
}

void URadialMenu::HandleSelectorAngleChanged(float Angle)
{
	if (IsValid(BorderDynamicMaterial))
	{
		BorderDynamicMaterial->SetScalarParameterValue(SelectorAngleParameter, Angle);
	}
}
