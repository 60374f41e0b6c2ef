/*
 * Drives a validated text box with key and focus events sent through Slate and checks its text,
 * its error display and the order of its callbacks. A test sets up validators, calls Show to build
 * the widget and Focus to direct keys to it, then types, erases or commits. Allowed-text
 * validators can undo a keystroke, change validators show an error while typing, and commit
 * validators run once the text is committed. Listeners and logging validators append to one shared
 * log, which TakeLog empties between steps so that each expectation covers a single action.
 */
#include "Components/TextBlock.h"
#include "Content/ContentClassBuilder.h"
#include "Content/ContentRegistry.h"
#include "Content/PropertyValue.h"
#include "CoreTestPrinters.h"
#include "ExtendedEditableTextBox.h"
#include "Framework/Application/SlateApplication.h"
#include "IsNumberValidator.h"
#include "NotEmptyTextValidator.h"
#include "NumberInRangeTextValidator.h"
#include "TextLenghtValidator.h"
#include "UObject/Package.h"
#include "Widgets/SWindow.h"

#include <gtest/gtest.h>

namespace
{
	using FLog = TArray<FString>;
}

/**
 * A validated text box in a window, typed into through the Slate application. Its content class, a logging validator
 * and a listener bound to both delegates write one shared log, so the order of broadcasts, events and validation shows.
 */
class FExtendedEditableTextBoxTest : public testing::Test
{
protected:
	void SetUp() override
	{
		// The application has to exist before a window can be added to it or events sent.
		FSlateApplication::Create();
		Window = FSlateApplication::Get().AddWindow(SNew(SWindow).ClientSize(FVector2D(400, 300)));

		// The lambdas hold their own reference to the log, so it lives as long as the classes
		// built from them.
		const TSharedRef<FLog> SharedLog = Log;
		BoxClass = FContentClassBuilder(TEXT("/Game/UI/WBP_NameBox"), UExtendedEditableTextBox::StaticClass())
			.Override(TEXT("Construct"), [SharedLog](UExtendedEditableTextBox*) { SharedLog->Add(TEXT("Construct")); })
			.Override(TEXT("ReceiveHandleOnTextCommitted"), [SharedLog](UExtendedEditableTextBox*, const FText& Text, ETextCommit::Type Method) {
				SharedLog->Add(FString::Printf(TEXT("ReceiveHandleOnTextCommitted %s %d"), *Text.ToString(), int32(Method)));
			})
			.Build();
		// Accepts whatever it is given and logs its object name with the text, so it shows when a
		// validator group ran without changing the outcome.
		LoggingValidatorClass = FContentClassBuilder(TEXT("/Game/UI/BP_LogText"), UTextValidatorBase::StaticClass())
			.Override(TEXT("ReceiveValidateText"), [SharedLog](UTextValidatorBase* Self, const FText& Text, FText&) {
				SharedLog->Add(Self->GetName() + TEXT(" ") + Text.ToString());
				return true;
			})
			.Build();
		// Each function is built with the signature of the delegate it will be bound to, so the
		// broadcast's parameters arrive in the lambda's arguments.
		UClass* ListenerClass = FContentClassBuilder(TEXT("/Game/UI/BP_BoxListener"), UObject::StaticClass())
			.Function(TEXT("Changed"), UEditableTextBox::FOnEditableTextBoxChangedEvent::GetDelegateSignature(),
				[SharedLog](UObject*, const FText& Text) { SharedLog->Add(TEXT("OnTextChanged ") + Text.ToString()); })
			.Function(TEXT("Committed"), UEditableTextBox::FOnEditableTextBoxCommittedEvent::GetDelegateSignature(),
				[SharedLog](UObject*, const FText& Text, ETextCommit::Type Method) {
					SharedLog->Add(FString::Printf(TEXT("OnTextCommitted %s %d"), *Text.ToString(), int32(Method)));
				})
			.Build();
		// A fatal failure in SetUp keeps the test body from running with null classes.
		ASSERT_NE(BoxClass, nullptr);
		ASSERT_NE(LoggingValidatorClass, nullptr);
		ASSERT_NE(ListenerClass, nullptr);

		Box = NewObject<UExtendedEditableTextBox>(GetTransientPackage(), BoxClass, FName(TEXT("NameBox")));
		ErrorText = NewObject<UTextBlock>(Box, FName(TEXT("ErrorText")));
		Box->ErrorMessageTextWidget = ErrorText;
		// Red for errors and blue for normal make the two styles unequal, which ShowsErrorStyle
		// and the colour checks rely on.
		Box->ErrorWidgetStyle.ForegroundColor = FSlateColor(FLinearColor::Red);
		Box->WidgetStyle.ForegroundColor = FSlateColor(FLinearColor::Blue);

		UObject* Listener = NewObject<UObject>(GetTransientPackage(), ListenerClass);
		FScriptDelegate OnChanged;
		OnChanged.BindUFunction(Listener, TEXT("Changed"));
		Box->OnTextChanged.Add(OnChanged);
		FScriptDelegate OnCommitted;
		OnCommitted.BindUFunction(Listener, TEXT("Committed"));
		Box->OnTextCommitted.Add(OnCommitted);
	}

