/*
 * Sends synthetic pointer, key and analog events through the Slate application and checks who
 * receives them and in which order. Recording widgets and input processors append "Name:Event"
 * strings to one shared log, which tests compare as a whole with an expected list, so a missing,
 * extra or reordered entry fails. The fixture nests one recorder inside another: tunnelling shows
 * as Outer before Inner, bubbling as Inner before Outer. Reply switches have to be set before the
 * event they affect, and the log is reset between the steps of a test.
 */
#include "Framework/Application/IInputProcessor.h"
#include "GenericPlatform/ICursor.h"
#include "SlateTestSupport.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SOverlay.h"

namespace
{
	using FEventLog = TArray<FString>;

	/** A border that logs every pointer event it gets and answers with the replies it is told to give. */
	class SRecorder : public SBorder
	{
	public:
		// Keeps only the address of the log, so the log has to outlive the recorder's last event.
		// Must run before any event arrives, since Record dereferences that pointer.
		void Setup(FString InName, FEventLog& InLog)
		{
			Name = MoveTemp(InName);
			Log = &InLog;
		}
		// These switches are read when an event arrives, so a test can flip them between two
		// presses. While they are false, the handlers answer Unhandled and the event goes on to
		// the next widget.
		bool bHandlePreviewDown = false;
		bool bHandleDown = false;
		bool bDetectDrag = false;
		bool bHandleDrag = false;
		bool bCapture = false;
		bool bFocusable = false;
		bool bHandleDoubleClick = false;

		FReply OnPreviewMouseButtonDown(const FGeometry&, const FPointerEvent&) override { return Record(TEXT("PreviewDown"), bHandlePreviewDown); }
		// bHandleDown decides whether the reply is handled; the drag and capture requests are then
		// attached to the same reply, so one press can ask for both.
		FReply OnMouseButtonDown(const FGeometry&, const FPointerEvent&) override
		{
			FReply Reply = Record(TEXT("Down"), bHandleDown);
			if (bDetectDrag)
			{
				Reply.DetectDrag(AsShared(), EKeys::LeftMouseButton);
			}
			if (bCapture)
			{
				Reply.CaptureMouse(AsShared());
			}
			return Reply;
		}
		FReply OnMouseButtonUp(const FGeometry&, const FPointerEvent&) override
		{
			// A recorder that captures on the press also handles the release and gives the capture
			// back, so the capture lasts for one press.
			FReply Reply = Record(TEXT("Up"), bCapture);
			return bCapture ? Reply.ReleaseMouseCapture() : Reply;
		}
		FReply OnMouseMove(const FGeometry&, const FPointerEvent&) override { return Record(TEXT("Move"), false); }
		FReply OnMouseButtonDoubleClick(const FGeometry&, const FPointerEvent&) override { return Record(TEXT("DoubleClick"), bHandleDoubleClick); }
		FReply OnAnalogValueChanged(const FGeometry&, const FAnalogInputEvent&) override { return Record(TEXT("Analog"), false); }
		FReply OnDragDetected(const FGeometry&, const FPointerEvent&) override { return Record(TEXT("Drag"), bHandleDrag); }
		void OnMouseEnter(const FGeometry&, const FPointerEvent&) override { Record(TEXT("Enter"), false); }
		void OnMouseLeave(const FPointerEvent&) override { Record(TEXT("Leave"), false); }
		bool SupportsKeyboardFocus() const override { return bFocusable; }

	private:
		// Logs before choosing the reply, for example "Inner:Down", so an event leaves an entry
		// whether or not it is handled.
		FReply Record(const TCHAR* Event, bool bHandled)
		{
			Log->Add(Name + TEXT(":") + Event);
			return bHandled ? FReply::Handled() : FReply::Unhandled();
		}

		FString Name;
		FEventLog* Log = nullptr;
	};

