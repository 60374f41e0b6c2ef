/*
 * Routes pointer, key, analog and character events to widgets and carries out what their replies
 * ask for. Most handlers offer the event to the preprocessors first, then build a path from root
 * to leaf and send the event along it. Pointer events take the path from the mouse captor or the
 * hit test grid, the others from the user's focused widget. ProcessReply then applies capture,
 * drag detection and focus, which decide where later events go. A handler returns true when a
 * preprocessor or widget took the event.
 */
#include "Framework/Application/HeadlessCursor.h"
#include "Framework/Application/SlateApplication.h"
#include "Widgets/SWidget.h"

namespace
{
	/** Root to leaf until a widget handles the event. */
	template <typename HandlerType>
	FReply Tunnel(const TArray<FArrangedWidget>& Path, HandlerType Handler, int32& OutHandlerIndex)
	{
		for (int32 Index = 0; Index < Path.Num(); ++Index)
		{
			const FReply Reply = Handler(Path[Index]);
			if (Reply.IsEventHandled())
			{
				OutHandlerIndex = Index;
				return Reply;
			}
		}
		// Replies that did not handle the event are dropped, along with any request they carry.
		return FReply::Unhandled();
	}

	/** Leaf to root until a widget handles the event. */
	template <typename HandlerType>
	FReply Bubble(const TArray<FArrangedWidget>& Path, HandlerType Handler)
	{
		for (int32 Index = Path.Num() - 1; Index >= 0; --Index)
		{
			const FReply Reply = Handler(Path[Index]);
			if (Reply.IsEventHandled())
			{
				return Reply;
			}
		}
		return FReply::Unhandled();
	}

	bool ContainsWidget(const TArray<FArrangedWidget>& Path, const SWidget* Widget)
	{
		return Path.ContainsByPredicate([Widget](const FArrangedWidget& Arranged) { return Arranged.GetWidgetPtr() == Widget; });
	}
}

TArray<FArrangedWidget> FSlateApplication::LocateWidgetsForPointer(const FPointerEvent& MouseEvent) const
{
	if (const TSharedPtr<SWidget> Captor = MouseCaptor.Pin())
	{
		// The path is the captor alone, so its parents are not offered the event even if it leaves
		// it unhandled.
		return {FArrangedWidget(Captor.ToSharedRef(), Captor->GetCachedGeometry())};
	}
	return HittestGrid.GetBubblePath(MouseEvent.GetScreenSpacePosition());
}

TArray<FArrangedWidget> FSlateApplication::GetFocusPath(uint32 UserIndex) const
{
	TArray<FArrangedWidget> Path;
	for (TSharedPtr<SWidget> Widget = GetUserFocusedWidget(UserIndex); Widget; Widget = Widget->GetParentWidget())
	{
		// The walk goes from leaf to root, so inserting at the front puts the root first, as
		// Tunnel and Bubble expect. With no focused widget the path is empty and the event ends up
		// unhandled.
		Path.Insert(FArrangedWidget(Widget.ToSharedRef(), Widget->GetCachedGeometry()), 0);
	}
	return Path;
}

void FSlateApplication::UpdateCursor(const FPointerEvent& MouseEvent)
{
	CursorPosition = MouseEvent.GetScreenSpacePosition();
	// The cast relies on the constructor having made PlatformCursor an FHeadlessCursor.
	// SetPosition takes whole numbers and would lose the fraction of the position.
	StaticCastSharedRef<FHeadlessCursor>(PlatformCursor)->SetExactPosition(CursorPosition);
}

