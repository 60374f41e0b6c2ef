/*
 * Checks what K2_GetService returns while a service's Init is still running, and for contexts that
 * lead to no usable subsystem. Each test gives its settings to PreInit, adds its service classes
 * and calls Start before it asks for a service.
 */
#include "ServicesTestFixture.h"

#include "UObject/Package.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

TEST_F(FServicesTest, AServiceAskingForItselfWhileInitializingGetsTheInstanceUnderConstruction)
{
	PreInit("+ServicesReferences=(/Game/Services/BP_Requested.BP_Requested_C, /Game/Services/BP_Selfish.BP_Selfish_C)\n");
	AddService("BP_Requested");
	// Selfish asks for itself by its own class and through BP_Requested, which the settings
	// replace with it; both must give the one instance.
	AddService("BP_Selfish", {.Init = [this](UServiceBase* Self) {
		Request("BP_Selfish")(Self);
		Request("BP_Requested")(Self);
	}});
	// Ping and Pong ask for each other, which would recurse without end if an instance could be
	// found only after its Init returned.
	AddService("BP_Ping", {.Init = Request("BP_Pong")});
	AddService("BP_Pong", {.Init = Request("BP_Ping")});
	Start();

	UServiceBase* Selfish = UServicesSubsystem::K2_GetService(World, Class("BP_Requested"));
	ASSERT_NE(Selfish, nullptr);
	EXPECT_THAT(Answers, ElementsAre(Selfish, Selfish));
	Answers.clear();

	UServiceBase* Ping = UServicesSubsystem::K2_GetService(World, Class("BP_Ping"));
	ASSERT_NE(Ping, nullptr);
	// The inner request is answered first: Ping's Init asks for Pong, whose Init asks for Ping and
	// gets it, and only then does Ping's own request return Pong.
	EXPECT_THAT(Answers, ElementsAre(Ping, UServicesSubsystem::K2_GetService(World, Class("BP_Pong"))))
		<< "Pong, asked for by Ping's Init, gets Ping back";
	EXPECT_THAT(TakeLog(), ElementsAre("BP_Selfish Init", "BP_Ping Init", "BP_Pong Init"));
	EXPECT_THAT(RecordedServices(), ElementsAre("BP_Selfish_C", "BP_Pong_C", "BP_Ping_C")) << "recorded as their Init returns";
}

TEST_F(FServicesTest, GetServiceFromAContextWithoutAUsableSubsystemGivesNull)
{
	PreInit("");
	AddService("BP_Save");
	Start();
	UWorld* LoneWorld = UWorld::CreateWorld(EWorldType::Game, FName(TEXT("LoneWorld")));
	const struct
	{
		const char* Name;
		const UObject* Context;
	} Contexts[] = {
		{"null context", nullptr},
		{"an object in no world", NewObject<UObject>(GetTransientPackage())},
		{"a world without a game instance", LoneWorld},
		{"an actor of that world", LoneWorld->SpawnActor<AActor>()},
	};
	for (const auto& Case : Contexts)
	{
		EXPECT_EQ(UServicesSubsystem::K2_GetService(Case.Context, Class("BP_Save")), nullptr) << Case.Name;
	}
	LoneWorld->CleanupWorld();

	// Comes last because the subsystem gives no services from here on.
	Subsystem->MarkAsGarbage();
	EXPECT_EQ(UServicesSubsystem::K2_GetService(World, Class("BP_Save")), nullptr) << "a subsystem marked as garbage";
	// No request above got as far as making BP_Save.
	EXPECT_TRUE(TakeLog().empty());
}