	// Name and log are not Slate arguments, so Setup passes them in before the recorder is handed
	// out; a recorder made here has its log from the start.
	TSharedRef<SRecorder> MakeRecorder(const TCHAR* Name, FEventLog& Log, TSharedRef<SWidget> Content = SNullWidget::NullWidget, FMargin Padding = FMargin(0))
	{
		TSharedRef<SRecorder> Recorder = SNew(SRecorder).Padding(Padding)[Content];
		Recorder->Setup(Name, Log);
		return Recorder;
	}

	/** Logs what reaches it and can consume mouse moves. */
	class FRecordingProcessor : public IInputProcessor
	{
	public:
		FRecordingProcessor(FString InName, FEventLog& InLog) : Name(MoveTemp(InName)), Log(InLog) {}

		// Logs the cursor's X cut to a whole number: after a move to (150, 150) the entry is
		// "First:Tick@150", which also shows that the cursor follows injected moves.
		void Tick(const float, FSlateApplication&, TSharedRef<ICursor> Cursor) override
		{
			Log.Add(Name + TEXT(":Tick@") + FString::FromInt(int32(Cursor->GetPosition().X)));
		}
		// Returning false lets the value go on to the next processor.
		bool HandleAnalogInputEvent(FSlateApplication&, const FAnalogInputEvent& Event) override
		{
			Log.Add(Name + TEXT(":Analog ") + Event.GetKey().ToString());
			return false;
		}
		bool HandleMouseMoveEvent(FSlateApplication&, const FPointerEvent&) override
		{
			Log.Add(Name + TEXT(":MouseMove"));
			return bConsumeMoves;
		}

		bool bConsumeMoves = false;

	private:
		FString Name;
		// A reference, so the log must live at least as long as the processor can be called.
		FEventLog& Log;
	};

	/** Logs ticks; added last to the window, so its tick shows when widgets tick relative to the preprocessors. */
	class STickLogger : public SBox
	{
	public:
		void Tick(const FGeometry&, const double, const float) override { Log->Add(TEXT("Widget:Tick")); }
		// Has to be set before the first tick, because Tick dereferences it.
		FEventLog* Log = nullptr;
	};
}

class FSlateInputTest : public FSlateFixture
{
protected:
	void SetUp() override
	{
		FSlateFixture::SetUp();
		// Outer (0..400 x 0..300) holds Inner padded by 100: Inner covers 100..300 x 100..200.
		Inner = MakeRecorder(TEXT("Inner"), Log);
		// Inner has to exist first, because it becomes Outer's content.
		Outer = MakeRecorder(TEXT("Outer"), Log, Inner.ToSharedRef(), FMargin(100, 100));
		Window->SetContent(Outer.ToSharedRef());
		// Gives the new content a layout pass before a test sends positions that rely on it.
		Tick();
	}

	// Declared before the recorders, so it is destroyed after them and their pointers to it stay
	// valid.
	FEventLog Log;
	TSharedPtr<SRecorder> Inner;
	TSharedPtr<SRecorder> Outer;
};

TEST_F(FSlateInputTest, PressTunnelsThenBubblesAndDragIsDetectedPastTheThreshold)
{
	Inner->bDetectDrag = true;
	Inner->bHandleDown = true;
	Inner->bHandleDrag = true;

	// Inner answers the press, so Down does not bubble on to Outer.
	Press(FVector2D(150, 150));
	EXPECT_EQ(Log, (FEventLog{TEXT("Outer:PreviewDown"), TEXT("Inner:PreviewDown"), TEXT("Inner:Down")}));

	Log.Reset();
	// The pointer has travelled 4 units from x = 150, which is still an ordinary move; the next
	// one makes it 6 and triggers the drag. The threshold is thus pinned between these two
	// distances.
	Move(FVector2D(154, 150));
	// The press logged no Enter. Hover changes come with the first move, outermost widget first,
	// and before the move itself is routed.
	EXPECT_EQ(Log, (FEventLog{TEXT("Outer:Enter"), TEXT("Inner:Enter"), TEXT("Inner:Move"), TEXT("Outer:Move")}));

	Log.Reset();
	Move(FVector2D(156, 150));
	// The drag takes the place of the move: no Move entry is logged beside it.
	EXPECT_EQ(Log, FEventLog{TEXT("Inner:Drag")});

	// The detector fires once per press.
	Log.Reset();
	Move(FVector2D(170, 150));
	Release(FVector2D(170, 150));
	// bCapture is off, so Inner leaves the release unhandled and it bubbles to Outer.
	EXPECT_EQ(Log, (FEventLog{TEXT("Inner:Move"), TEXT("Outer:Move"), TEXT("Inner:Up"), TEXT("Outer:Up")}));
}