void FSlateApplication::ProcessReply(const FReply& Reply, const TArray<FArrangedWidget>& Path, const FPointerEvent* MouseEvent, uint32 UserIndex)
{
	// Release comes before capture, so a reply that asks for both ends with its new captor in
	// place.
	if (Reply.ShouldReleaseMouse())
	{
		ReleaseMouseCapture();
	}
	// A captor must lie on the path the event took. An empty path, as passed for focus and drag
	// replies, lifts that condition.
	if (const TSharedPtr<SWidget>& Captor = Reply.GetMouseCaptor(); Captor && (Path.IsEmpty() || ContainsWidget(Path, Captor.Get())))
	{
		MouseCaptor = Captor;
	}
	// This only arms the detector; DetectDrag decides on later moves. It needs a start position,
	// so replies to key events cannot arm it.
	if (const TSharedPtr<SWidget>& DragWidget = Reply.GetDetectDragRequest(); DragWidget && MouseEvent)
	{
		DragDetector = FDragDetector{DragWidget, Reply.GetDetectDragRequestButton(), MouseEvent->GetScreenSpacePosition()};
	}
	if (Reply.ShouldSetUserFocus())
	{
		if (Reply.AffectsAllUsers())
		{
			SetAllUserFocus(Reply.GetUserFocusRecipient(), Reply.GetFocusCause());
		}
		else
		{
			SetUserFocus(UserIndex, Reply.GetUserFocusRecipient(), Reply.GetFocusCause());
		}
	}
}

void FSlateApplication::ReleaseMouseCapture()
{
	const TSharedPtr<SWidget> Captor = MouseCaptor.Pin();
	// Cleared before the callback, so the old captor sees no capture from inside it, and a nested
	// release does nothing.
	MouseCaptor.Reset();
	if (Captor)
	{
		Captor->OnMouseCaptureLost();
	}
}

bool FSlateApplication::ProcessMouseButtonDownEvent(const FPointerEvent& MouseEvent)
{
	UpdateCursor(MouseEvent);
	// Recorded before the preprocessors run, so the set of held buttons stays right even when one
	// of them takes the event.
	PressedMouseButtons.Add(MouseEvent.GetEffectingButton());
	if (ForEachPreProcessor([&](IInputProcessor& Processor) { return Processor.HandleMouseButtonDownEvent(*this, MouseEvent); }))
	{
		return true;
	}

	const TArray<FArrangedWidget> Path = LocateWidgetsForPointer(MouseEvent);
	int32 PreviewHandler = INDEX_NONE;
	FReply Reply = Tunnel(Path, [&](const FArrangedWidget& W) { return W.Widget->OnPreviewMouseButtonDown(W.Geometry, MouseEvent); }, PreviewHandler);
	// The preview pass goes first, so a parent can take the press before the widget under the
	// pointer sees it.
	if (!Reply.IsEventHandled())
	{
		Reply = Bubble(Path, [&](const FArrangedWidget& W) { return W.Widget->OnMouseButtonDown(W.Geometry, MouseEvent); });
	}
	ProcessReply(Reply, Path, &MouseEvent, MouseEvent.GetUserIndex());

	// A press that moved no focus focuses the leaf-most widget under it that takes keyboard focus.
	if (!Reply.ShouldSetUserFocus() && !Path.IsEmpty())
	{
		// For a path of window, panel, button and label where only the button and the window take
		// focus, index 3 is refused and index 2, the button, gets it. This happens even if the
		// press was handled, as long as the reply set no focus.
		for (int32 Index = Path.Num() - 1; Index >= 0; --Index)
		{
			if (Path[Index].Widget->SupportsKeyboardFocus())
			{
				SetUserFocus(MouseEvent.GetUserIndex(), Path[Index].Widget, EFocusCause::Mouse);
				break;
			}
		}
	}
	return Reply.IsEventHandled();
}

bool FSlateApplication::ProcessMouseButtonDoubleClickEvent(const FPointerEvent& MouseEvent)
{
	UpdateCursor(MouseEvent);
	PressedMouseButtons.Add(MouseEvent.GetEffectingButton());
	// The preprocessors are not asked about a double click itself; they meet it only as a press,
	// through the fallback below.
	const TArray<FArrangedWidget> Path = LocateWidgetsForPointer(MouseEvent);
	const FReply Reply = Bubble(Path, [&](const FArrangedWidget& W) { return W.Widget->OnMouseButtonDoubleClick(W.Geometry, MouseEvent); });
	if (!Reply.IsEventHandled())
	{
		// As the engine does: an unanswered double click is a press.
		PressedMouseButtons.Remove(MouseEvent.GetEffectingButton());
		return ProcessMouseButtonDownEvent(MouseEvent);
	}
	ProcessReply(Reply, Path, &MouseEvent, MouseEvent.GetUserIndex());
	return true;
}

