/*
 * Connects a user widget's object side, a widget tree with one root, to Slate. Creation
 * initializes the object once; each Slate build wraps the root's widget in an SObjectWidget and
 * then runs the construct hook. A widget can also sit directly in a window's overlay, which
 * ViewportWindow remembers so that removal knows where to look.
 */
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Framework/Application/SlateApplication.h"
#include "Slate/SObjectWidget.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWindow.h"

UUserWidget* UUserWidget::CreateWidgetInstance(UObject* Outer, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	UClass* Class = UserWidgetClass.Get();
	if (!Outer || !Class || !Class->IsChildOf(UUserWidget::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}

	UUserWidget* Widget = NewObject<UUserWidget>(Outer, Class, WidgetName);
	Widget->Initialize();
	return Widget;
}

bool UUserWidget::Initialize()
{
	if (bInitialized)
	{
		return false;
	}

	// Set before the hook runs, so a nested Initialize call returns false instead of starting
	// over.
	bInitialized = true;
	if (!WidgetTree)
	{
		WidgetTree = NewObject<UWidgetTree>(this, TEXT("WidgetTree"));
	}
	// The tree exists by now, so the hook can already construct widgets in it.
	NativeOnInitialized();
	return true;
}

UWidget* UUserWidget::GetRootWidget() const
{
	return WidgetTree ? WidgetTree->RootWidget.Get() : nullptr;
}

TSharedRef<SWidget> UUserWidget::RebuildWidget()
{
	UWidget* Root = GetRootWidget();
	return SNew(SObjectWidget, this)[Root ? Root->TakeWidget() : SNullWidget::NullWidget];
}

void UUserWidget::OnWidgetRebuilt()
{
	Super::OnWidgetRebuilt();
	NativeConstruct();
}

void UUserWidget::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	if (UWidget* Root = GetRootWidget())
	{
		Root->ReleaseSlateResources(bReleaseChildren);
	}
}

void UUserWidget::AddToViewport(int32 ZOrder)
{
	if (IsInViewport() || !FSlateApplication::IsInitialized())
	{
		return;
	}
	const TSharedPtr<SWindow> Window = FSlateApplication::Get().GetActiveTopLevelWindow();
	if (!Window)
	{
		return;
	}

	// Reached only once a window is found, so the early returns above leave the widget where it
	// was.
	RemoveFromParent();
	Window->AddOverlaySlot(ZOrder)[TakeWidget()];
	ViewportWindow = Window;
}

void UUserWidget::RemoveFromParent()
{
	if (const TSharedPtr<SWindow> Window = ViewportWindow.Pin())
	{
		// Forgotten before the slot goes, so a nested call takes the Super path below. That path
		// also serves a widget whose window no longer exists.
		ViewportWindow.Reset();
		if (const TSharedPtr<SWidget> CachedWidget = GetCachedWidget())
		{
			Window->RemoveOverlaySlot(CachedWidget.ToSharedRef());
		}
		return;
	}
	Super::RemoveFromParent();
}

void UUserWidget::NativeOnInitialized()
{
	OnInitialized();
}

void UUserWidget::NativeConstruct()
{
	Construct();
}

void UUserWidget::NativeDestruct()
{
	Destruct();
}

void UUserWidget::NativeTick(const FGeometry&, float)
{
}
