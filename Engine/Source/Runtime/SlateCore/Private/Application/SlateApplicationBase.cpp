/*
 * Gives each application its own renderer and clears the pointer to the current application when
 * that one is destroyed.
 */
#include "Application/SlateApplicationBase.h"
#include "Rendering/SlateRenderer.h"

FSlateApplicationBase* FSlateApplicationBase::CurrentBaseApplication = nullptr;

FSlateApplicationBase::FSlateApplicationBase()
	: Renderer(MakeShared<FSlateRenderer>())
{
}

FSlateApplicationBase::~FSlateApplicationBase()
{
	// Another application may be current by now, and its pointer must survive this destructor.
	if (CurrentBaseApplication == this)
	{
		CurrentBaseApplication = nullptr;
	}
}
