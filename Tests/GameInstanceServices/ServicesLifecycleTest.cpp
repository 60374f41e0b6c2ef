/*
 * Boots a project of its own through the engine loop and compares the log written by its content
 * services with the expected order of notifications. Each test takes the same path: PreInit writes
 * the settings, AddService registers the classes, and Start loads the first map and fills in World
 * and Subsystem. TakeLog empties the log as it reads it, so each check covers only what happened
 * since the previous one.
 */
#include "ServicesTestFixture.h"

#include "Kismet/GameplayStatics.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(FServicesTest, StartupCreatesTheListedServicesOnceThenPostStartsEveryServiceThatExistsByThen)
{
	// The list includes a class that is never registered, a class that is no service and a repeat
	// of BP_Save; none of these adds a log line or a recorded entry.
	PreInit(
		"+StartupServices=/Game/Services/BP_Save.BP_Save_C\n"
		"+StartupServices=/Game/Services/BP_Missing.BP_Missing_C\n"
		"+StartupServices=/Script/Engine.Actor\n"
		"+StartupServices=/Game/Services/BP_Save.BP_Save_C\n"
		"+StartupServices=/Game/Services/BP_Audio.BP_Audio_C\n");
	AddService("BP_Early");
	AddService("BP_Save");
	AddService("BP_Audio", {.PostStartup = Request("BP_FromPostStartup")});
	AddService("BP_FromPostStartup");
	AddService("BP_Late");
	Start({AddRequestingActor("BP_Early")});

	// BP_FromPostStartup is created by BP_Audio's hook while the PostStartup round is running, so
	// it gets Init but no PostStartup.
	EXPECT_THAT(TakeLog(), ElementsAre("BP_Early Init", "BP_Save Init", "BP_Audio Init",
		"BP_Early PostStartup", "BP_Save PostStartup", "BP_Audio PostStartup", "BP_FromPostStartup Init"))
		<< "the first map's request comes before the start notification and joins the start-up services' PostStartup";
	EXPECT_THAT(RecordedServices(), ElementsAre("BP_Early_C", "BP_Save_C", "BP_Audio_C", "BP_FromPostStartup_C"));

	UServiceBase* Save = UServicesSubsystem::K2_GetService(World, Class("BP_Save"));
	ASSERT_NE(Save, nullptr);
	EXPECT_EQ(Save->GetOuter(), Subsystem);
	EXPECT_EQ(Save->GetName(), TEXT("BP_Save_C"));
	EXPECT_EQ(Save->GetWorld(), World) << "a service reaches the game instance's world for world-context calls";
	EXPECT_EQ(UGameplayStatics::GetGameInstance(Save), GameInstance);

	EXPECT_NE(UServicesSubsystem::K2_GetService(World, Class("BP_Late")), nullptr);
	EngineLoop.Tick(0.1f);
	EXPECT_THAT(TakeLog(), ElementsAre("BP_Late Init")) << "a service first asked for after start-up never gets PostStartup";
}

TEST_F(FServicesTest, ShutdownDeinitializesEveryRecordedServiceOnceInRecordingOrder)
{
	PreInit("+StartupServices=/Game/Services/BP_Save.BP_Save_C\n");
	AddService("BP_Save", {.Deinitialize = Request("BP_FromDeinitialize")});
	AddService("BP_Audio");
	AddService("BP_FromDeinitialize");
	Start();
	UServicesSubsystem::K2_GetService(World, Class("BP_Audio"));
	// Drops the Init and PostStartup lines so that the check below sees only the shutdown.
	TakeLog();

	EngineLoop.Exit();
	EXPECT_THAT(TakeLog(), ElementsAre("BP_Save Deinitialize", "BP_FromDeinitialize Init", "BP_Audio Deinitialize"))
		<< "a service made while shutting down is not deinitialized";
}

TEST_F(FServicesTest, NoSettingsMeansNoStartupServicesAndEachRequestedClassAsItIs)
{
	PreInit("");
	AddService("BP_Save");
	Start();
	EXPECT_THAT(TakeLog(), IsEmpty());
	EXPECT_EQ(ClassNameOf(Subsystem->GetService(Class("BP_Save"))), "BP_Save_C");
	// Both calls return one instance, which is why the log holds a single Init.
	EXPECT_EQ(Subsystem->GetService(Class("BP_Save")), Subsystem->GetService(Class("BP_Save")));
	EXPECT_THAT(TakeLog(), ElementsAre("BP_Save Init"));
}
