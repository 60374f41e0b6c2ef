/*
 * Keeps the one Slate application: its windows, users, focus and input preprocessors, and the
 * frame that draws them. Create must come before anything uses the instance, and Shutdown ends it.
 * Each Tick advances time, ticks the preprocessors, then paints the windows with a freshly cleared
 * hit test grid; pointer events are later routed through that grid, so they see the layout of the
 * last Tick. Focus is held per user, and the reply of a newly focused widget goes through
 * ProcessReply, which may move focus again.
 */
#include "Framework/Application/SlateApplication.h"
#include "Framework/Application/HeadlessCursor.h"
#include "Types/PaintArgs.h"
#include "Widgets/SWindow.h"

FSlateApplication* FSlateApplication::CurrentApplication = nullptr;

void FSlateApplication::Create()
{
	// A second call keeps the running application with its windows and users.
	if (CurrentApplication)
	{
		return;
	}
	CurrentApplication = new FSlateApplication();
	CurrentBaseApplication = CurrentApplication;
	// User 0 exists from the start because SetUserFocus fails for an unknown user instead of
	// creating one.
	CurrentApplication->GetOrCreateUser(0);
}

void FSlateApplication::Shutdown()
{
	delete CurrentApplication;
	CurrentApplication = nullptr;
}

FSlateApplication::FSlateApplication()
	: PlatformCursor(MakeShared<FHeadlessCursor>())
{
}

FSlateApplication::~FSlateApplication()
{
	// Widgets torn down below may still ask the application about focus; they find it gone.
	CurrentApplication = nullptr;
	CurrentBaseApplication = nullptr;
	InputPreProcessors.Reset();
	Windows.Reset();
}

TSharedRef<SWindow> FSlateApplication::AddWindow(TSharedRef<SWindow> InSlateWindow)
{
	// Adding a window again does not move it to the end, so it does not become the active one.
	Windows.AddUnique(InSlateWindow);
	return InSlateWindow;
}

TSharedPtr<SWindow> FSlateApplication::GetActiveTopLevelWindow() const
{
	// The window added last counts as the active one.
	return Windows.Num() > 0 ? Windows.Last().ToSharedPtr() : nullptr;
}

void FSlateApplication::Tick(float InDeltaTime)
{
	DeltaTime = InDeltaTime;
	// Time here is the sum of the deltas passed in, not a wall clock, so equal ticks give equal
	// times.
	CurrentTime += InDeltaTime;

	// Copied: a processor may unregister itself (or another) while ticking.
	const TArray<TSharedPtr<IInputProcessor>> Processors = InputPreProcessors;
	for (const TSharedPtr<IInputProcessor>& Processor : Processors)
	{
		Processor->Tick(InDeltaTime, *this, PlatformCursor);
	}

	// Cleared once per frame and not per window, since all windows share the one grid.
	HittestGrid.Clear();
	const TArray<TSharedRef<SWindow>> WindowsToDraw = Windows;
	for (const TSharedRef<SWindow>& Window : WindowsToDraw)
	{
		DrawWindow(Window);
	}
}

void FSlateApplication::DrawWindow(const TSharedRef<SWindow>& Window)
{
	// Painting arranges children by their desired sizes, which the prepass computes, so it has to
	// run first.
	Window->SlatePrepass(1.f);

	FSlateWindowElementList& Elements = Window->GetMutableDrawElements();
	// The list belongs to the window and outlives the frame, so the previous drawing must be
	// removed before painting.
	Elements.ResetElementList();
	const FGeometry WindowGeometry = Window->GetWindowGeometryInScreen();
	const FSlateRect WindowRect = FSlateRect::FromPointAndExtent(FVector2D::ZeroVector, Window->GetClientSizeInScreen());
	Elements.PushClip(WindowRect);
	Window->Paint(FPaintArgs(&HittestGrid, CurrentTime, DeltaTime), WindowGeometry, WindowRect, Elements, 0, FWidgetStyle(), Window->IsEnabled());
	Elements.PopClip();
}

FSlateUser* FSlateApplication::FindUser(int32 UserIndex) const
{
	for (const TUniquePtr<FSlateUser>& User : Users)
	{
		if (User->GetUserIndex() == UserIndex)
		{
			return User.get();
		}
	}
	return nullptr;
}

FSlateUser& FSlateApplication::GetOrCreateUser(int32 UserIndex)
{
	if (FSlateUser* User = FindUser(UserIndex))
	{
		return *User;
	}
	// The array owns the user through a pointer, so the returned reference stays good when the
	// array grows.
	return *Users.Add_GetRef(MakeUnique<FSlateUser>(UserIndex, false));
}

FSlateUser& FSlateApplication::RegisterVirtualUser(int32 UserIndex)
{
	FSlateUser& User = GetOrCreateUser(UserIndex);
	// An existing user with this index is turned virtual too, and ForEachUser then passes it over
	// unless virtual users are included.
	User.bIsVirtual = true;
	return User;
}

