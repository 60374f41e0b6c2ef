#pragma once

#include "CoreMinimal.h"

class SWidget;

/** One user of the application (a keyboard and mouse, or a gamepad), with the widget it focuses. */
class SLATE_API FSlateUser
{
public:
	FSlateUser(int32 InUserIndex, bool bInIsVirtual) : UserIndex(InUserIndex), bIsVirtual(bInIsVirtual) {}

	int32 GetUserIndex() const { return UserIndex; }
	bool IsVirtualUser() const { return bIsVirtual; }
	TSharedPtr<SWidget> GetFocusedWidget() const { return FocusedWidget.Pin(); }
	bool HasFocus(const SWidget* Widget) const { return Widget && FocusedWidget.Pin().Get() == Widget; }

private:
	friend class FSlateApplication;

	int32 UserIndex;
	bool bIsVirtual;
	TWeakPtr<SWidget> FocusedWidget;
};
