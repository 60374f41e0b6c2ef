/*
 * Tests how UMG objects create, share and release their Slate widgets, and how they pass on input,
 * selections and material parameters. Most tests build widgets in the transient package, act on
 * them and compare the entries taken from UMGTestLog with an exact ordered list. Since Take
 * empties the log, each comparison covers just what happened since the one before. Tests that look
 * at drawing put the widget into the fixture's window and call Tick before reading the draw
 * elements.
 */
#include "Blueprint/UserWidget.h"
#include "Blueprint/UserWidgetPool.h"
#include "Blueprint/WidgetTree.h"
#include "Components/Border.h"
#include "Components/BorderSlot.h"
#include "Components/ComboBoxString.h"
#include "Components/Image.h"
#include "Components/TextBlock.h"
#include "Content/ContentClassBuilder.h"
#include "LoggingPanel.h"
#include "LoggingTextBox.h"
#include "LoggingUserWidget.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "UMGTestFixture.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Text/STextBlock.h"

using FStrings = TArray<FString>;

TEST_F(FUMGTest, TakeWidgetBuildsOnceSynchronizesAndRebuildsAfterRelease)
{
	ULoggingPanel* Panel = New<ULoggingPanel>(TEXT("Panel"));
	UImage* Icon = New<UImage>(TEXT("Icon"));
	ASSERT_NE(Panel->AddChild(Icon), nullptr);
	EXPECT_EQ(UMGTestLog::Take(), FStrings{TEXT("SlotAdded Icon")});
	// Adding a child builds no Slate widget; that waits for TakeWidget.
	EXPECT_FALSE(Panel->GetCachedWidget().IsValid());

	// Set before any Slate widget exists, so it can reach the widget only through the
	// synchronization that follows the build.
	Panel->SetVisibility(ESlateVisibility::Hidden);
	const TSharedRef<SWidget> First = Panel->TakeWidget();
	// The second call returns the cached widget, which is why the log below holds a single
	// rebuild.
	EXPECT_EQ(First, Panel->TakeWidget());
	EXPECT_EQ(UMGTestLog::Take(), (FStrings{TEXT("Rebuild"), TEXT("Synchronize"), TEXT("Rebuilt")}));
	EXPECT_EQ(First->GetVisibility(), EVisibility::Hidden);
	EXPECT_TRUE(Icon->GetCachedWidget().IsValid());

	Panel->ReleaseSlateResources(true);
	// The panel logs its own release before its slot's, and the slot is still attached at that
	// point.
	EXPECT_EQ(UMGTestLog::Take(), (FStrings{TEXT("Release"), TEXT("SlotRelease Icon in panel")}));
	EXPECT_FALSE(Panel->GetCachedWidget().IsValid());
	EXPECT_FALSE(Icon->GetCachedWidget().IsValid());

	// First still keeps the old widget alive, so the new one cannot reuse its address and a
	// different pointer proves a fresh build.
	EXPECT_NE(Panel->TakeWidget(), First);
	EXPECT_EQ(UMGTestLog::Take(), (FStrings{TEXT("Rebuild"), TEXT("Synchronize"), TEXT("Rebuilt")}));
}

TEST_F(FUMGTest, RemovingAChildNotifiesThePanelFirstThenReleasesTheSlot)
{
	ULoggingPanel* Panel = New<ULoggingPanel>(TEXT("Panel"));
	UImage* Kept = New<UImage>(TEXT("Kept"));
	UImage* Gone = New<UImage>(TEXT("Gone"));
	Panel->AddChild(Kept);
	UPanelSlot* GoneSlot = Panel->AddChild(Gone);
	Panel->TakeWidget();
	// Discards the entries of the setup, so the next comparison sees the removal alone.
	UMGTestLog::Take();

	EXPECT_TRUE(Panel->RemoveChild(Gone));
	// The order matters: OnSlotRemoved looks up the child's cached widget to take it out of the
	// overlay, which works only before the slot releases it.
	EXPECT_EQ(UMGTestLog::Take(), (FStrings{TEXT("SlotRemoved Gone with slate"), TEXT("SlotRelease Gone in panel")}));
	EXPECT_EQ(Gone->Slot, nullptr);
	EXPECT_EQ(GoneSlot->Parent, nullptr);
	EXPECT_EQ(GoneSlot->Content, nullptr);
	EXPECT_FALSE(Gone->GetCachedWidget().IsValid());
	// Two children were built into the overlay; Kept is the one left.
	EXPECT_EQ(Panel->GetOverlay()->GetNumWidgets(), 1);
	EXPECT_FALSE(Panel->RemoveChild(Gone));
	EXPECT_EQ(Panel->AddChild(nullptr), nullptr);

	// Adding a widget that sits in another panel moves it.
	ULoggingPanel* Other = New<ULoggingPanel>(TEXT("Other"));
	Other->AddChild(Kept);
	EXPECT_EQ(Panel->GetChildrenCount(), 0);
	EXPECT_EQ(Kept->GetParent(), Other);
}