TEST_F(FSlateInputTest, PreviewHandlerStopsThePressAndReleasingTheButtonCancelsDragDetection)
{
	Outer->bHandlePreviewDown = true;
	Press(FVector2D(150, 150));
	// A handled preview ends the routing: Inner gets no preview and no Down handler runs.
	EXPECT_EQ(Log, FEventLog{TEXT("Outer:PreviewDown")});

	Outer->bHandlePreviewDown = false;
	Inner->bDetectDrag = true;
	// Lets go of the first press, so that the second one starts with no button held.
	Release(FVector2D(150, 150));
	Press(FVector2D(150, 150));
	Release(FVector2D(150, 150));
	Log.Reset();
	// Travels 40 units, far enough for a drag if the button were still down. Only the absence of
	// the drag is checked, because this move may log Enter and Move entries too.
	Move(FVector2D(190, 150));
	EXPECT_FALSE(Log.Contains(TEXT("Inner:Drag")));
}

TEST_F(FSlateInputTest, EnterAndLeaveFollowThePointerAcrossNestedWidgets)
{
	// (50, 50) lies in Outer only, (150, 150) in both recorders and (500, 500) outside the window.
	Move(FVector2D(50, 50));
	Move(FVector2D(150, 150));
	Move(FVector2D(50, 50));
	Move(FVector2D(500, 500));
	// Leaving Inner is logged before Outer gets that same move, and the last move logs only
	// Outer's Leave since no recorder is under it.
	EXPECT_EQ(Log, (FEventLog{TEXT("Outer:Enter"), TEXT("Outer:Move"), TEXT("Inner:Enter"), TEXT("Inner:Move"), TEXT("Outer:Move"), TEXT("Inner:Leave"),
					   TEXT("Outer:Move"), TEXT("Outer:Leave")}));
	EXPECT_FALSE(Outer->IsHovered());
}

TEST_F(FSlateInputTest, CapturedMouseSendsEventsToTheCaptorOnly)
{
	Inner->bCapture = true;
	Inner->bHandleDown = true;
	Press(FVector2D(150, 150));
	EXPECT_TRUE(Inner->HasMouseCapture());

	Log.Reset();
	// This point is inside Outer but outside Inner. Inner still gets the move and the release,
	// while Outer only notices the pointer entering it.
	Move(FVector2D(10, 10));
	Release(FVector2D(10, 10));
	EXPECT_EQ(Log, (FEventLog{TEXT("Outer:Enter"), TEXT("Inner:Move"), TEXT("Inner:Up")}));
	EXPECT_FALSE(Inner->HasMouseCapture());
}

