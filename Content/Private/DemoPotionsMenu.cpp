// The demo's potions menu: a framed title in the viewport while Tab is held.
#include "DemoPotionsMenu.h"

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/Border.h"
#include "Components/Overlay.h"
#include "Components/OverlaySlot.h"
#include "Components/TextBlock.h"
#include "Content/ContentClassBuilder.h"
#include "Content/ContentRegistry.h"
#include "Framework/PlayerControllerBase.h"
#include "UnrealClient.h"

namespace
{
	const TCHAR* const PotionsMenuPath = TEXT("/Game/UI/WBP_PotionsMenu.WBP_PotionsMenu_C");

	/** The menu on screen; the content keeps it between the open and the close. */
	TWeakObjectPtr<UUserWidget> GOpenMenu;

	UClass* BuildPotionsMenu()
	{
		return FContentClassBuilder(TEXT("/Game/UI/WBP_PotionsMenu"), UUserWidget::StaticClass())
			.Instanced(TEXT("WidgetTree"), UWidgetTree::StaticClass(), [](UWidgetTree* Tree)
			{
				// A framed title in the middle of the screen.
				UOverlay* Screen = Tree->ConstructWidget<UOverlay>(UOverlay::StaticClass(), TEXT("Screen"));
				UBorder* Frame = Tree->ConstructWidget<UBorder>(UBorder::StaticClass(), TEXT("Frame"));
				Frame->SetBrushColor(FLinearColor(0.1f, 0.1f, 0.3f, 0.8f));
				UTextBlock* Title = Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("Title"));
				Title->SetText(FText::FromString(TEXT("Potions")));
				Frame->SetContent(Title);
				Frame->SetPadding(FMargin(40.f, 20.f));
				UOverlaySlot* Centre = Cast<UOverlaySlot>(Screen->AddChild(Frame));
				Centre->SetHorizontalAlignment(HAlign_Center);
				Centre->SetVerticalAlignment(VAlign_Center);
				Tree->RootWidget = Screen;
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
