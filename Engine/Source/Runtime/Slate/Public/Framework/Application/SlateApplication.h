#pragma once

#include "CoreMinimal.h"
#include "Application/SlateApplicationBase.h"
#include "Framework/Application/IInputProcessor.h"
#include "Framework/Application/SlateUser.h"
#include "Input/Events.h"
#include "Input/HittestGrid.h"
#include "Input/Reply.h"
#include "Templates/Function.h"

class ICursor;
class SWindow;

/**
 * The headless Slate application: its windows, users and focus, input preprocessors and the routing of injected input
 * to widgets as the engine routes it (preview tunnelling then bubbling, enter and leave, capture, drag detection).
 * Tick lays out, ticks and paints every window; time only moves by the delta it is given.
 */
class SLATE_API FSlateApplication : public FSlateApplicationBase
{
public:
	/** Makes the application with user 0. */
	static void Create();
	static void Shutdown();
	static bool IsInitialized() { return CurrentApplication != nullptr; }
	static FSlateApplication& Get() { return *CurrentApplication; }

	~FSlateApplication() override;

	// Windows

	TSharedRef<SWindow> AddWindow(TSharedRef<SWindow> InSlateWindow);
	TSharedPtr<SWindow> GetActiveTopLevelWindow() const;

	/** Runs the preprocessors' tick, then lays out, ticks and paints every window. */
	void Tick(float DeltaTime);

	// Users and focus

	/** The user of that index, made when new. */
	FSlateUser& GetOrCreateUser(int32 UserIndex);
	/** A user controlled by no device (for example a split-screen stand-in). */
	FSlateUser& RegisterVirtualUser(int32 UserIndex);
	void ForEachUser(TFunctionRef<void(FSlateUser&)> InPredicate, bool bIncludeVirtualUsers = false);
	/** Moves the user's focus: OnFocusLost on the old widget, then OnFocusReceived on the new one. False for an unknown user. */
	bool SetUserFocus(uint32 UserIndex, const TSharedPtr<SWidget>& WidgetToFocus, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	void SetAllUserFocus(const TSharedPtr<SWidget>& WidgetToFocus, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	void ClearUserFocus(uint32 UserIndex, EFocusCause ReasonFocusIsChanging = EFocusCause::Cleared);
	TSharedPtr<SWidget> GetUserFocusedWidget(uint32 UserIndex) const;

	// Input preprocessors

	/** Index -1 appends; false for a null or already registered processor. */
	bool RegisterInputPreProcessor(TSharedPtr<IInputProcessor> InputProcessor, const int32 Index = -1);
	void UnregisterInputPreProcessor(TSharedPtr<IInputProcessor> InputProcessor);

	// Input, as injected by the platform (or a test). Each returns whether something handled the event.

	bool ProcessMouseButtonDownEvent(const FPointerEvent& MouseEvent);
	bool ProcessMouseButtonUpEvent(const FPointerEvent& MouseEvent);
	bool ProcessMouseButtonDoubleClickEvent(const FPointerEvent& MouseEvent);
	bool ProcessMouseMoveEvent(const FPointerEvent& MouseEvent);
	bool ProcessAnalogInputEvent(const FAnalogInputEvent& InAnalogInputEvent);
	bool ProcessKeyDownEvent(const FKeyEvent& InKeyEvent);
	bool ProcessKeyUpEvent(const FKeyEvent& InKeyEvent);
	bool ProcessKeyCharEvent(const FCharacterEvent& InCharacterEvent);

	FVector2D GetCursorPos() const { return CursorPosition; }
	const TSet<FKey>& GetPressedMouseButtons() const { return PressedMouseButtons; }
	TSharedRef<ICursor> GetPlatformCursor() const { return PlatformCursor; }
	/** How far, in slate units, the pointer moves with the button held before a drag is detected. */
	float GetDragTriggerDistance() const { return DragTriggerDistance; }

	//~ Begin FSlateApplicationBase Interface
	bool HasUserFocus(const SWidget* Widget, int32 UserIndex) const override;
	bool HasAnyUserFocus(const SWidget* Widget) const override;
	bool HasFocusedDescendants(const SWidget* Widget) const override;
	bool DoesWidgetHaveMouseCapture(const SWidget* Widget) const override;
	//~ End FSlateApplicationBase Interface

private:
	FSlateApplication();

	struct FDragDetector
	{
		TWeakPtr<SWidget> Widget;
		FKey Button;
		FVector2D StartPosition;
	};

	void DrawWindow(const TSharedRef<SWindow>& Window);
	/** The user of that index, or null when there is none. */
	FSlateUser* FindUser(int32 UserIndex) const;
	/** The path under the pointer, or the captor alone while the mouse is captured. */
	TArray<FArrangedWidget> LocateWidgetsForPointer(const FPointerEvent& MouseEvent) const;
	/** The focused widget of the user and its ancestors, root first. */
	TArray<FArrangedWidget> GetFocusPath(uint32 UserIndex) const;
	void ProcessReply(const FReply& Reply, const TArray<FArrangedWidget>& Path, const FPointerEvent* MouseEvent, uint32 UserIndex);
	void UpdateHover(const TArray<FArrangedWidget>& WidgetsUnderCursor, const FPointerEvent& MouseEvent);
	bool DetectDrag(const FPointerEvent& MouseEvent);
	void ReleaseMouseCapture();
	void UpdateCursor(const FPointerEvent& MouseEvent);
	/** Asks the preprocessors in order; true as soon as one consumes the event. */
	bool ForEachPreProcessor(TFunctionRef<bool(IInputProcessor&)> Predicate);

	static FSlateApplication* CurrentApplication;

	TArray<TSharedRef<SWindow>> Windows;
	TArray<TUniquePtr<FSlateUser>> Users;
	TArray<TSharedPtr<IInputProcessor>> InputPreProcessors;
	FHittestGrid HittestGrid;
	TArray<TWeakPtr<SWidget>> WidgetsUnderCursor;
	TWeakPtr<SWidget> MouseCaptor;
	TOptional<FDragDetector> DragDetector;
	TSet<FKey> PressedMouseButtons;
	FVector2D CursorPosition;
	TSharedRef<ICursor> PlatformCursor;
	double CurrentTime = 0.0;
	float DeltaTime = 0.f;
	float DragTriggerDistance = 5.f;
};
