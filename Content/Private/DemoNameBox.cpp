// The demo's name box: a validated text box that refuses anything but letters and spaces and wants three letters.
#include "DemoNameBox.h"

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/Overlay.h"
#include "Components/OverlaySlot.h"
#include "Components/TextBlock.h"
#include "Content/ContentClassBuilder.h"
#include "Content/ContentRegistry.h"
#include "DemoAssetPaths.h"
#include "DemoStory.h"
#include "EnhancedInputComponent.h"
#include "Framework/Application/SlateApplication.h"
#include "ExtendedEditableTextBox.h"
#include "Framework/PlayerControllerBase.h"
#include "InputAction.h"
#include "TextLenghtValidator.h"
#include "TextValidatorBase.h"

namespace
{
	// Registration and loading share these constants, so the two cannot drift apart. The package
	// paths given to the class builders are written out separately and must agree with them.
	const TCHAR* const NameBoxPath = TEXT("/Game/UI/WBP_NameBox.WBP_NameBox_C");
	const TCHAR* const HeroNameBoxPath = TEXT("/Game/UI/BP_HeroNameBox.BP_HeroNameBox_C");
	const TCHAR* const NameLettersPath = TEXT("/Game/UI/BP_NameLetters.BP_NameLetters_C");

	// A weak pointer does not keep the widget alive. If the box is destroyed without Close, for
	// example along with its world, Get returns null and Open makes a new one.
	TWeakObjectPtr<UUserWidget> GOpenBox;

	// Does nothing visible when no box is open. Clearing the pointer makes the next Open create a
	// fresh box instead of showing the old one with its text.
	void Close()
	{
		if (UUserWidget* Box = GOpenBox.Get())
		{
			DemoStory::Record({EDemoStoryEvent::NameBoxClosed, Box->GetClass()->GetName()});
			Box->RemoveFromParent();
		}
		GOpenBox.Reset();
	}

	UClass* BuildNameLetters()
	{
		return FContentClassBuilder(TEXT("/Game/UI/BP_NameLetters"), UTextValidatorBase::StaticClass())
			.Override(TEXT("ReceiveValidateText"), [](UTextValidatorBase* Self, const FText& Text, FText&)
			{
				const FString Name = Text.ToString();
				// The first character that is neither a letter nor a space ends the check: "Ann3"
				// is refused at the 3 and recorded whole. Empty text passes, so this validator
				// does not stop the player from clearing the box.
				for (const TCHAR Character : Name)
				{
					if (!FChar::IsAlpha(Character) && Character != TEXT(' '))
					{
						DemoStory::Record({EDemoStoryEvent::NameRefused, Self->GetClass()->GetName(), Name});
						return false;
					}
				}
				return true;
			})
			.Build();
	}

	UClass* BuildHeroNameBox()
	{
		// The commit type is ignored, so a commit through lost focus is handled just like one
		// through Enter.
		return FContentClassBuilder(TEXT("/Game/UI/BP_HeroNameBox"), UExtendedEditableTextBox::StaticClass())
			.Override(TEXT("ReceiveHandleOnTextCommitted"), [](UExtendedEditableTextBox* Self, const FText& Text, ETextCommit::Type)
			{
				const FString Who = Self->GetClass()->GetName();
				DemoStory::Record({EDemoStoryEvent::NameCommitted, Who, Text.ToString()});
				// The outcome is read from the error line and not checked a second time, which
				// relies on the base class having run the commit validators before this event.
				// Without an error widget the text counts as empty and the box closes.
				const FString Error = Self->ErrorMessageTextWidget ? Self->ErrorMessageTextWidget->GetText().ToString() : FString();
				DemoStory::Record({EDemoStoryEvent::NameErrorText, Who, Error});
				if (Error.IsEmpty())
				{
					// Comes last because it removes the widget that contains Self, the very box
					// whose event is running.
					Close();
				}
			})
			.Build();
	}