TEST_F(FUMGTest, ContentWidgetTakesOneChildAndBorderDrawsItsBrush)
{
	UBorder* Border = New<UBorder>(TEXT("Border"));
	UTextBlock* Label = New<UTextBlock>(TEXT("Label"));
	Label->SetText(FText::FromString(TEXT("Potions")));
	UBorderSlot* LabelSlot = Cast<UBorderSlot>(Border->SetContent(Label));
	ASSERT_NE(LabelSlot, nullptr);
	// The border already holds Label, and a second child is refused instead of replacing it.
	EXPECT_EQ(Border->AddChild(New<UImage>(TEXT("Second"))), nullptr);
	LabelSlot->SetPadding(FMargin(10));
	Border->SetBrushColor(FLinearColor::Red);

	Window->SetContent(Border->TakeWidget());
	Tick();
	const TArray<FSlateDrawElement>& Elements = Window->GetDrawElements().GetDrawElements();
	// The border's box is painted first and the label's text on top of it, so the indexes below
	// rely on paint order.
	ASSERT_EQ(Elements.Num(), 2);
	EXPECT_EQ(Elements[0].GetElementType(), FSlateDrawElement::EElementType::ET_Box);
	EXPECT_EQ(Elements[0].GetTint(), FLinearColor::Red);
	EXPECT_EQ(Elements[1].GetText(), FString(TEXT("Potions")));
	// The padding of 10 shifts the label from the window's corner at (0, 0) to (10, 10).
	EXPECT_EQ(Elements[1].GetPaintGeometry().DrawPosition, FVector2f(10, 10));
}

TEST_F(FUMGTest, UserWidgetFromAContentClassGetsItsOwnTreeAndLivesWithItsSlateWidget)
{
	// Captured by reference in the Construct override, so it must outlive the calls made to that
	// override.
	TArray<FString> Events;
	UClass* Class = FContentClassBuilder(TEXT("/Game/UI/WBP_Potions"), ULoggingUserWidget::StaticClass())
		.Instanced(TEXT("WidgetTree"), UWidgetTree::StaticClass(), [](UWidgetTree* Tree) {
			// Fills the tree that each instance gets its own copy of, which the two Title lookups
			// below confirm.
			UBorder* Frame = Tree->ConstructWidget<UBorder>(UBorder::StaticClass(), TEXT("Frame"));
			Frame->SetContent(Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), TEXT("Title")));
			Tree->RootWidget = Frame;
		})
		.Override(TEXT("Construct"), [&Events](UUserWidget* Widget) { Events.Add(Widget->GetName() + TEXT(" content Construct")); })
		.Register();
	ASSERT_NE(Class, nullptr);

	UUserWidget* First = CreateWidget<UUserWidget>(GetTransientPackage(), Class, TEXT("First"));
	UUserWidget* Second = CreateWidget<UUserWidget>(GetTransientPackage(), Class, TEXT("Second"));
	ASSERT_NE(First, nullptr);
	// Creation without an owner, or from the plain UUserWidget class, gives null. The log check
	// after it shows that neither attempt initialized a widget.
	EXPECT_EQ(CreateWidget<UUserWidget>(nullptr, Class), nullptr);
	EXPECT_EQ(CreateWidget<UUserWidget>(GetTransientPackage(), UUserWidget::StaticClass()), nullptr);
	EXPECT_EQ(UMGTestLog::Take(), (FStrings{TEXT("First Initialized"), TEXT("Second Initialized")}));

	UTextBlock* FirstTitle = Cast<UTextBlock>(First->WidgetTree->FindWidget(TEXT("Title")));
	ASSERT_NE(FirstTitle, nullptr);
	EXPECT_NE(FirstTitle, Second->WidgetTree->FindWidget(TEXT("Title")));
	EXPECT_EQ(FirstTitle->GetParent(), First->GetRootWidget());

	First->AddToViewport(3);
	EXPECT_TRUE(First->IsInViewport());
	// Construct has already run when AddToViewport returns, without waiting for a tick.
	EXPECT_EQ(Events, FStrings{TEXT("First content Construct")});
	Tick();
	// The size is the window's full 400 x 300, as the widget fills the viewport.
	EXPECT_EQ(UMGTestLog::Take(), (FStrings{TEXT("First Construct"), TEXT("First Tick X=400.000 Y=300.000")}));
	EXPECT_TRUE(FirstTitle->GetCachedWidget().IsValid());

	First->RemoveFromParent();
	EXPECT_FALSE(First->IsInViewport());
	EXPECT_EQ(UMGTestLog::Take(), FStrings{TEXT("First Destruct")});
	// A removed widget must get no more ticks, so the log stays empty.
	Tick();
	EXPECT_TRUE(UMGTestLog::Take().IsEmpty());
}