	void TearDown() override
	{
		// The window goes before the application that owns its handling, and the objects go last,
		// once no widget is left to refer to them.
		Window.Reset();
		FSlateApplication::Shutdown();
		FContentRegistry::Get().Reset();
		UE::CoreUObject::ShutdownObjectSystem();
	}

	void Show()
	{
		// TakeWidget builds the Slate widget, which also synchronises properties and raises
		// Construct; the tick then lets Slate process the new content.
		Window->SetContent(Box->TakeWidget());
		FSlateApplication::Get().Tick(1.f / 60.f);
	}

	// Needs Show first, because there is no cached widget to focus before then.
	void Focus() { FSlateApplication::Get().SetUserFocus(0, Box->GetCachedWidget()); }

	void Type(const TCHAR* Characters)
	{
		for (const TCHAR* At = Characters; *At; ++At)
		{
			// One event for each character, so validation sees each intermediate text: "4x" is
			// checked as "4" and then as "4x".
			FSlateApplication::Get().ProcessKeyCharEvent(FCharacterEvent(*At));
		}
	}

	void Backspace(int32 Count)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			FSlateApplication::Get().ProcessKeyDownEvent(FKeyEvent(EKeys::BackSpace));
		}
	}

	// Commits the text with method 1, OnEnter, the number that appears in the log.
	void Enter() { FSlateApplication::Get().ProcessKeyDownEvent(FKeyEvent(EKeys::Enter)); }

	FLog TakeLog()
	{
		// Moves the entries out but keeps the shared array itself, since the callbacks go on
		// writing to it.
		FLog Taken = MoveTemp(*Log);
		Log->Reset();
		return Taken;
	}

	UTextValidatorBase* NewLoggingValidator(const TCHAR* Name) { return NewObject<UTextValidatorBase>(Box, LoggingValidatorClass, FName(Name)); }

	// Fits validators with a single ErrorMessage; the length validator keeps its message in
	// another property and so has a helper of its own.
	template <typename T>
	T* NewValidator(const TCHAR* ErrorMessage)
	{
		T* Validator = NewObject<T>(Box);
		Validator->ErrorMessage = FText::FromString(ErrorMessage);
		return Validator;
	}

	UTextLenghtValidator* NewLengthValidator(int32 MaxLength, const TCHAR* ErrorMessage)
	{
		UTextLenghtValidator* Validator = NewObject<UTextLenghtValidator>(Box);
		Validator->MaxValue = MaxLength;
		Validator->MaxValueErrorMessage = FText::FromString(ErrorMessage);
		return Validator;
	}

	FString BoxText() const { return Box->GetText().ToString(); }
	FString ShownError() const { return ErrorText->GetText().ToString(); }
	// Compares the whole style, so it can tell the two apart only while they differ somewhere.
	bool ShowsErrorStyle() const { return Box->WidgetStyle == Box->ErrorWidgetStyle; }
	// Returns a reference to the box's stored normal style, looked up by property name.
	FEditableTextBoxStyle& NormalStyle() { return PropertyValue<FEditableTextBoxStyle>(Box, TEXT("NormalWidgetStyle")); }

	bool IsTextValid()
	{
		// Mirrors the function's parameter block, which is just the returned bool; ProcessEvent
		// writes the result into it.
		struct
		{
			bool ReturnValue = false;
		} Parms;
		Box->ProcessEvent(Box->FindFunction(TEXT("IsTextValid")), &Parms);
		return Parms.ReturnValue;
	}

	TSharedPtr<SWindow> Window;
	TSharedRef<FLog> Log = MakeShared<FLog>();
	UClass* BoxClass = nullptr;
	UClass* LoggingValidatorClass = nullptr;
	UExtendedEditableTextBox* Box = nullptr;
	UTextBlock* ErrorText = nullptr;
};

