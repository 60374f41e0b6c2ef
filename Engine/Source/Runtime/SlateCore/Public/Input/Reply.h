#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "Types/SlateEnums.h"

class SWidget;

/**
 * A widget's answer to an input event: whether it handled it, plus requests the application carries out (capture or
 * release the mouse, detect a drag, move focus).
 */
class SLATECORE_API FReply
{
public:
	static FReply Handled() { return FReply(true); }
	static FReply Unhandled() { return FReply(false); }

	bool IsEventHandled() const { return bIsHandled; }

	FReply& CaptureMouse(TSharedRef<SWidget> InMouseCaptor)
	{
		MouseCaptor = InMouseCaptor;
		return *this;
	}
	FReply& ReleaseMouseCapture()
	{
		MouseCaptor.Reset();
		bReleaseMouseCapture = true;
		return *this;
	}
	/** Asks the application to call OnDragDetected on the widget once the pointer moves past the drag threshold with the key held. */
	FReply& DetectDrag(const TSharedRef<SWidget>& DetectDragInMe, FKey MouseButton)
	{
		DetectDragForWidget = DetectDragInMe;
		DetectDragForMouseButton = MouseButton;
		return *this;
	}
	FReply& SetUserFocus(TSharedRef<SWidget> GiveMeFocus, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly, bool bInAllUsers = false)
	{
		FocusRecipient = GiveMeFocus;
		FocusChangeReason = ReasonFocusIsChanging;
		bSetUserFocus = true;
		bAllUsers = bInAllUsers;
		return *this;
	}
	FReply& ClearUserFocus(bool bInAllUsers = false)
	{
		FocusRecipient.Reset();
		FocusChangeReason = EFocusCause::Cleared;
		bSetUserFocus = true;
		bAllUsers = bInAllUsers;
		return *this;
	}

	const TSharedPtr<SWidget>& GetMouseCaptor() const { return MouseCaptor; }
	bool ShouldReleaseMouse() const { return bReleaseMouseCapture; }
	const TSharedPtr<SWidget>& GetDetectDragRequest() const { return DetectDragForWidget; }
	FKey GetDetectDragRequestButton() const { return DetectDragForMouseButton; }
	bool ShouldSetUserFocus() const { return bSetUserFocus; }
	const TSharedPtr<SWidget>& GetUserFocusRecipient() const { return FocusRecipient; }
	EFocusCause GetFocusCause() const { return FocusChangeReason; }
	bool AffectsAllUsers() const { return bAllUsers; }

private:
	explicit FReply(bool bInIsHandled) : bIsHandled(bInIsHandled) {}

	TSharedPtr<SWidget> MouseCaptor;
	TSharedPtr<SWidget> DetectDragForWidget;
	TSharedPtr<SWidget> FocusRecipient;
	FKey DetectDragForMouseButton;
	EFocusCause FocusChangeReason = EFocusCause::SetDirectly;
	bool bIsHandled = false;
	bool bReleaseMouseCapture = false;
	bool bSetUserFocus = false;
	bool bAllUsers = false;
};
