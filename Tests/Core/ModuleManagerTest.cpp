/*
 * Registers two modules statically and follows one load and shutdown cycle. The second module
 * loads the first from its own startup, and both write to a shared event log, which lets the test
 * check the start order and the reverse stop order. The lookups ahead of the first load have to
 * stay there, because they expect the second module not to be loaded yet.
 */
#include "Misc/App.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

namespace
{
	// A function-local static is built on first use, so the log exists whenever a module writes to
	// it.
	TArray<FString>& Events()
	{
		static TArray<FString> Log;
		return Log;
	}

	class FFirstTestModule : public FDefaultModuleImpl
	{
	public:
		void StartupModule() override { Events().Add(TEXT("start first")); }
		void ShutdownModule() override { Events().Add(TEXT("stop first")); }
	};

	class FSecondTestModule : public FDefaultGameModuleImpl
	{
	public:
		void StartupModule() override
		{
			// Loading a dependency from StartupModule, as modules do.
			FModuleManager::Get().LoadModule(TEXT("CoreTestFirst"));
			// Logged after the nested load returns, so the first module's start entry comes ahead.
			Events().Add(TEXT("start second"));
		}
		void ShutdownModule() override { Events().Add(TEXT("stop second")); }
	};
}

IMPLEMENT_MODULE(FFirstTestModule, CoreTestFirst)
IMPLEMENT_PRIMARY_GAME_MODULE(FSecondTestModule, CoreTestSecond, "CoreTestGame")

TEST(ModuleManagerTest, StaticRegistrationLoadAndShutdownOrder)
{
	FModuleManager& Manager = FModuleManager::Get();
	EXPECT_STREQ(reinterpret_cast<const char*>(FApp::GetProjectName()), reinterpret_cast<const char*>(TEXT("CoreTestGame")));

	TArray<FName> Names;
	Manager.GetModuleNames(Names);
	EXPECT_TRUE(Names.Contains(FName(TEXT("CoreTestFirst"))));
	EXPECT_TRUE(Names.Contains(FName(TEXT("CoreTestSecond"))));

	EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("CoreTestSecond")));
	// GetModule looks up without loading, so it still gives null here.
	EXPECT_EQ(Manager.GetModule(TEXT("CoreTestSecond")), nullptr);
	EXPECT_EQ(Manager.LoadModule(TEXT("NoSuchModule")), nullptr);

	IModuleInterface* Second = Manager.LoadModule(TEXT("CoreTestSecond"));
	ASSERT_NE(Second, nullptr);
	EXPECT_TRUE(Second->IsGameModule());
	// Loading again returns the same instance and adds no second start event.
	EXPECT_EQ(Manager.LoadModule(TEXT("CoreTestSecond")), Second);
	EXPECT_EQ(&FModuleManager::GetModuleChecked<FSecondTestModule>(TEXT("CoreTestSecond")), Second);
	EXPECT_FALSE(FModuleManager::LoadModuleChecked<FFirstTestModule>(TEXT("CoreTestFirst")).IsGameModule());

	Manager.UnloadModulesAtShutdown();
	EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("CoreTestFirst")));
	// Each started once; First, loaded from Second's startup, finished loading first and so stops last.
	EXPECT_EQ(Events(), (TArray<FString>{TEXT("start first"), TEXT("start second"), TEXT("stop second"), TEXT("stop first")}));
}