TEST_F(FExtendedEditableTextBoxTest, RefusedKeyPutsTheLastAcceptedTextBackAfterTheBroadcastButEmptyingIsAllowed)
{
	Box->SetText(FText::FromString(TEXT("12")));
	// The null entry checks that gaps in the list are skipped. The logger comes first, so it
	// records a text that the number validator then refuses.
	Box->AllowedTextValidators = {NewLoggingValidator(TEXT("Allowed")), nullptr, NewValidator<UIsNumberValidator>(TEXT("not a number"))};
	Show();
	Focus();
	// Showing a box with initial text counts as no change: no broadcast and no validation.
	EXPECT_EQ(TakeLog(), (FLog{TEXT("Construct")}));

	// The initial text from the properties is what the first refusal restores; validation runs once per key.
	Type(TEXT("a"));
	EXPECT_EQ(BoxText(), FString(TEXT("12")));
	// Listeners hear the refused "12a" before it is undone, and putting "12" back causes neither
	// another broadcast nor another validation.
	EXPECT_EQ(TakeLog(), (FLog{TEXT("OnTextChanged 12a"), TEXT("Allowed 12a")}));
	Type(TEXT("3"));
	EXPECT_EQ(BoxText(), FString(TEXT("123")));

	// Passes through "12" and "1" to an empty text, which is accepted and becomes the text to
	// restore: the refused "x" gives back nothing rather than "123".
	Backspace(3);
	EXPECT_EQ(BoxText(), FString());
	Type(TEXT("x"));
	EXPECT_EQ(BoxText(), FString());
	Type(TEXT("7"));
	EXPECT_EQ(BoxText(), FString(TEXT("7")));

	// Refusals are silent.
	EXPECT_EQ(ShownError(), FString());
	EXPECT_FALSE(ShowsErrorStyle());

	// Each rebuild raises Construct again.
	Box->ReleaseSlateResources(true);
	Show();
	EXPECT_EQ(TakeLog().Last(), FString(TEXT("Construct")));
}

TEST_F(FExtendedEditableTextBoxTest, TypingShowsTheFirstFailingChangeValidatorAndClearsItWhenFixed)
{
	Box->TextChangedValidators = {nullptr, NewValidator<UNotEmptyTextValidator>(TEXT("Enter a name")), NewLengthValidator(4, TEXT("Too long"))};
	Show();
	Focus();

	// Four characters are exactly the limit, so no error is shown yet.
	Type(TEXT("Hero"));
	EXPECT_EQ(ShownError(), FString());
	Type(TEXT("s"));
	// Unlike a refused key, a failing change validator leaves the text in place and reports it.
	EXPECT_EQ(BoxText(), FString(TEXT("Heros")));
	EXPECT_EQ(ShownError(), FString(TEXT("Too long")));
	EXPECT_TRUE(ShowsErrorStyle());

	Backspace(1);
	EXPECT_EQ(ShownError(), FString());
	EXPECT_EQ(Box->WidgetStyle, NormalStyle());
	EXPECT_EQ(Box->WidgetStyle.ForegroundColor, FSlateColor(FLinearColor::Blue));

	// The empty text satisfies the length limit but not the first real validator, so the message
	// is the other one.
	Backspace(4);
	EXPECT_EQ(ShownError(), FString(TEXT("Enter a name")));
}

