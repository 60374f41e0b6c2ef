/*
 * Takes a test's state down: the window, the Slate application, registered content, then the
 * object system.
 */
#include "TetrisGridTestFixture.h"
#include "Content/ContentRegistry.h"
#include "UObject/UObjectGlobals.h"

void FTetrisGridTest::TearDown()
{
	Window.Reset();
	FSlateApplication::Shutdown();
	FContentRegistry::Get().Reset();
	UE::CoreUObject::ShutdownObjectSystem();
}