void FSlateApplication::ForEachUser(TFunctionRef<void(FSlateUser&)> InPredicate, bool bIncludeVirtualUsers)
{
	for (const TUniquePtr<FSlateUser>& User : Users)
	{
		if (bIncludeVirtualUsers || !User->IsVirtualUser())
		{
			InPredicate(*User);
		}
	}
}

bool FSlateApplication::SetUserFocus(uint32 UserIndex, const TSharedPtr<SWidget>& WidgetToFocus, EFocusCause ReasonFocusIsChanging)
{
	FSlateUser* User = FindUser(int32(UserIndex));
	if (!User)
	{
		return false;
	}

	const TSharedPtr<SWidget> OldFocus = User->GetFocusedWidget();
	// Also ends the recursion when a widget answers OnFocusReceived by asking for focus on itself.
	if (OldFocus == WidgetToFocus)
	{
		return true;
	}
	// Stored before either callback, so a widget that asks about focus from inside one sees the
	// new state.
	User->FocusedWidget = WidgetToFocus;
	const FFocusEvent FocusEvent(ReasonFocusIsChanging, UserIndex);
	if (OldFocus)
	{
		OldFocus->OnFocusLost(FocusEvent);
	}
	if (WidgetToFocus)
	{
		const FReply Reply = WidgetToFocus->OnFocusReceived(WidgetToFocus->GetCachedGeometry(), FocusEvent);
		// There is no pointer event or path here: the reply may name any widget as mouse captor,
		// but a drag request in it is ignored.
		ProcessReply(Reply, {}, nullptr, UserIndex);
	}
	return true;
}

void FSlateApplication::SetAllUserFocus(const TSharedPtr<SWidget>& WidgetToFocus, EFocusCause ReasonFocusIsChanging)
{
	ForEachUser([&](FSlateUser& User) { SetUserFocus(User.GetUserIndex(), WidgetToFocus, ReasonFocusIsChanging); });
}

void FSlateApplication::ClearUserFocus(uint32 UserIndex, EFocusCause ReasonFocusIsChanging)
{
	SetUserFocus(UserIndex, nullptr, ReasonFocusIsChanging);
}

TSharedPtr<SWidget> FSlateApplication::GetUserFocusedWidget(uint32 UserIndex) const
{
	const FSlateUser* User = FindUser(int32(UserIndex));
	return User ? User->GetFocusedWidget() : TSharedPtr<SWidget>();
}

bool FSlateApplication::HasUserFocus(const SWidget* Widget, int32 UserIndex) const
{
	const TSharedPtr<SWidget> Focused = GetUserFocusedWidget(UserIndex);
	// The null test matters: without it a null Widget would match a user who has nothing focused.
	return Widget && Focused.Get() == Widget;
}

bool FSlateApplication::HasAnyUserFocus(const SWidget* Widget) const
{
	return Users.ContainsByPredicate([Widget](const TUniquePtr<FSlateUser>& User) { return User->HasFocus(Widget); });
}

bool FSlateApplication::HasFocusedDescendants(const SWidget* Widget) const
{
	for (const TUniquePtr<FSlateUser>& User : Users)
	{
		const TSharedPtr<SWidget> Focused = User->GetFocusedWidget();
		// The walk starts at the parent, so a widget that is itself focused does not count as its
		// own descendant.
		for (TSharedPtr<SWidget> Ancestor = Focused ? Focused->GetParentWidget() : nullptr; Ancestor; Ancestor = Ancestor->GetParentWidget())
		{
			if (Ancestor.Get() == Widget)
			{
				return true;
			}
		}
	}
	return false;
}

bool FSlateApplication::DoesWidgetHaveMouseCapture(const SWidget* Widget) const
{
	return Widget && MouseCaptor.Pin().Get() == Widget;
}

bool FSlateApplication::RegisterInputPreProcessor(TSharedPtr<IInputProcessor> InputProcessor, const int32 Index)
{
	if (!InputProcessor || InputPreProcessors.Contains(InputProcessor))
	{
		return false;
	}
	// Lower indices are asked first. An index out of range appends: with 3 processors, both -1 and
	// 7 insert at 3.
	InputPreProcessors.Insert(InputProcessor, (Index >= 0 && Index <= InputPreProcessors.Num()) ? Index : InputPreProcessors.Num());
	return true;
}

void FSlateApplication::UnregisterInputPreProcessor(TSharedPtr<IInputProcessor> InputProcessor)
{
	InputPreProcessors.Remove(InputProcessor);
}

bool FSlateApplication::ForEachPreProcessor(TFunctionRef<bool(IInputProcessor&)> Predicate)
{
	// The copy holds shared pointers, so a processor removed during the walk stays alive and is
	// still asked this time. The first to return true ends the walk.
	const TArray<TSharedPtr<IInputProcessor>> Processors = InputPreProcessors;
	for (const TSharedPtr<IInputProcessor>& Processor : Processors)
	{
		if (Predicate(*Processor))
		{
			return true;
		}
	}
	return false;
}
