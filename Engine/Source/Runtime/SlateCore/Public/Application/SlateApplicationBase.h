/*
 * Gives widgets access to focus, mouse capture and the renderer through one global application
 * pointer. Widgets check IsInitialized, then call Get and one of the virtual queries that the
 * concrete application answers.
 */
#pragma once

#include "CoreMinimal.h"

class FSlateRenderer;
class SWidget;

/** What widgets may ask of the Slate application (focus, capture, the renderer); FSlateApplication implements it. */
class SLATECORE_API FSlateApplicationBase
{
public:
	virtual ~FSlateApplicationBase();

	static bool IsInitialized() { return CurrentBaseApplication != nullptr; }
	/* The pointer is dereferenced unchecked, so call this only while IsInitialized returns true. */
	static FSlateApplicationBase& Get() { return *CurrentBaseApplication; }

	virtual bool HasUserFocus(const SWidget* Widget, int32 UserIndex) const = 0;
	virtual bool HasAnyUserFocus(const SWidget* Widget) const = 0;
	virtual bool HasFocusedDescendants(const SWidget* Widget) const = 0;
	virtual bool DoesWidgetHaveMouseCapture(const SWidget* Widget) const = 0;

	/* The application keeps its shared reference; callers get a plain pointer, which is null while
	   no renderer is set. */
	FSlateRenderer* GetRenderer() const { return Renderer.Get(); }

protected:
	FSlateApplicationBase();

	static FSlateApplicationBase* CurrentBaseApplication;
	TSharedPtr<FSlateRenderer> Renderer;
};