	UClass* BuildNameBox()
	{
		return FContentClassBuilder(TEXT("/Game/UI/WBP_NameBox"), UUserWidget::StaticClass())
			.Instanced(TEXT("WidgetTree"), UWidgetTree::StaticClass(), [](UWidgetTree* Tree)
			{
				UOverlay* Screen = Tree->ConstructWidget<UOverlay>(UOverlay::StaticClass(), TEXT("Screen"));
				// Open looks this widget up by the name "NameBox"; under another name it would not
				// be found and the box would open without keyboard focus.
				UExtendedEditableTextBox* Box = Tree->ConstructWidget<UExtendedEditableTextBox>(LoadClass<UExtendedEditableTextBox>(nullptr, HeroNameBoxPath), TEXT("NameBox"));
				UTextBlock* Error = Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("NameError"));
				// The box gets a text block outside itself for its errors, the same one that the
				// commit handler reads to decide whether to close.
				Box->ErrorMessageTextWidget = Error;
				Box->ErrorWidgetStyle.ForegroundColor = FSlateColor(FLinearColor::Red);
				// Letters and length go into separate lists on purpose: a name being typed has to
				// pass through one and two letters, so the minimum can only be required once the
				// text is committed.
				Box->AllowedTextValidators.Add(NewObject<UTextValidatorBase>(Box, LoadClass<UTextValidatorBase>(nullptr, NameLettersPath)));
				UTextLenghtValidator* Length = NewObject<UTextLenghtValidator>(Box);
				Length->MinValue = 3;
				Length->MaxValue = 16;
				Length->MinValueErrorMessage = FText::FromString(TEXT("A name has at least three letters"));
				Length->MaxValueErrorMessage = FText::FromString(TEXT("A name has at most sixteen letters"));
				Box->TextCommittedValidators.Add(Length);
				UOverlaySlot* Centre = Cast<UOverlaySlot>(Screen->AddChild(Box));
				Centre->SetHorizontalAlignment(HAlign_Center);
				Centre->SetVerticalAlignment(VAlign_Center);
				UOverlaySlot* Below = Cast<UOverlaySlot>(Screen->AddChild(Error));
				Below->SetHorizontalAlignment(HAlign_Center);
				Below->SetVerticalAlignment(VAlign_Bottom);
				// The widget draws its tree from the root, so without this line none of the
				// widgets built above would appear.
				Tree->RootWidget = Screen;
			})
			.Build();
	}

	void Open(APlayerControllerBase* Controller)
	{
		// Enter takes the focus from the box; N on a box still open gives it back.
		UUserWidget* Widget = GOpenBox.Get();
		if (!Widget)
		{
			Widget = CreateWidget<UUserWidget>(Controller, LoadClass<UUserWidget>(nullptr, NameBoxPath));
			if (!Widget)
			{
				return;
			}
			// Has to come before the focus call below, since adding to the viewport builds the
			// Slate widget that can take the focus.
			Widget->AddToViewport();
			GOpenBox = Widget;
		}
		UWidget* Box = Widget->WidgetTree->FindWidget(TEXT("NameBox"));
		if (Box)
		{
			// Typed keys must reach the box, not the hero.
			Box->SetKeyboardFocus();
		}
		const TSharedPtr<SWidget> Focused = FSlateApplication::Get().GetUserFocusedWidget(0);
		// The number is 1 only if the first user's focus really rests on the box's own Slate
		// widget, so the record shows whether the focus call worked and not merely that it was
		// made.
		DemoStory::Record({EDemoStoryEvent::NameBoxOpened, Widget->GetClass()->GetName(), FString(), Box && Focused == Box->GetCachedWidget() ? 1.0 : 0.0});
	}

	struct FDemoNameBoxAssets
	{
		FDemoNameBoxAssets()
		{
			FContentRegistry& Registry = FContentRegistry::Get();
			Registry.RegisterFactory(FSoftObjectPath(NameLettersPath), &BuildNameLetters);
			Registry.RegisterFactory(FSoftObjectPath(HeroNameBoxPath), &BuildHeroNameBox);
			Registry.RegisterFactory(FSoftObjectPath(NameBoxPath), &BuildNameBox);
		}
	};

	const FDemoNameBoxAssets GDemoNameBoxAssets;
}

namespace DemoNameBox
{
	// Needs a valid controller whose input component already exists, which is why
	// BP_PlayerController calls it from begin play.
	void BindOpen(APlayerControllerBase* Controller)
	{
		UEnhancedInputComponent* Input = Cast<UEnhancedInputComponent>(Controller->InputComponent);
		const UInputAction* NameHero = LoadObject<UInputAction>(nullptr, DEMO_PATH_IA_NAME_HERO);
		if (Input && NameHero)
		{
			// Open runs on every new press, also while a box is showing, so it has to handle both
			// cases. Started keeps a held key from calling it again each frame.
			Input->BindActionValueLambda(NameHero, ETriggerEvent::Started, [Controller](const FInputActionValue&) { Open(Controller); });
		}
	}
}