bool FSlateApplication::ProcessMouseButtonUpEvent(const FPointerEvent& MouseEvent)
{
	UpdateCursor(MouseEvent);
	PressedMouseButtons.Remove(MouseEvent.GetEffectingButton());
	// Releasing the armed button cancels a drag that has not begun, even if a preprocessor then
	// takes the release. Releasing another button leaves it armed.
	if (DragDetector.IsSet() && DragDetector->Button == MouseEvent.GetEffectingButton())
	{
		DragDetector.Reset();
	}
	if (ForEachPreProcessor([&](IInputProcessor& Processor) { return Processor.HandleMouseButtonUpEvent(*this, MouseEvent); }))
	{
		return true;
	}

	const TArray<FArrangedWidget> Path = LocateWidgetsForPointer(MouseEvent);
	const FReply Reply = Bubble(Path, [&](const FArrangedWidget& W) { return W.Widget->OnMouseButtonUp(W.Geometry, MouseEvent); });
	// Capture does not end with the button: it stays unless the reply asks for release.
	ProcessReply(Reply, Path, &MouseEvent, MouseEvent.GetUserIndex());
	return Reply.IsEventHandled();
}

bool FSlateApplication::DetectDrag(const FPointerEvent& MouseEvent)
{
	if (!DragDetector.IsSet() || !MouseEvent.IsMouseButtonDown(DragDetector->Button))
	{
		return false;
	}
	// The distance is a straight line: a move of (3, 4) counts as 5 and starts a drag only if
	// DragTriggerDistance is below 5.
	if ((MouseEvent.GetScreenSpacePosition() - DragDetector->StartPosition).Size() <= DragTriggerDistance)
	{
		return false;
	}

	const TSharedPtr<SWidget> Widget = DragDetector->Widget.Pin();
	// The widget is pinned first because the detector holds the reference to it. Resetting before
	// the callback gives at most one OnDragDetected for each arming, and lets the reply arm a new
	// one.
	DragDetector.Reset();
	if (!Widget)
	{
		return false;
	}
	const FReply Reply = Widget->OnDragDetected(Widget->GetCachedGeometry(), MouseEvent);
	ProcessReply(Reply, {}, &MouseEvent, MouseEvent.GetUserIndex());
	// If unhandled, the caller goes on and treats the event as an ordinary move.
	return Reply.IsEventHandled();
}

// Compares the old path with the new one and notifies only the widgets that differ. Going from
// window, panel A, button to window, panel B: the button and then A are left, B is entered, and
// the window hears nothing.
void FSlateApplication::UpdateHover(const TArray<FArrangedWidget>& NewWidgetsUnderCursor, const FPointerEvent& MouseEvent)
{
	// Leaves first (leaf to root), then enters (root to leaf), as the pointer crosses from one path to the other.
	for (int32 Index = WidgetsUnderCursor.Num() - 1; Index >= 0; --Index)
	{
		// The old path is held weakly, so a widget destroyed since the last move is skipped.
		const TSharedPtr<SWidget> Old = WidgetsUnderCursor[Index].Pin();
		if (Old && !ContainsWidget(NewWidgetsUnderCursor, Old.Get()))
		{
			Old->SetHovered(false);
			Old->OnMouseLeave(MouseEvent);
		}
	}
	for (const FArrangedWidget& New : NewWidgetsUnderCursor)
	{
		const bool bWasUnder = WidgetsUnderCursor.ContainsByPredicate([&New](const TWeakPtr<SWidget>& Old) { return Old.Pin().Get() == New.GetWidgetPtr(); });
		if (!bWasUnder)
		{
			New.Widget->SetHovered(true);
			New.Widget->OnMouseEnter(New.Geometry, MouseEvent);
		}
	}

	// Replaced only now, because both loops above compare against the old path.
	WidgetsUnderCursor.Reset();
	for (const FArrangedWidget& New : NewWidgetsUnderCursor)
	{
		WidgetsUnderCursor.Add(New.Widget);
	}
}

