/*
 * Checks which class a requested service resolves to when the settings name replacements, and that
 * an answer, once given, is kept. The fixture loads the same settings and classes for every test
 * but asks for no service, so the log and the recorded services show only what the test's own
 * requests made.
 */
#include "ServicesTestFixture.h"

#include "ServicesSubsystemSettings.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
	/** Replacements in general and per platform; the build stands for Windows. */
	const char* const ReplacementSettings =
		"+ServicesReferences=(/Game/Services/BP_Base.BP_Base_C, /Game/Services/BP_Derived.BP_Derived_C)\n"
		"+ServicesReferences=(/Game/Services/BP_Broken.BP_Broken_C, /Game/Services/BP_Missing.BP_Missing_C)\n"
		"+ServicesReferences=(/Game/Services/BP_General.BP_General_C, /Game/Services/BP_Audio.BP_Audio_C)\n"
		"+ServicesReferences=(/Game/Services/BP_ToAbstract.BP_ToAbstract_C, /Game/Services/BP_Abstract.BP_Abstract_C)\n"
		"+ServicesReferences=(/Game/Services/BP_ToActor.BP_ToActor_C, /Script/Engine.Actor)\n"
		"PlatformServiceReferences=("
		"(Windows, (ServicesReferences=((/Game/Services/BP_Broken.BP_Broken_C, /Game/Services/BP_Save.BP_Save_C),"
		"(/Game/Services/BP_General.BP_General_C, /Game/Services/BP_Save.BP_Save_C),"
		"(/Game/Services/BP_PlatformOnly.BP_PlatformOnly_C, /Game/Services/BP_Save.BP_Save_C)))),"
		"(Android, (ServicesReferences=((/Game/Services/BP_AndroidOnly.BP_AndroidOnly_C, /Game/Services/BP_Audio.BP_Audio_C))))"
		")\n";

	class FServiceResolutionTest : public FServicesTest
	{
	protected:
		void SetUp() override
		{
			FServicesTest::SetUp();
			PreInit(ReplacementSettings);
			// BP_Missing is named in the settings but not added here, so the replacement for
			// BP_Broken cannot be loaded.
			for (const char* Name : {"BP_Base", "BP_Derived", "BP_Broken", "BP_General", "BP_Audio", "BP_Save", "BP_PlatformOnly", "BP_AndroidOnly", "BP_ToAbstract", "BP_ToActor"})
			{
				AddService(Name);
			}
			AddAbstractService("BP_Abstract");
			Start();
		}

		std::string Resolve(UClass* Requested) { return ClassNameOf(UServicesSubsystem::K2_GetService(World, Requested)); }
		std::string Resolve(const char* Requested) { return Resolve(Class(Requested)); }
	};
}

TEST_F(FServiceResolutionTest, TheGeneralEntryDecidesThenThePlatformsEntryThenTheRequestedClass)
{
	// BP_General has both a general and a Windows entry, and the general one wins with BP_Audio.
	// BP_PlatformOnly has just the Windows entry and gives BP_Save. The Android entry does not
	// count on this build, so BP_AndroidOnly stays itself. BP_Broken gives null although its
	// Windows entry would load: a general entry that fails still decides.
	const struct
	{
		const char* Requested;
		const char* Expected;
	} Cases[] = {
		{"BP_General", "BP_Audio_C"},
		{"BP_PlatformOnly", "BP_Save_C"},
		{"BP_AndroidOnly", "BP_AndroidOnly_C"},
		{"BP_Broken", "null"},
		{"BP_ToAbstract", "null"},
		{"BP_ToActor", "null"},
		{"BP_Abstract", "null"},
		{"BP_Derived", "BP_Derived_C"},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(Resolve(Case.Requested), Case.Expected) << Case.Requested;
	}
	EXPECT_EQ(Resolve(UServiceBase::StaticClass()), "null");
	// The cast picks the UClass overload; a bare nullptr would fit the const char* one equally
	// well and not compile.
	EXPECT_EQ(Resolve(static_cast<UClass*>(nullptr)), "null");
	// Ten requests make four services, listed in the order they were first asked for.
	EXPECT_THAT(RecordedServices(), ElementsAre("BP_Audio_C", "BP_Save_C", "BP_AndroidOnly_C", "BP_Derived_C"))
		<< "nothing is made for a request that resolves to null or to an abstract class";
}

TEST_F(FServiceResolutionTest, ClassesThatResolveAlikeShareOneServiceInitializedOnce)
{
	UServiceBase* FromBase = UServicesSubsystem::K2_GetService(World, Class("BP_Base"));
	EXPECT_EQ(ClassNameOf(FromBase), "BP_Derived_C");
	EXPECT_EQ(UServicesSubsystem::K2_GetService(World, Class("BP_Derived")), FromBase);
	EXPECT_EQ(UServicesSubsystem::K2_GetService(World, Class("BP_General")), UServicesSubsystem::K2_GetService(World, Class("BP_Audio")));
	// Four requests for four classes run just two Inits, since a service is shared by the class it
	// resolves to, not by the class asked for.
	EXPECT_THAT(TakeLog(), ElementsAre("BP_Derived Init", "BP_Audio Init"));
}

TEST_F(FServiceResolutionTest, AReplacementThatDoesNotLoadIsTriedOnceAndStaysNull)
{
	const FSoftObjectPath Missing(TEXT("/Game/Services/BP_Missing.BP_Missing_C"));
	EXPECT_EQ(Resolve("BP_Broken"), "null");
	EXPECT_EQ(Resolve("BP_Broken"), "null");
	// Two requests cause one load, so the failure is remembered as well as a success would be.
	EXPECT_EQ(FContentRegistry::Get().GetLoadRequestCount(Missing), 1);
	EXPECT_THAT(TakeLog(), IsEmpty()) << "the platform's working entry is not a fall-back";
}

TEST_F(FServiceResolutionTest, SettingsChangedAfterARequestLeaveItsAnswerAlone)
{
	UServiceBase* Save = UServicesSubsystem::K2_GetService(World, Class("BP_Save"));
	UServicesSubsystemSettings* Settings = GetMutableDefault<UServicesSubsystemSettings>();
	// BP_Save has already been answered and keeps its service, whatever this new entry says.
	Settings->ServicesReferences.Add(TSoftClassPtr<UServiceBase>(Class("BP_Save")), TSoftClassPtr<UServiceBase>(Class("BP_Audio")));
	// BP_Base already has an entry, for BP_Derived; adding the key again replaces its value.
	// Nothing has asked for BP_Base yet, so the request below follows the new value.
	Settings->ServicesReferences.Add(TSoftClassPtr<UServiceBase>(Class("BP_Base")), TSoftClassPtr<UServiceBase>(Class("BP_Audio")));
	EXPECT_EQ(UServicesSubsystem::K2_GetService(World, Class("BP_Save")), Save);
	EXPECT_EQ(Resolve("BP_Base"), "BP_Audio_C") << "a class not asked for before sees the change";
}