TEST_F(FUMGTest, PoolReusesReleasedInstancesAndDropsSlateOnRequest)
{
	ULoggingPanel* Owner = New<ULoggingPanel>(TEXT("Owner"));
	FUserWidgetPool Pool(*Owner);
	FUserWidgetPool Unowned;
	// A pool without an owner cannot create instances and answers null.
	EXPECT_EQ(Unowned.GetOrCreateInstance(TSubclassOf<ULoggingUserWidget>(ULoggingUserWidget::StaticClass())), nullptr);

	const TSubclassOf<ULoggingUserWidget> Class(ULoggingUserWidget::StaticClass());
	ULoggingUserWidget* A = Pool.GetOrCreateInstance(Class);
	ULoggingUserWidget* B = Pool.GetOrCreateInstance(Class);
	ASSERT_NE(A, nullptr);
	EXPECT_NE(A, B);
	EXPECT_EQ(A->GetOuter(), Owner);
	UMGTestLog::Take();

	Pool.Release(A);
	// Releasing A twice must count once. A is then handed out again, and the active widgets are B
	// and A, two in all.
	Pool.Release(A);
	EXPECT_EQ(Pool.GetOrCreateInstance(Class), A);
	EXPECT_EQ(Pool.GetActiveWidgets().Num(), 2);
	// Release and reuse keep the Slate widget, so neither a Destruct nor a Construct is logged.
	EXPECT_TRUE(UMGTestLog::Take().IsEmpty());

	// The pool alone kept the Slate widgets alive: dropping them destructs the user widgets, which stay pooled.
	Pool.ReleaseAllSlateResources();
	EXPECT_EQ(UMGTestLog::Take().Num(), 2);
	EXPECT_EQ(Pool.GetActiveWidgets().Num(), 2);
	Pool.ReleaseAll();
	EXPECT_EQ(Pool.GetOrCreateInstance(Class), B);
	// B is the same object as before, but its Slate widget was dropped, so handing it out builds a
	// new one and constructs it again.
	EXPECT_EQ(UMGTestLog::Take(), FStrings{B->GetName() + TEXT(" Construct")});
}

TEST_F(FUMGTest, ComboBoxStringIgnoresAnIndexOutsideItsOptionsAndReportsSelections)
{
	UComboBoxString* Combo = New<UComboBoxString>(TEXT("Quality"));
	for (const TCHAR* Option : {TEXT("Low"), TEXT("Medium"), TEXT("High")})
	{
		Combo->AddOption(Option);
	}
	Combo->SetSelectedIndex(1);
	// With three options the valid indexes are 0 to 2, so 3 and -1 both leave "Medium" selected.
	Combo->SetSelectedIndex(3);
	Combo->SetSelectedIndex(-1);
	EXPECT_EQ(Combo->GetSelectedOption(), FString(TEXT("Medium")));
	EXPECT_EQ(Combo->GetSelectedIndex(), 1);
	EXPECT_EQ(Combo->GetOptionAtIndex(7), FString());

	TArray<FString> Selected;
	// Bound after the first selection, so "Medium" is not among the reported items.
	Combo->OnSelectionChanged.AddLambda([&Selected](FString Item, ESelectInfo::Type) { Selected.Add(Item); });
	Window->SetContent(Combo->TakeWidget());
	Combo->SetSelectedIndex(2);
	// Selecting the current index again is no change and reports nothing, so "High" is expected
	// once.
	Combo->SetSelectedIndex(2);
	EXPECT_EQ(Selected, FStrings{TEXT("High")});
	Tick();
	EXPECT_TRUE(Window->GetDrawElements().GetDrawElements().ContainsByPredicate([](const FSlateDrawElement& E) { return E.GetText() == TEXT("High"); }));

	Combo->ClearOptions();
	EXPECT_EQ(Combo->GetSelectedIndex(), INDEX_NONE);

	// A content class's default options are the first ones of every instance.
	UClass* Class = FContentClassBuilder(TEXT("/Game/UI/WBP_Difficulty"), UComboBoxString::StaticClass())
		.Default(TEXT("DefaultOptions"), TArray<FString>{TEXT("Easy"), TEXT("Hard")})
		.Register();
	ASSERT_NE(Class, nullptr);
	UComboBoxString* FromContent = NewObject<UComboBoxString>(GetTransientPackage(), Class);
	FromContent->AddOption(TEXT("Custom"));
	EXPECT_EQ(FromContent->GetOptionAtIndex(0), FString(TEXT("Easy")));
	// Two default options and the added "Custom" make three.
	EXPECT_EQ(FromContent->GetOptionCount(), 3);
	EXPECT_EQ(Combo->GetSelectedOption(), FString());
}