TEST_F(FSlateInputTest, PreprocessorsSeeAnalogAndMouseMovesFirstInOrderAndTickBeforeWidgets)
{
	TSharedRef<FRecordingProcessor> First = MakeShared<FRecordingProcessor>(TEXT("First"), Log);
	TSharedRef<FRecordingProcessor> Second = MakeShared<FRecordingProcessor>(TEXT("Second"), Log);
	EXPECT_TRUE(App().RegisterInputPreProcessor(Second));
	// Index 0 puts First ahead of the processor registered earlier, so the log order below proves
	// that the index counts and not the time of registration. Registering First again is refused.
	EXPECT_TRUE(App().RegisterInputPreProcessor(First, 0));
	EXPECT_FALSE(App().RegisterInputPreProcessor(First));
	TSharedRef<STickLogger> Ticker = SNew(STickLogger);
	Ticker->Log = &Log;
	Ticker->SetCanTick(true);
	Window->AddOverlaySlot()[Ticker];

	Move(FVector2D(150, 150));
	// User 0 has no focused widget, so this value is seen by the processors and no recorder logs
	// it.
	App().ProcessAnalogInputEvent(FAnalogInputEvent(EKeys::Gamepad_LeftX, 0, 0.5f));
	Tick();
	EXPECT_EQ(Log, (FEventLog{TEXT("First:MouseMove"), TEXT("Second:MouseMove"), TEXT("Outer:Enter"), TEXT("Inner:Enter"), TEXT("Inner:Move"),
					   TEXT("Outer:Move"), TEXT("First:Analog Gamepad_LeftX"), TEXT("Second:Analog Gamepad_LeftX"), TEXT("First:Tick@150"),
					   TEXT("Second:Tick@150"), TEXT("Widget:Tick")}));

	// A consumed move reaches neither the later processors nor the widgets.
	Log.Reset();
	First->bConsumeMoves = true;
	Move(FVector2D(160, 150));
	EXPECT_EQ(Log, FEventLog{TEXT("First:MouseMove")});

	Log.Reset();
	// With both processors gone and no focus for user 0, nothing is left to log the next analog
	// value.
	App().UnregisterInputPreProcessor(First);
	App().UnregisterInputPreProcessor(Second);
	App().ProcessAnalogInputEvent(FAnalogInputEvent(EKeys::Gamepad_LeftY, 0, 1.f));
	EXPECT_TRUE(Log.IsEmpty());
}

TEST_F(FSlateInputTest, FocusIsKeptPerUserAndAPressFocusesTheLeafmostFocusableWidget)
{
	App().GetOrCreateUser(1);
	App().RegisterVirtualUser(7);
	TArray<int32> Users;
	App().ForEachUser([&Users](FSlateUser& User) { Users.Add(User.GetUserIndex()); });
	// User 0 exists from the start and 1 was just created; the virtual user 7 is not visited.
	EXPECT_EQ(Users, (TArray<int32>{0, 1}));

	// Direct focus succeeds although Inner's bFocusable is false. User 3 was never created, so the
	// next call fails.
	EXPECT_TRUE(App().SetUserFocus(1, Inner, EFocusCause::SetDirectly));
	EXPECT_FALSE(App().SetUserFocus(3, Inner));
	EXPECT_EQ(App().GetUserFocusedWidget(1), Inner);
	EXPECT_FALSE(App().GetUserFocusedWidget(0).IsValid());
	EXPECT_TRUE(Inner->HasUserFocus(1));
	// Keyboard focus is not the same as focus by some user: user 1 holds Inner, yet this is false,
	// whereas HasFocusedDescendants does count user 1.
	EXPECT_FALSE(Inner->HasKeyboardFocus());
	EXPECT_TRUE(Outer->HasFocusedDescendants());

	// Inner is under the pointer but not focusable, so the press focuses Outer for user 0 and
	// leaves user 1 where it was.
	Outer->bFocusable = true;
	Press(FVector2D(150, 150));
	EXPECT_EQ(App().GetUserFocusedWidget(0), Outer);
	EXPECT_EQ(App().GetUserFocusedWidget(1), Inner);
}