bool FSlateApplication::ProcessMouseMoveEvent(const FPointerEvent& MouseEvent)
{
	UpdateCursor(MouseEvent);
	if (ForEachPreProcessor([&](IInputProcessor& Processor) { return Processor.HandleMouseMoveEvent(*this, MouseEvent); }))
	{
		return true;
	}
	if (DetectDrag(MouseEvent))
	{
		return true;
	}

	// One hit test serves both hover and routing; only a captor routes elsewhere.
	TArray<FArrangedWidget> WidgetsUnderPointer = HittestGrid.GetBubblePath(MouseEvent.GetScreenSpacePosition());
	// Hover follows what is under the pointer even during capture, so a captor can be left while
	// it still receives the moves.
	UpdateHover(WidgetsUnderPointer, MouseEvent);
	// The captor is checked after the hover callbacks, so a capture they change already counts for
	// this move. The hit test result may be moved from here, as hover is done with it.
	const TArray<FArrangedWidget> Path = MouseCaptor.IsValid() ? LocateWidgetsForPointer(MouseEvent) : MoveTemp(WidgetsUnderPointer);
	const FReply Reply = Bubble(Path, [&](const FArrangedWidget& W) { return W.Widget->OnMouseMove(W.Geometry, MouseEvent); });
	ProcessReply(Reply, Path, &MouseEvent, MouseEvent.GetUserIndex());
	return Reply.IsEventHandled();
}

bool FSlateApplication::ProcessAnalogInputEvent(const FAnalogInputEvent& InAnalogInputEvent)
{
	if (ForEachPreProcessor([&](IInputProcessor& Processor) { return Processor.HandleAnalogInputEvent(*this, InAnalogInputEvent); }))
	{
		return true;
	}

	const TArray<FArrangedWidget> Path = GetFocusPath(InAnalogInputEvent.GetUserIndex());
	const FReply Reply = Bubble(Path, [&](const FArrangedWidget& W) { return W.Widget->OnAnalogValueChanged(W.Geometry, InAnalogInputEvent); });
	// Without a pointer event a drag request is ignored, but the reply can still set focus, or
	// capture the mouse for a widget on the focus path.
	ProcessReply(Reply, Path, nullptr, InAnalogInputEvent.GetUserIndex());
	return Reply.IsEventHandled();
}

bool FSlateApplication::ProcessKeyDownEvent(const FKeyEvent& InKeyEvent)
{
	if (ForEachPreProcessor([&](IInputProcessor& Processor) { return Processor.HandleKeyDownEvent(*this, InKeyEvent); }))
	{
		return true;
	}

	// The path is built after the preprocessors have run, so a focus change made by one of them
	// applies to this key.
	const TArray<FArrangedWidget> Path = GetFocusPath(InKeyEvent.GetUserIndex());
	int32 PreviewHandler = INDEX_NONE;
	FReply Reply = Tunnel(Path, [&](const FArrangedWidget& W) { return W.Widget->OnPreviewKeyDown(W.Geometry, InKeyEvent); }, PreviewHandler);
	if (!Reply.IsEventHandled())
	{
		Reply = Bubble(Path, [&](const FArrangedWidget& W) { return W.Widget->OnKeyDown(W.Geometry, InKeyEvent); });
	}
	ProcessReply(Reply, Path, nullptr, InKeyEvent.GetUserIndex());
	return Reply.IsEventHandled();
}

bool FSlateApplication::ProcessKeyUpEvent(const FKeyEvent& InKeyEvent)
{
	if (ForEachPreProcessor([&](IInputProcessor& Processor) { return Processor.HandleKeyUpEvent(*this, InKeyEvent); }))
	{
		return true;
	}

	const TArray<FArrangedWidget> Path = GetFocusPath(InKeyEvent.GetUserIndex());
	const FReply Reply = Bubble(Path, [&](const FArrangedWidget& W) { return W.Widget->OnKeyUp(W.Geometry, InKeyEvent); });
	ProcessReply(Reply, Path, nullptr, InKeyEvent.GetUserIndex());
	return Reply.IsEventHandled();
}

bool FSlateApplication::ProcessKeyCharEvent(const FCharacterEvent& InCharacterEvent)
{
	// Characters go straight to the focus path; preprocessors are not offered them.
	const TArray<FArrangedWidget> Path = GetFocusPath(InCharacterEvent.GetUserIndex());
	const FReply Reply = Bubble(Path, [&](const FArrangedWidget& W) { return W.Widget->OnKeyChar(W.Geometry, InCharacterEvent); });
	ProcessReply(Reply, Path, nullptr, InCharacterEvent.GetUserIndex());
	return Reply.IsEventHandled();
}