TEST_F(FExtendedEditableTextBoxTest, CommitTrimsThenValidatesThenBroadcastsThenRaisesTheEvent)
{
	UNumberInRangeTextValidator* Range = NewObject<UNumberInRangeTextValidator>(Box);
	Range->MaxValue = 100;
	Range->MaxValueErrorMessage = FText::FromString(TEXT("Too big"));
	Box->TextChangedValidators = {NewLoggingValidator(TEXT("Changed"))};
	Box->TextCommittedValidators = {NewLoggingValidator(TEXT("Committed")), Range};
	Show();
	Focus();

	Type(TEXT("  42  "));
	// Discards what typing logged, leaving the commit's own entries.
	TakeLog();
	Enter();
	EXPECT_EQ(BoxText(), FString(TEXT("42")));
	// Trimming runs the change validators on "42" without an OnTextChanged broadcast. The commit
	// validators follow, then the delegate, then the class's event.
	EXPECT_EQ(TakeLog(), (FLog{TEXT("Changed 42"), TEXT("Committed 42"), TEXT("OnTextCommitted 42 1"), TEXT("ReceiveHandleOnTextCommitted 42 1")}));

	// A commit error is shown; fixing the text by typing hides it again.
	Focus();
	// Turns 42 into 420, above the maximum of 100. The range is a commit validator, so the error
	// appears at Enter and not at the key.
	Type(TEXT("0"));
	Enter();
	EXPECT_EQ(ShownError(), FString(TEXT("Too big")));
	EXPECT_TRUE(ShowsErrorStyle());

	// Moving focus away commits too, and a commit never runs the allowed-text gate.
	Box->AllowedTextValidators = {NewLoggingValidator(TEXT("Allowed"))};
	Focus();
	// Brings the text back to 42. The allowed-text validator runs for this key, and its entry is
	// discarded below so that the commit is seen alone.
	Backspace(1);
	TakeLog();
	FSlateApplication::Get().ClearUserFocus(0, EFocusCause::Mouse);
	// Method 2 is OnUserMovedFocus. No "Allowed" entry appears, and the order is the same as with
	// Enter.
	EXPECT_EQ(TakeLog(), (FLog{TEXT("Changed 42"), TEXT("Committed 42"), TEXT("OnTextCommitted 42 2"), TEXT("ReceiveHandleOnTextCommitted 42 2")}));
	EXPECT_EQ(ShownError(), FString());
}

TEST_F(FExtendedEditableTextBoxTest, CommitFailingAChangeValidatorSkipsCommitValidationButStillBroadcasts)
{
	Box->TextChangedValidators = {NewValidator<UIsNumberValidator>(TEXT("Not a number"))};
	Box->TextCommittedValidators = {NewLoggingValidator(TEXT("Committed"))};
	Show();
	Focus();

	Type(TEXT("4x"));
	EXPECT_EQ(ShownError(), FString(TEXT("Not a number")));
	TakeLog();
	Enter();
	// The missing "Committed 4x" entry shows that commit validation was skipped, yet both
	// listeners are still told of the invalid text. They can't take a commit as proof of validity.
	EXPECT_EQ(TakeLog(), (FLog{TEXT("OnTextCommitted 4x 1"), TEXT("ReceiveHandleOnTextCommitted 4x 1")}));
	EXPECT_EQ(ShownError(), FString(TEXT("Not a number")));
	EXPECT_TRUE(ShowsErrorStyle());
}

