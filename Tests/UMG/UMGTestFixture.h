/*
 * Gives each UMG test a Slate application, a window and an empty log. Tests call New for named
 * objects and Tick to advance Slate by a sixtieth of a second.
 */
#pragma once

#include "Content/ContentRegistry.h"
#include "CoreTestPrinters.h"
#include "Framework/Application/SlateApplication.h"
#include "UMGTestLog.h"
#include "UObject/Package.h"
#include "Widgets/SWindow.h"

#include <gtest/gtest.h>

/** The Slate application with a 400 x 300 window; the object system is shut down after each test. */
class FUMGTest : public testing::Test
{
protected:
	void SetUp() override
	{
		FSlateApplication::Create();
		Window = FSlateApplication::Get().AddWindow(SNew(SWindow).ClientSize(FVector2D(400, 300)));
		UMGTestLog::Take();
	}
	void TearDown() override
	{
		/* The window reference is dropped before its application, and the log is emptied last to
		   discard entries written during shutdown. */
		Window.Reset();
		FSlateApplication::Shutdown();
		FContentRegistry::Get().Reset();
		UE::CoreUObject::ShutdownObjectSystem();
		UMGTestLog::Take();
	}

	void Tick() { FSlateApplication::Get().Tick(1.f / 60.f); }

	template <typename T>
	T* New(const TCHAR* Name)
	{
		return NewObject<T>(GetTransientPackage(), FName(Name));
	}

	TSharedPtr<SWindow> Window;
};