TEST_F(FSlateInputTest, EditableTextBoxTypesCommitsOnEnterAndOnFocusLoss)
{
	TArray<FString> Changes;
	TArray<TPair<FString, ETextCommit::Type>> Commits;
	TSharedRef<SEditableTextBox> TextBox = SNew(SEditableTextBox)
		.OnTextChanged(FOnTextChanged::CreateLambda([&Changes](const FText& Text) { Changes.Add(Text.ToString()); }))
		.OnTextCommitted(FOnTextCommitted::CreateLambda([&Commits](const FText& Text, ETextCommit::Type Method) { Commits.Add({Text.ToString(), Method}); }));
	// Left and top alignment put the text box at the window's corner, where the press at (5, 5)
	// hits it.
	Window->SetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top).WidthOverride(200)[TextBox]);
	Tick();

	Press(FVector2D(5, 5));
	Release(FVector2D(5, 5));
	// Typed characters go to the focused widget, so the rest of the test makes no sense without
	// focus.
	ASSERT_TRUE(TextBox->HasKeyboardFocus());
	for (const TCHAR Character : FString(TEXT("12a")))
	{
		App().ProcessKeyCharEvent(FCharacterEvent(Character));
	}
	App().ProcessKeyDownEvent(FKeyEvent(EKeys::BackSpace));
	// The tab character is not inserted: Changes gets no entry between the backspace and Enter.
	App().ProcessKeyCharEvent(FCharacterEvent(TEXT('\t')));
	App().ProcessKeyDownEvent(FKeyEvent(EKeys::Enter));
	EXPECT_EQ(Changes, (TArray<FString>{TEXT("1"), TEXT("12"), TEXT("12a"), TEXT("12")}));
	// Enter both commits and gives up the focus, yet only one commit is logged, so that loss of
	// focus does not commit again.
	ASSERT_EQ(Commits.Num(), 1);
	EXPECT_EQ(Commits[0].Key, FString(TEXT("12")));
	EXPECT_EQ(Commits[0].Value, ETextCommit::OnEnter);
	EXPECT_FALSE(TextBox->HasKeyboardFocus());

	// Loses the focus twice, first to another widget and then by clearing it; each loss commits
	// with its own method.
	App().SetUserFocus(0, TextBox);
	App().SetUserFocus(0, Outer);
	App().SetUserFocus(0, TextBox);
	App().ClearUserFocus(0);
	ASSERT_EQ(Commits.Num(), 3);
	EXPECT_EQ(Commits[1].Value, ETextCommit::OnUserMovedFocus);
	EXPECT_EQ(Commits[2].Value, ETextCommit::OnCleared);

	TextBox->SetText(FText::FromString(TEXT("set")));
	// Still the four changes from typing: setting the text from code does not call OnTextChanged.
	EXPECT_EQ(Changes.Num(), 4);
	EXPECT_EQ(TextBox->GetText().ToString(), FString(TEXT("set")));
}

TEST_F(FSlateInputTest, DoubleClickBubblesAndAnUnansweredOneCountsAsAPress)
{
	Inner->bHandleDoubleClick = true;
	App().ProcessMouseButtonDoubleClickEvent(MakePointer(FVector2D(150, 150), EKeys::LeftMouseButton));
	EXPECT_EQ(Log, FEventLog{TEXT("Inner:DoubleClick")});

	Log.Reset();
	Inner->bHandleDoubleClick = false;
	// Both recorders decline the double click, so after bubbling it is routed again as a full
	// press, preview included.
	App().ProcessMouseButtonDoubleClickEvent(MakePointer(FVector2D(150, 150), EKeys::LeftMouseButton));
	EXPECT_EQ(Log, (FEventLog{TEXT("Inner:DoubleClick"), TEXT("Outer:DoubleClick"), TEXT("Outer:PreviewDown"), TEXT("Inner:PreviewDown"), TEXT("Inner:Down"),
					   TEXT("Outer:Down")}));
}

TEST_F(FSlateInputTest, AnalogValuesBubbleUpTheFocusPathOfTheirUser)
{
	App().GetOrCreateUser(1);
	App().SetUserFocus(1, Inner);
	// User 0 has no focus and the value reaches nobody; sent for user 1, it starts at Inner and
	// bubbles to Outer.
	App().ProcessAnalogInputEvent(FAnalogInputEvent(EKeys::Gamepad_RightX, 0, 1.f));
	EXPECT_TRUE(Log.IsEmpty());
	App().ProcessAnalogInputEvent(FAnalogInputEvent(EKeys::Gamepad_RightX, 1, 1.f));
	EXPECT_EQ(Log, (FEventLog{TEXT("Inner:Analog"), TEXT("Outer:Analog")}));
}
