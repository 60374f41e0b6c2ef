// The demo's potions menu: a radial menu of three potions in the viewport while Tab is held; the stick picks one.
#include "DemoPotionsMenu.h"

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/Border.h"
#include "Components/Overlay.h"
#include "Components/OverlaySlot.h"
#include "Components/SizeBox.h"
#include "Components/TextBlock.h"
#include "Content/ContentClassBuilder.h"
#include "Content/ContentRegistry.h"
#include "Content/PropertyValue.h"
#include "DemoBindings.h"
#include "DemoStory.h"
#include "Framework/PlayerControllerBase.h"
#include "RadialMenu/RadialMenu.h"
#include "UnrealClient.h"

namespace
{
	const TCHAR* const PotionsMenuPath = TEXT("/Game/UI/WBP_PotionsMenu.WBP_PotionsMenu_C");

	/** The menu on screen; the content keeps it between the open and the close. */
	TWeakObjectPtr<UUserWidget> GOpenMenu;

	const TCHAR* const RadialMenuName = TEXT("Potions");

	/** Counter-clockwise from the right, as the menu lays its children out. */
	const TCHAR* const GPotions[] = {TEXT("Healing"), TEXT("Stamina"), TEXT("Strength")};

	UBorder* MakePotion(UWidgetTree* Tree, const TCHAR* Name)
	{
		UBorder* Frame = Tree->ConstructWidget<UBorder>(UBorder::StaticClass(), FName(Name));
		Frame->SetBrushColor(FLinearColor(0.3f, 0.1f, 0.1f, 0.9f));
		Frame->SetPadding(FMargin(12.f, 6.f));
		UTextBlock* Label = Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass());
		Label->SetText(FText::FromString(Name));
		Frame->SetContent(Label);
		return Frame;
	}

	UClass* BuildPotionsMenu()
	{
		return FContentClassBuilder(TEXT("/Game/UI/WBP_PotionsMenu"), UUserWidget::StaticClass())
			.Instanced(TEXT("WidgetTree"), UWidgetTree::StaticClass(), [](UWidgetTree* Tree)
			{
				// The potions on a circle in a square in the middle of the screen.
				UOverlay* Screen = Tree->ConstructWidget<UOverlay>(UOverlay::StaticClass(), TEXT("Screen"));
				USizeBox* Square = Tree->ConstructWidget<USizeBox>(USizeBox::StaticClass(), TEXT("Square"));
				Square->SetWidthOverride(320.f);
				Square->SetHeightOverride(320.f);
				URadialMenu* Menu = Tree->ConstructWidget<URadialMenu>(URadialMenu::StaticClass(), RadialMenuName);
				Menu->SetBrush(FSlateColorBrush(FLinearColor(0.1f, 0.1f, 0.3f, 0.8f)));
				// The labels are wider than tall: a smaller circle keeps them inside the square.
				PropertyValue<float>(Menu, TEXT("PreferredRadius")) = 0.7f;
				for (const TCHAR* Potion : GPotions)
				{
					Menu->AddChild(MakePotion(Tree, Potion));
				}
				Square->AddChild(Menu);
				UOverlaySlot* Centre = Cast<UOverlaySlot>(Screen->AddChild(Square));
				Centre->SetHorizontalAlignment(HAlign_Center);
				Centre->SetVerticalAlignment(VAlign_Center);
				Tree->RootWidget = Screen;
			})
			.Function(TEXT("OnPotionSelected"), URadialMenu::FOnSelectionChanged::GetDelegateSignature(), [](UUserWidget* Self, int32 SelectedChild)
			{
				const TCHAR* Potion = SelectedChild >= 0 && SelectedChild < int32(UE_ARRAY_COUNT(GPotions)) ? GPotions[SelectedChild] : TEXT("");
				DemoStory::Record({EDemoStoryEvent::PotionSelected, Self->GetClass()->GetName(), Potion, double(SelectedChild)});
			})
			.Override(TEXT("Construct"), [](UUserWidget* Self)
			{
				if (URadialMenu* Menu = Cast<URadialMenu>(Self->WidgetTree->FindWidget(RadialMenuName)))
				{
					BindContentFunction(Menu->OnSelectionChanged, Self, TEXT("OnPotionSelected"));
				}
			})
			.Build();
	}

	struct FDemoPotionsMenuAsset
	{
		FDemoPotionsMenuAsset() { FContentRegistry::Get().RegisterFactory(FSoftObjectPath(PotionsMenuPath), &BuildPotionsMenu); }
	};

	const FDemoPotionsMenuAsset GDemoPotionsMenuAsset;
}

namespace DemoPotionsMenu
{
	void Show(APlayerControllerBase* Controller)
	{
		UUserWidget* Menu = CreateWidget<UUserWidget>(Controller, LoadClass<UUserWidget>(nullptr, PotionsMenuPath));
		if (!Menu)
		{
			return;
		}
		Menu->AddToViewport();
		GOpenMenu = Menu;
		FScreenshotRequest::RequestScreenshot(TEXT("PotionsMenu"), true, false);
	}

	void Hide()
	{
		if (UUserWidget* Menu = GOpenMenu.Get())
		{
			Menu->RemoveFromParent();
		}
		GOpenMenu.Reset();
	}
}