TEST_F(FExtendedEditableTextBoxTest, IsTextValidRunsChangeThenCommitValidatorsAndClearsAShownError)
{
	Box->TextChangedValidators = {NewValidator<UIsNumberValidator>(TEXT("Not a number"))};
	Box->TextCommittedValidators = {NewValidator<UNotEmptyTextValidator>(TEXT("Empty")), NewLengthValidator(2, TEXT("Too long"))};
	Show();
	Focus();
	Type(TEXT("4x"));
	ASSERT_EQ(ShownError(), FString(TEXT("Not a number")));

	Box->SetText(FText::FromString(TEXT("42")));
	// Setting text from code doesn't validate, so the old error stays until something checks
	// again.
	EXPECT_EQ(ShownError(), FString(TEXT("Not a number")));
	// "42" passes all three validators: it is a number, not empty, and exactly two characters
	// long.
	EXPECT_TRUE(IsTextValid());
	EXPECT_EQ(ShownError(), FString());
	EXPECT_FALSE(ShowsErrorStyle());

	// "420" is still a number, so it passes the change validator and fails at the length check of
	// the commit group.
	Box->SetText(FText::FromString(TEXT("420")));
	EXPECT_FALSE(IsTextValid());
	EXPECT_EQ(ShownError(), FString(TEXT("Too long")));
}

TEST_F(FExtendedEditableTextBoxTest, ErrorsAreNotDisplayedBeforeTheFirstSynchronisation)
{
	Box->TextChangedValidators = {NewValidator<UNotEmptyTextValidator>(TEXT("Empty"))};
	ErrorText->SetText(FText::FromString(TEXT("placeholder")));
	const FEditableTextBoxStyle Before = Box->WidgetStyle;

	// Show is never called, so the box has not synchronised and has no normal style recorded. The
	// verdict is still returned, but neither message nor style is touched.
	EXPECT_FALSE(IsTextValid());
	EXPECT_EQ(ShownError(), FString(TEXT("placeholder")));
	EXPECT_EQ(Box->WidgetStyle, Before);
}

TEST_F(FExtendedEditableTextBoxTest, SynchronisingDuringAnErrorKeepsTheNormalStyle)
{
	Box->TextChangedValidators = {NewValidator<UNotEmptyTextValidator>(TEXT("Empty"))};
	Show();
	Focus();
	Type(TEXT("a"));
	// Typing and erasing one character leaves an empty text that has been validated, which puts
	// the error style in WidgetStyle.
	Backspace(1);
	ASSERT_TRUE(ShowsErrorStyle());

	// Here WidgetStyle holds the red error style. Recording it as the normal one would leave the
	// box red even after the text is fixed.
	Box->SynchronizeProperties();
	EXPECT_EQ(NormalStyle().ForegroundColor, FSlateColor(FLinearColor::Blue));
	// Fixing the text must bring back the blue recorded before the error.
	Type(TEXT("b"));
	EXPECT_EQ(Box->WidgetStyle.ForegroundColor, FSlateColor(FLinearColor::Blue));

	// Without an error, a synchronisation takes the current style as the normal one.
	Box->WidgetStyle.ForegroundColor = FSlateColor(FLinearColor::Green);
	Box->SynchronizeProperties();
	EXPECT_EQ(NormalStyle().ForegroundColor, FSlateColor(FLinearColor::Green));
}

TEST_F(FExtendedEditableTextBoxTest, DestroyedErrorTextBlockOnlySkipsTheMessage)
{
	Box->TextChangedValidators = {NewValidator<UNotEmptyTextValidator>(TEXT("Empty"))};
	Show();
	Focus();
	// The box still points to the text block, but the object is no longer valid, so a plain null
	// test would not be enough.
	ErrorText->MarkAsGarbage();

	Type(TEXT("a"));
	Backspace(1);
	EXPECT_TRUE(ShowsErrorStyle());
	// The block can still be read here, and its text is empty because no message was written to
	// it.
	EXPECT_EQ(ShownError(), FString());
	Type(TEXT("b"));
	EXPECT_FALSE(ShowsErrorStyle());

	// A box with no error text block at all behaves the same: the style changes and the message is
	// skipped.
	Box->ErrorMessageTextWidget = nullptr;
	Backspace(1);
	EXPECT_TRUE(ShowsErrorStyle());
}