TEST_F(FUMGTest, EditableTextBoxRunsItsNativeHandlersForTypingAndCommit)
{
	ULoggingTextBox* TextBox = New<ULoggingTextBox>(TEXT("Age"));
	// Setting the text from code logs no change: the first entry expected below comes from the
	// typed key.
	TextBox->SetText(FText::FromString(TEXT("4")));
	TArray<FString> Commits;
	UClass* ListenerClass = FContentClassBuilder(TEXT("/Game/Tests/BP_CommitListener"), UObject::StaticClass())
		.Function(TEXT("Committed"), UEditableTextBox::FOnEditableTextBoxCommittedEvent::GetDelegateSignature(),
			[&Commits](UObject*, const FText& Text, ETextCommit::Type) { Commits.Add(Text.ToString()); })
		.Build();
	ASSERT_NE(ListenerClass, nullptr);
	FScriptDelegate OnCommitted;
	// A script delegate binds to an object and a function name, so the listener needs a content
	// class with a function of the matching signature.
	OnCommitted.BindUFunction(NewObject<UObject>(GetTransientPackage(), ListenerClass), TEXT("Committed"));
	TextBox->OnTextCommitted.Add(OnCommitted);
	const TSharedRef<SWidget> Slate = TextBox->TakeWidget();
	Window->SetContent(Slate);
	Tick();

	FSlateApplication& App = FSlateApplication::Get();
	// Key events go to the focused widget, so focus must be set before typing.
	App.SetUserFocus(0, Slate);
	App.ProcessKeyCharEvent(FCharacterEvent(TEXT('2')));
	App.ProcessKeyDownEvent(FKeyEvent(EKeys::Enter));
	// The "2" is added after the initial "4". The last number is the commit method, where 1 stands
	// for Enter.
	EXPECT_EQ(UMGTestLog::Take(), (FStrings{TEXT("Changed 42"), TEXT("Committed 42 1")}));
	EXPECT_EQ(Commits, FStrings{TEXT("42")});
	EXPECT_EQ(TextBox->GetText().ToString(), FString(TEXT("42")));
}

TEST_F(FUMGTest, DynamicMaterialParametersOverrideTheParentsAndImageMakesOneOnce)
{
	UMaterial* Material = New<UMaterial>(TEXT("M_Sectors"));
	Material->ScalarParameterDefaults.Add(TEXT("SectorsAmount"), 4.f);
	EXPECT_EQ(UMaterialInstanceDynamic::Create(nullptr, nullptr), nullptr);

	UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(Material, nullptr);
	ASSERT_NE(Instance, nullptr);
	EXPECT_EQ(Instance->GetParent(), Material);
	// Nothing is set on the instance yet, so the parent's default of 4 shows through until the 6
	// below overrides it.
	EXPECT_EQ(Instance->K2_GetScalarParameterValue(TEXT("SectorsAmount")), 4.f);
	Instance->SetScalarParameterValue(TEXT("SectorsAmount"), 6.f);
	// The parent has no such parameter, yet the instance stores the value; a name known to neither
	// reads as 0.
	Instance->SetScalarParameterValue(TEXT("SelectorAngle"), 90.f);
	EXPECT_EQ(Instance->K2_GetScalarParameterValue(TEXT("SectorsAmount")), 6.f);
	EXPECT_EQ(Instance->K2_GetScalarParameterValue(TEXT("SelectorAngle")), 90.f);
	EXPECT_EQ(Instance->K2_GetScalarParameterValue(TEXT("Missing")), 0.f);

	UImage* Image = New<UImage>(TEXT("Background"));
	// Without a material in the brush there is nothing to make an instance from.
	EXPECT_EQ(Image->GetDynamicMaterial(), nullptr);
	Image->SetBrushFromMaterial(Material);
	UMaterialInstanceDynamic* FromImage = Image->GetDynamicMaterial();
	ASSERT_NE(FromImage, nullptr);
	// The first call put the new instance into the brush, so the second finds it there and returns
	// it instead of making another.
	EXPECT_EQ(Image->GetDynamicMaterial(), FromImage);
	EXPECT_EQ(Image->Brush.GetResourceObject(), FromImage);
}
