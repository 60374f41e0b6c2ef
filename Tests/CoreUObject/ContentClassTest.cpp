/*
 * Builds classes at run time through chained builder calls, then checks them by spawning objects,
 * calling their events and loading them by path. A test gives a builder a package path and a
 * parent class, adds defaults, overrides, interfaces, templates or functions, and finishes with
 * Register or Build, which yields the class or null. A bad step doesn't break the chain: it leaves
 * an entry in GetErrors and makes the final call return null, and the tables of bad steps are
 * checked through one shared helper. The registry and the object system outlive a single test, so
 * the fixture clears both afterwards and different tests can reuse a path.
 */
#include "Content/ContentRegistry.h"
#include "ContentTestTypes.h"
#include "Templates/Casts.h"
#include "UObject/Package.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
	// The std::string copy is needed because the buffer behind TCHAR_TO_UTF8 lasts only until the
	// end of the expression. It also lets gtest compare the text with plain literals and print it
	// on failure.
	std::string Utf8(const FString& Text)
	{
		return std::string(TCHAR_TO_UTF8(*Text));
	}

	// Joins the builder's errors into one line for assertion messages, so that a null class in the
	// log comes with its reason. Gives an empty string when there are no errors.
	std::string Describe(const FContentClassBuilder& Builder)
	{
		return Utf8(FString::Join(Builder.GetErrors(), TEXT("; ")));
	}

	class FContentClassTest : public ::testing::Test
	{
	protected:
		// Clears the registry first, while the object system is still up, then drops the objects.
		// Without this, /Game/Characters/BP_Hero, which several tests register, would count as
		// taken the second time and the builder would return null.
		void TearDown() override
		{
			FContentRegistry::Get().Reset();
			UE::CoreUObject::ShutdownObjectSystem();
		}

		// Class decides what is created; T only sets the type of the returned pointer. Objects go
		// unnamed into the transient package, so repeated calls can't clash. The result is null
		// for a class that can't be instantiated, such as an abstract one, which one test relies
		// on.
		template<class T = UContentHero>
		static T* Spawn(UClass* Class)
		{
			return NewObject<T>(GetTransientPackage(), Class);
		}

		// Refers to the same registry that TearDown resets, so load counts, factories and refusals
		// set here apply to loads made anywhere in the test.
		FContentRegistry& Registry = FContentRegistry::Get();
	};

	/** One builder step that content gets wrong, and the words its error must contain. */
	struct FRejectedStep
	{
		const char* What;
		// Runs once on a fresh builder and must add exactly one error.
		std::function<void(FContentClassBuilder&)> Step;
		// Matched as a substring, so it can be as short as "2", the parameter count expected in
		// one of the override cases.
		const TCHAR* Mentions;
	};

	// Runs each case against its own builder and checks four things: one error, the expected words
	// in it, no class from Register, and nothing loadable at the path. Parent must be valid, or
	// its own error would hide the one under test.
	void ExpectEveryStepRejected(const TArray<FRejectedStep>& Cases, UClass* Parent)
	{
		for (int32 Index = 0; Index < Cases.Num(); ++Index)
		{
			const FRejectedStep& Case = Cases[Index];
			SCOPED_TRACE(Case.What);
			// The index gives each case its own path, since even a failed build uses its path up.
			// Case 0 gets package /Game/Rejected/BP_Case0 and class path
			// /Game/Rejected/BP_Case0.BP_Case0_C. The numbering restarts with each call, so a
			// second call in the same test would hit used paths.
			const FString Package = FString::Printf(TEXT("/Game/Rejected/BP_Case%d"), Index);
			const FString ClassPath = FString::Printf(TEXT("%s.BP_Case%d_C"), *Package, Index);
			FContentClassBuilder Builder(*Package, Parent);
			Case.Step(Builder);
			// A fatal check, because the next line reads element 0. It leaves only this helper:
			// the remaining cases are skipped, but the calling test carries on.
			ASSERT_EQ(Builder.GetErrors().Num(), 1) << Describe(Builder);
			EXPECT_TRUE(Builder.GetErrors()[0].Contains(Case.Mentions)) << Describe(Builder);
			EXPECT_EQ(Builder.Register(), nullptr);
			// The rejected class must not be reachable by path either, as a half-built one would
			// be.
			EXPECT_EQ(LoadClass<UObject>(nullptr, *ClassPath), nullptr);
		}
	}
}

// The class name is the last part of the package path plus _C, and the class sits inside that
// package, so /Game/Characters/BP_Hero yields /Game/Characters/BP_Hero.BP_Hero_C.
TEST_F(FContentClassTest, ClassLivesAtItsAssetPathAndDerivesFromItsParent)
{
	FContentClassBuilder Builder(TEXT("/Game/Characters/BP_Hero"), UContentHero::StaticClass());
	UClass* Hero = Builder.Register();
	ASSERT_NE(Hero, nullptr) << Describe(Builder);

	EXPECT_EQ(Utf8(Hero->GetName()), "BP_Hero_C");
	EXPECT_EQ(Utf8(Hero->GetPathName()), "/Game/Characters/BP_Hero.BP_Hero_C");
	EXPECT_EQ(Utf8(Hero->GetOutermost()->GetName()), "/Game/Characters/BP_Hero");
	// The flag separates built classes from native ones, so the native parent must not carry it.
	EXPECT_TRUE(Hero->HasAnyClassFlags(CLASS_CompiledFromBlueprint));
	EXPECT_FALSE(UContentHero::StaticClass()->HasAnyClassFlags(CLASS_CompiledFromBlueprint));
	EXPECT_EQ(Hero->GetSuperClass(), UContentHero::StaticClass());
	EXPECT_TRUE(Hero->IsChildOf(UContentHero::StaticClass()));

	UContentHero* Instance = Spawn(Hero);
	ASSERT_NE(Instance, nullptr);
	EXPECT_EQ(Instance->GetClass(), Hero);
	EXPECT_EQ(Instance->Lives, 3) << "the native constructor ran";
	// The new class needs a default object of its own; sharing the parent's would make every
	// Default step change the parent too.
	EXPECT_NE(Hero->GetDefaultObject(), UContentHero::StaticClass()->GetDefaultObject());
}

// Sets one default of each kind: number, string, enum, struct, array, object, class and soft
// class. It then checks an instance of the new class and, separately, the untouched parent.
TEST_F(FContentClassTest, TypedDefaultsStartFromTheParentsAndLeaveItAlone)
{
	// Lives in a package of its own, outside the hero. Favourite is a plain reference, so the
	// instance must end up holding this very object and not a copy.
	UContentAttack* Favourite = NewObject<UContentAttack>(CreatePackage(TEXT("/Game/Attacks/Slash")), FName(TEXT("Slash")));
	FContentClassBuilder Builder(TEXT("/Game/Characters/BP_Knight"), UContentHero::StaticClass());
	// Values must have the property's exact type, hence 250.f: a double would be rejected.
	Builder.Default(TEXT("MaxHealth"), 250.f)
		.Default(TEXT("Title"), FString(TEXT("Knight")))
		.Default(TEXT("Stance"), EContentStance::Guard)
		.Default(TEXT("Reach"), FContentRange{2.f, 4.f})
		.Default(TEXT("Tags"), TArray<FName>{FName(TEXT("Sword")), FName(TEXT("Shield"))})
		.Default(TEXT("Favourite"), Favourite)
		.Default(TEXT("AttackClass"), UContentAttack::StaticClass())
		.Default(TEXT("SoftAttackClass"), UContentAttack::StaticClass());
	UClass* Knight = Builder.Register();
	ASSERT_NE(Knight, nullptr) << Describe(Builder);

	const UContentHero* Instance = Spawn(Knight);
	EXPECT_EQ(Instance->MaxHealth, 250.f);
	EXPECT_EQ(Instance->Lives, 3) << "not set by the content: the parent's default";
	EXPECT_EQ(Utf8(Instance->Title), "Knight");
	EXPECT_EQ(Instance->Stance, EContentStance::Guard);
	EXPECT_EQ(Instance->Reach.Min, 2.f);
	EXPECT_EQ(Instance->Reach.Max, 4.f);
	ASSERT_EQ(Instance->Tags.Num(), 2);
	EXPECT_EQ(Instance->Tags[1], FName(TEXT("Shield")));
	EXPECT_EQ(Instance->Favourite, Favourite);
	EXPECT_EQ(Instance->AttackClass.Get(), UContentAttack::StaticClass());
	// Get resolves without loading because the native class is already in memory.
	EXPECT_EQ(Instance->SoftAttackClass.Get(), UContentAttack::StaticClass());

	// Both the parent's default object and a fresh native instance must still show 100, which
	// proves that 250 was written only to the new class.
	const UContentHero* NativeDefaults = GetDefault<UContentHero>();
	EXPECT_EQ(NativeDefaults->MaxHealth, 100.f);
	EXPECT_TRUE(NativeDefaults->Title.IsEmpty());
	EXPECT_EQ(Spawn(UContentHero::StaticClass())->MaxHealth, 100.f);
}

// DefaultText parses a string by the property's own type, so one call form covers structs, enums,
// arrays and class paths.
TEST_F(FContentClassTest, TextDefaultsImportThroughTheProperty)
{
	FContentClassBuilder Builder(TEXT("/Game/Characters/BP_Archer"), UContentHero::StaticClass());
	// Names only Max, so Min must keep the parent's 0. The spaces after the Tags list are
	// accepted, whereas other text left after a value is an error, as the "12 apples" case shows.
	Builder.DefaultText(TEXT("Reach"), TEXT("(Max=9.5)"))
		.DefaultText(TEXT("Stance"), TEXT("Charge"))
		.DefaultText(TEXT("Tags"), TEXT("(Bow, Quiver)  "))
		.DefaultText(TEXT("AttackClass"), TEXT("/Script/CoreUObjectTestModule.ContentAttack"))
		.DefaultText(TEXT("SoftAttackClass"), TEXT("/Game/Attacks/BP_Arrow.BP_Arrow_C"));
	UClass* Archer = Builder.Build();
	ASSERT_NE(Archer, nullptr) << Describe(Builder);

	const UContentHero* Instance = Spawn(Archer);
	EXPECT_EQ(Instance->Reach.Min, 0.f) << "fields the text leaves out keep the parent's value";
	EXPECT_EQ(Instance->Reach.Max, 9.5f);
	EXPECT_EQ(Instance->Stance, EContentStance::Charge);
	ASSERT_EQ(Instance->Tags.Num(), 2);
	EXPECT_EQ(Instance->Tags[0], FName(TEXT("Bow")));
	EXPECT_EQ(Instance->AttackClass.Get(), UContentAttack::StaticClass());
	// Nothing is registered at this path in the test, yet the default is accepted: a soft
	// reference stores the path and resolves it only on demand. AttackClass, a hard reference,
	// must name a class that can be found at once.
	EXPECT_EQ(Utf8(Instance->SoftAttackClass.ToString()), "/Game/Attacks/BP_Arrow.BP_Arrow_C") << "a soft path is not loaded";
}

// Type checks are strict, with no numeric or string conversion: 2.5 is a double and is refused for
// a float property, and an FName is refused for an FString one. Object and class values must also
// fit the class that the property declares.
TEST_F(FContentClassTest, DefaultsThatDoNotFitTheReflectedTypeAreRejected)
{
	// A real object of the wrong class, so the cases that use it fail on its type and not on a
	// null pointer.
	UContentHero* NotAnAttack = NewObject<UContentHero>();
	const TArray<FRejectedStep> Cases = {
		{"float into int32", [](FContentClassBuilder& B) { B.Default(TEXT("Lives"), 2.5f); }, TEXT("Lives")},
		{"double into float", [](FContentClassBuilder& B) { B.Default(TEXT("MaxHealth"), 2.5); }, TEXT("float")},
		{"FName into FString", [](FContentClassBuilder& B) { B.Default(TEXT("Title"), FName(TEXT("Sir"))); }, TEXT("FString")},
		{"unknown property", [](FContentClassBuilder& B) { B.Default(TEXT("Mana"), 10); }, TEXT("Mana")},
		{"object into a number", [NotAnAttack](FContentClassBuilder& B) { B.Default(TEXT("Lives"), NotAnAttack); }, TEXT("Lives")},
		{"object of the wrong class", [NotAnAttack](FContentClassBuilder& B) { B.Default(TEXT("MainAttack"), NotAnAttack); }, TEXT("MainAttack")},
		{"class outside the meta class", [](FContentClassBuilder& B) { B.Default(TEXT("AttackClass"), UContentHero::StaticClass()); }, TEXT("AttackClass")},
		{"object where a class goes", [NotAnAttack](FContentClassBuilder& B) { B.Default(TEXT("AttackClass"), NotAnAttack); }, TEXT("AttackClass")},
		{"soft class outside the meta class", [](FContentClassBuilder& B) { B.Default(TEXT("SoftAttackClass"), UContentHero::StaticClass()); }, TEXT("SoftAttackClass")},
		{"text that is not a value", [](FContentClassBuilder& B) { B.DefaultText(TEXT("Reach"), TEXT("(Max=far)")); }, TEXT("Reach")},
		{"text with more after the value", [](FContentClassBuilder& B) { B.DefaultText(TEXT("Lives"), TEXT("12 apples")); }, TEXT("Lives")},
		{"no text", [](FContentClassBuilder& B) { B.DefaultText(TEXT("Lives"), nullptr); }, TEXT("Lives")},
		{"text for an unknown property", [](FContentClassBuilder& B) { B.DefaultText(TEXT("Mana"), TEXT("1")); }, TEXT("Mana")},
	};
	ExpectEveryStepRejected(Cases, UContentHero::StaticClass());
	// Rejected values must not leak into the parent's defaults; Lives stays at its native 3.
	EXPECT_EQ(GetDefault<UContentHero>()->Lives, 3);
}

// Covers errors found when the builder is created, then paths that are already used up.
TEST_F(FContentClassTest, BuilderNeedsAPackagePathAndAClassParent)
{
	struct FCase
	{
		const TCHAR* Package;
		UClass* Parent;
	};
	// In order: a path without a leading slash, an object path where a package path belongs, no
	// path, no parent, and an interface as the parent.
	const FCase Cases[] = {
		{TEXT("BP_NoSlash"), UContentHero::StaticClass()},
		{TEXT("/Game/BP_Asset.BP_Asset"), UContentHero::StaticClass()},
		{nullptr, UContentHero::StaticClass()},
		{TEXT("/Game/BP_NoParent"), nullptr},
		{TEXT("/Game/BP_Interface"), UContentInteractable::StaticClass()},
	};
	for (const FCase& Case : Cases)
	{
		FContentClassBuilder Builder(Case.Package, Case.Parent);
		// Both steps would suit a hero class. The count must still be 1 afterwards, so a builder
		// that failed at construction doesn't pile up follow-on errors from later steps.
		Builder.Default(TEXT("Lives"), 1).Override(TEXT("ReceiveCanDodge"), [](UContentHero*, float) { return true; });
		EXPECT_EQ(Builder.GetErrors().Num(), 1) << Describe(Builder);
		EXPECT_EQ(Builder.Register(), nullptr);
	}

	// The builder is a temporary and is gone after this line, but the class it registered stays
	// and keeps the path occupied.
	ASSERT_NE(FContentClassBuilder(TEXT("/Game/BP_Twice"), UContentHero::StaticClass()).Register(), nullptr);
	FContentClassBuilder Again(TEXT("/Game/BP_Twice"), UContentHero::StaticClass());
	EXPECT_EQ(Again.Build(), nullptr) << "the path is taken";
	EXPECT_EQ(Again.GetErrors().Num(), 1);

	// The unknown property makes this build fail, yet the path is used up all the same.
	EXPECT_EQ(FContentClassBuilder(TEXT("/Game/BP_Failed"), UContentHero::StaticClass()).Default(TEXT("Mana"), 1).Build(), nullptr);
	// Has no bad step of its own, so its single error can come only from the path left behind by
	// the failed build.
	FContentClassBuilder Retry(TEXT("/Game/BP_Failed"), UContentHero::StaticClass());
	EXPECT_EQ(Retry.Build(), nullptr) << "never a class at another path";
	EXPECT_EQ(Retry.GetErrors().Num(), 1);
}

// An override is a callable that takes the object first, then the event's parameters in order, and
// returns what the event returns. The callables here also show the freedom allowed: the object may
// be const or a base type, and an FName may be taken by value or by const reference.
TEST_F(FContentClassTest, OverridesRunWithTheEventsParametersOutParametersAndReturnValue)
{
	// Captured by reference in the first override, so it must outlive every call to that event.
	TArray<FString> Calls;
	FContentClassBuilder Builder(TEXT("/Game/Characters/BP_Fencer"), UContentHero::StaticClass());
	Builder
		.Override(TEXT("ReceiveStartMoveset"),
			[&Calls](UContentHero* Self, UContentAttack* Attack, const FName& Section) {
				Calls.Add(Self->GetName() + TEXT(" ") + Attack->GetName() + TEXT(" ") + Section.ToString());
			})
		.Override(TEXT("ReceiveCanDodge"), [](const UContentHero* Self, float Stamina) { return Stamina > Self->MaxHealth / 10; })
		.Override(TEXT("ReceiveScore"), [](UObject*, int32 Base, int32& OutScore) { OutScore = Base * 3; })
		.Override(TEXT("GetDamageScale"), [](UContentHero*, FName Zone) { return Zone == FName(TEXT("Head")) ? 2.f : 0.5f; });
	UClass* Fencer = Builder.Register();
	ASSERT_NE(Fencer, nullptr) << Describe(Builder);

	// Named explicitly because the override writes the object's name into the text compared below.
	UContentHero* Hero = NewObject<UContentHero>(GetTransientPackage(), Fencer, FName(TEXT("Fencer")));
	UContentAttack* Lunge = NewObject<UContentAttack>(Hero, FName(TEXT("Lunge")));
	Hero->ReceiveStartMoveset(Lunge, FName(TEXT("Opening")));
	ASSERT_EQ(Calls.Num(), 1);
	EXPECT_EQ(Utf8(Calls[0]), "Fencer Lunge Opening");

	// The limit is MaxHealth / 10, which is 100 / 10 = 10 here, so 20 passes and 5 doesn't.
	EXPECT_TRUE(Hero->ReceiveCanDodge(20.f));
	EXPECT_FALSE(Hero->ReceiveCanDodge(5.f));
	int32 Score = 0;
	// The override writes 4 * 3 = 12 through its reference parameter, and the value must travel
	// back to the caller's variable.
	Hero->ReceiveScore(4, Score);
	EXPECT_EQ(Score, 12);
	EXPECT_EQ(Hero->GetDamageScale(FName(TEXT("Head"))), 2.f);
	EXPECT_EQ(Hero->GetDamageScale(FName(TEXT("Leg"))), 0.5f);
	EXPECT_EQ(Hero->NativeCalls, 0) << "the override replaces the native body";

	// A native hero is the control: GetDamageScale runs its native body, returns 1 and counts the
	// call, while ReceiveCanDodge, with no override, gives false.
	UContentHero* Plain = Spawn(UContentHero::StaticClass());
	EXPECT_EQ(Plain->GetDamageScale(FName(TEXT("Head"))), 1.f);
	EXPECT_EQ(Plain->NativeCalls, 1);
	EXPECT_FALSE(Plain->ReceiveCanDodge(20.f));
	EXPECT_EQ(Calls.Num(), 1);
}

// Signatures are compared when the step is added, so a mismatch shows up as a builder error and
// never as a bad call at run time.
TEST_F(FContentClassTest, OverridesThatDoNotMatchTheEventAreRejected)
{
	// Parameters need the exact type: UObject* is refused where the event passes UContentAttack*,
	// though the leading object parameter may be a base class. The expected words name the
	// parameter, type or count that didn't match.
	const TArray<FRejectedStep> Cases = {
		{"unknown event", [](FContentClassBuilder& B) { B.Override(TEXT("ReceiveJump"), [](UContentHero*) {}); }, TEXT("ReceiveJump")},
		{"callable function, not an event", [](FContentClassBuilder& B) { B.Override(TEXT("Heal"), [](UContentHero*, float) {}); }, TEXT("Heal")},
		{"interface event the class does not implement", [](FContentClassBuilder& B) { B.Override(TEXT("Interact"), [](UContentHero*, UObject*) { return FString(); }); }, TEXT("Interact")},
		{"too few parameters", [](FContentClassBuilder& B) { B.Override(TEXT("ReceiveStartMoveset"), [](UContentHero*, UContentAttack*) {}); }, TEXT("2")},
		{"parameter of another type", [](FContentClassBuilder& B) { B.Override(TEXT("ReceiveStartMoveset"), [](UContentHero*, UContentAttack*, FString) {}); }, TEXT("Section")},
		{"base class pointer parameter", [](FContentClassBuilder& B) { B.Override(TEXT("ReceiveStartMoveset"), [](UContentHero*, UObject*, FName) {}); }, TEXT("Attack")},
		{"return of another type", [](FContentClassBuilder& B) { B.Override(TEXT("ReceiveCanDodge"), [](UContentHero*, float) { return 1; }); }, TEXT("bool")},
		{"return from an event without one", [](FContentClassBuilder& B) { B.Override(TEXT("ReceiveScore"), [](UContentHero*, int32, int32&) { return true; }); }, TEXT("nothing")},
		{"object of an unrelated class", [](FContentClassBuilder& B) { B.Override(TEXT("ReceiveCanDodge"), [](UContentAttack*, float) { return true; }); }, TEXT("ContentAttack")},
	};
	ExpectEveryStepRejected(Cases, UContentHero::StaticClass());
}

// Stacks one built class on another to check that defaults and overrides resolve through both
// levels, with the nearest one winning.
TEST_F(FContentClassTest, ContentClassOfAContentClassInheritsDefaultsAndMostDerivedOverrideWins)
{
	FContentClassBuilder HeroBuilder(TEXT("/Game/Characters/BP_Hero"), UContentHero::StaticClass());
	UContentHero* Mascot = NewObject<UContentHero>();
	HeroBuilder.Default(TEXT("MaxHealth"), 150.f)
		.Default(TEXT("Lives"), 4)
		.Default(TEXT("Favourite"), Mascot)
		.Override(TEXT("GetDamageScale"), [](UContentHero*, FName) { return 2.f; })
		.Override(TEXT("ReceiveCanDodge"), [](const UContentHero*, float) { return true; });
	UClass* Hero = HeroBuilder.Register();
	ASSERT_NE(Hero, nullptr) << Describe(HeroBuilder);

	FContentClassBuilder EliteBuilder(TEXT("/Game/Characters/BP_EliteHero"), Hero);
	// Passing nullptr is a value in its own right: it clears the Mascot reference inherited from
	// the parent. Leaving the step out would have kept it.
	EliteBuilder.Default(TEXT("Lives"), 9).Default(TEXT("Favourite"), nullptr).Override(TEXT("GetDamageScale"), [](UContentHero*, FName) { return 3.f; });
	UClass* Elite = EliteBuilder.Register();
	ASSERT_NE(Elite, nullptr) << Describe(EliteBuilder);

	EXPECT_EQ(Elite->GetSuperClass(), Hero);
	EXPECT_TRUE(Elite->IsChildOf(UContentHero::StaticClass()));
	UContentHero* EliteHero = Spawn(Elite);
	EXPECT_EQ(EliteHero->MaxHealth, 150.f) << "inherited from the content parent";
	EXPECT_EQ(EliteHero->Lives, 9);
	EXPECT_EQ(EliteHero->Favourite, nullptr) << "content cleared the parent's reference";
	EXPECT_EQ(EliteHero->GetDamageScale(NAME_None), 3.f);
	// Elite doesn't override this event, so the call must fall through to the override on its
	// parent and not to the native behaviour.
	EXPECT_TRUE(EliteHero->ReceiveCanDodge(0.f)) << "the parent's override still applies";
	EXPECT_EQ(EliteHero->NativeCalls, 0);

	// The child's 9 lives, cleared reference and factor 3 must not reach back into the parent
	// class, which keeps 4, Mascot and 2.
	UContentHero* PlainHero = Spawn(Hero);
	EXPECT_EQ(PlainHero->Lives, 4);
	EXPECT_EQ(PlainHero->Favourite, Mascot);
	EXPECT_EQ(PlainHero->GetDamageScale(NAME_None), 2.f);
}

// An interface added by the builder exists only in reflection. Implements reports it, but the C++
// object has no such base, so Cast and GetInterfaceAddress give null and callers must go through
// Execute_Interact.
TEST_F(FContentClassTest, ContentOnlyInterfaceReachesTheOverrideThroughExecute)
{
	FContentClassBuilder DoorBuilder(TEXT("/Game/Props/BP_Door"), UContentHero::StaticClass());
	DoorBuilder.Implements(UContentInteractable::StaticClass())
		.Override(TEXT("Interact"), [](UContentHero* Self, UObject* User) { return Self->GetName() + TEXT(" opened by ") + User->GetName(); });
	UClass* Door = DoorBuilder.Register();
	ASSERT_NE(Door, nullptr) << Describe(DoorBuilder);
	// Implements the interface but leaves Interact without an override; calling it later must give
	// an empty string rather than fail.
	UClass* Wall = FContentClassBuilder(TEXT("/Game/Props/BP_Wall"), UContentHero::StaticClass()).Implements(UContentInteractable::StaticClass()).Register();
	ASSERT_NE(Wall, nullptr);

	UContentHero* Instance = NewObject<UContentHero>(GetTransientPackage(), Door, FName(TEXT("Door")));
	UContentHero* User = NewObject<UContentHero>(GetTransientPackage(), FName(TEXT("Player")));
	EXPECT_TRUE(Door->ImplementsInterface(UContentInteractable::StaticClass()));
	EXPECT_TRUE(Instance->Implements<UContentInteractable>());
	// The native parent class must not gain the interface from its child.
	EXPECT_FALSE(User->Implements<UContentInteractable>());
	EXPECT_EQ(Instance->GetInterfaceAddress(UContentInteractable::StaticClass()), nullptr);
	EXPECT_EQ(Cast<IContentInteractable>(Instance), nullptr);
	EXPECT_EQ(Utf8(IContentInteractable::Execute_Interact(Instance, User)), "Door opened by Player");
	EXPECT_TRUE(IContentInteractable::Execute_Interact(Spawn(Wall), User).IsEmpty()) << "implemented without an override";

	// A null interface is reported in the error text as None.
	const TArray<FRejectedStep> Cases = {
		{"a class that is not an interface", [](FContentClassBuilder& B) { B.Implements(UContentAttack::StaticClass()); }, TEXT("ContentAttack")},
		{"no interface", [](FContentClassBuilder& B) { B.Implements(nullptr); }, TEXT("None")},
	};
	ExpectEveryStepRejected(Cases, UContentHero::StaticClass());
}

// Abstract applies to one class only: it blocks spawning that class, while its defaults still pass
// to children that can be spawned.
TEST_F(FContentClassTest, AbstractContentClassIsRefusedButItsChildrenAreNot)
{
	UClass* Base = FContentClassBuilder(TEXT("/Game/Characters/BP_HeroBase"), UContentHero::StaticClass()).Default(TEXT("Lives"), 6).Abstract().Register();
	ASSERT_NE(Base, nullptr);
	EXPECT_TRUE(Base->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_EQ(Spawn(Base), nullptr);

	UClass* Paladin = FContentClassBuilder(TEXT("/Game/Characters/BP_Paladin"), Base).Register();
	ASSERT_NE(Paladin, nullptr);
	// The abstract flag isn't inherited, so a child needs no step to become usable.
	EXPECT_FALSE(Paladin->HasAnyClassFlags(CLASS_Abstract));
	UContentHero* Instance = Spawn(Paladin);
	ASSERT_NE(Instance, nullptr);
	EXPECT_EQ(Instance->Lives, 6);
}

// Follows the load counter through direct loads, a factory and a refusal. The counts are running
// totals for a path, so inserting or moving a load shifts the later expectations.
TEST_F(FContentClassTest, LoadsByPathCountedRefusableAndBuiltOnFirstLoad)
{
	const TCHAR* HeroPath = TEXT("/Game/Characters/BP_Hero.BP_Hero_C");
	UClass* Hero = FContentClassBuilder(TEXT("/Game/Characters/BP_Hero"), UContentHero::StaticClass()).Default(TEXT("Lives"), 7).Register();
	ASSERT_NE(Hero, nullptr);
	EXPECT_EQ(LoadClass<UContentHero>(nullptr, HeroPath), Hero);
	EXPECT_EQ(TSoftClassPtr<UContentHero>(FSoftObjectPath(HeroPath)).LoadSynchronous(), Hero);
	// Finds the class but gives null because a hero isn't an attack. The request still counts,
	// which makes three with the two loads above; Register itself adds none.
	EXPECT_EQ(TSoftClassPtr<UContentAttack>(FSoftObjectPath(HeroPath)).LoadSynchronous(), nullptr);
	EXPECT_EQ(Registry.GetLoadRequestCount(HeroPath), 3);

	const TCHAR* SquirePath = TEXT("/Game/Characters/BP_Squire.BP_Squire_C");
	// The factory runs during the first load of the path and loads its own parent, so dependencies
	// are resolved by nested loads. It captures a pointer to a string literal, which stays valid
	// for as long as the factory is registered.
	Registry.RegisterFactory(SquirePath, [HeroPath] {
		return FContentClassBuilder(TEXT("/Game/Characters/BP_Squire"), LoadClass<UContentHero>(nullptr, HeroPath)).Default(TEXT("MaxHealth"), 60.f).Build();
	});
	const TSoftClassPtr<UContentHero> Squire{FSoftObjectPath(SquirePath)};
	// Get only looks for an existing class and must not set off the factory.
	EXPECT_EQ(Squire.Get(), nullptr) << "not built until loaded";
	EXPECT_EQ(Registry.GetFactoryRunCount(SquirePath), 0);
	UClass* SquireClass = Squire.LoadSynchronous();
	ASSERT_NE(SquireClass, nullptr);
	// A repeated load must return the same class, with the factory run count still at 1.
	EXPECT_EQ(Squire.LoadSynchronous(), SquireClass);
	EXPECT_EQ(Registry.GetFactoryRunCount(SquirePath), 1);
	// Three earlier requests plus the one made inside the factory.
	EXPECT_EQ(Registry.GetLoadRequestCount(HeroPath), 4) << "the factory loaded its parent";
	const UContentHero* Instance = Spawn(SquireClass);
	EXPECT_EQ(Instance->Lives, 7);
	EXPECT_EQ(Instance->MaxHealth, 60.f);

	// Refusal wins even though the hero class is already in memory and has been loaded before.
	Registry.RefuseLoad(HeroPath);
	EXPECT_EQ(LoadClass<UContentHero>(nullptr, HeroPath), nullptr);
	const TCHAR* PagePath = TEXT("/Game/Characters/BP_Page.BP_Page_C");
	// The refused parent arrives as null, so the builder has no parent class and Build returns
	// null, which then becomes the result of the outer load.
	Registry.RegisterFactory(PagePath, [HeroPath] { return FContentClassBuilder(TEXT("/Game/Characters/BP_Page"), LoadClass<UContentHero>(nullptr, HeroPath)).Build(); });
	EXPECT_EQ(LoadClass<UContentHero>(nullptr, PagePath), nullptr) << "its parent failed to load";
}

// Instanced stores a configured template in the class's default object, and each spawned object
// gets its own copy of it.
TEST_F(FContentClassTest, InstancedTemplatesAreCopiedIntoEveryInstance)
{
	UClass* FireAttack = FContentClassBuilder(TEXT("/Game/Attacks/BP_Fire"), UContentAttack::StaticClass()).Default(TEXT("Damage"), 50.f).Register();
	ASSERT_NE(FireAttack, nullptr);
	FContentClassBuilder Builder(TEXT("/Game/Characters/BP_Duelist"), UContentHero::StaticClass());
	// The callable adjusts the template once, at build time. For the array property Combo, each
	// Instanced call appends an element, so two calls give two entries in call order.
	Builder
		.Instanced(TEXT("MainAttack"), UContentAttack::StaticClass(), [](UContentAttack* Template) {
			Template->Damage = 7.f;
			Template->Section = FName(TEXT("Lunge"));
		})
		.Instanced(TEXT("Combo"), UContentAttack::StaticClass(), [](UContentAttack* Template) { Template->Damage = 2.f; })
		.Instanced(TEXT("Combo"), FireAttack, [](UContentAttack* Template) { Template->Section = FName(TEXT("Burn")); });
	UClass* Duelist = Builder.Register();
	ASSERT_NE(Duelist, nullptr) << Describe(Builder);

	const UContentHero* Defaults = Duelist->GetDefaultObject<UContentHero>();
	ASSERT_NE(Defaults->MainAttack, nullptr);
	// The default object owns the template, which is what marks it as part of the class and not as
	// a shared outside object.
	EXPECT_EQ(Defaults->MainAttack->GetOuter(), Defaults);
	ASSERT_EQ(Defaults->Combo.Num(), 2);
	// Setup changed only Section here, so Damage must still be the 50 set by BP_Fire.
	EXPECT_EQ(Defaults->Combo[1]->Damage, 50.f) << "a template starts from its class's defaults";

	UContentHero* First = Spawn(Duelist);
	UContentHero* Second = Spawn(Duelist);
	for (UContentHero* Instance : {First, Second})
	{
		ASSERT_NE(Instance->MainAttack, nullptr);
		EXPECT_NE(Instance->MainAttack, Defaults->MainAttack);
		// Ownership has to move to the instance; a copy still owned by the default object would be
		// shared state in disguise.
		EXPECT_EQ(Instance->MainAttack->GetOuter(), Instance);
		EXPECT_EQ(Instance->MainAttack->Damage, 7.f);
		EXPECT_EQ(Instance->MainAttack->Section, FName(TEXT("Lunge")));
		ASSERT_EQ(Instance->Combo.Num(), 2);
		EXPECT_EQ(Instance->Combo[0]->Damage, 2.f);
		EXPECT_EQ(Instance->Combo[1]->GetClass(), FireAttack);
		EXPECT_EQ(Instance->Combo[1]->Section, FName(TEXT("Burn")));
		EXPECT_EQ(Instance->Combo[1]->GetOuter(), Instance);
	}
	EXPECT_NE(First->MainAttack, Second->MainAttack);
	EXPECT_NE(First->Combo[0], Second->Combo[0]);
	// Changing one copy must reach neither the other instance nor the template.
	First->MainAttack->Damage = 100.f;
	EXPECT_EQ(Second->MainAttack->Damage, 7.f);
	EXPECT_EQ(Defaults->MainAttack->Damage, 7.f);

	// Adds nothing of its own, so the template has to be inherited through the parent's defaults
	// and then copied again for the instance.
	UClass* Master = FContentClassBuilder(TEXT("/Game/Characters/BP_MasterDuelist"), Duelist).Register();
	ASSERT_NE(Master, nullptr);
	UContentHero* Student = Spawn(Master);
	ASSERT_NE(Student->MainAttack, nullptr);
	EXPECT_EQ(Student->MainAttack->GetOuter(), Student);
	EXPECT_EQ(Student->MainAttack->Damage, 7.f) << "inherited template values";
	EXPECT_NE(Student->MainAttack, Defaults->MainAttack);
}

// Checks the property, the template class and the callable's parameter against each other before
// any template is accepted.
TEST_F(FContentClassTest, InstancedTemplatesMustFitAnInstancedProperty)
{
	// Registering an abstract attack is fine; using it as a template is not, since no object can
	// be made from it.
	UClass* AbstractAttack = FContentClassBuilder(TEXT("/Game/Attacks/BP_AnyAttack"), UContentAttack::StaticClass()).Abstract().Register();
	ASSERT_NE(AbstractAttack, nullptr);
	// Does nothing on purpose: these cases must be refused for the property or class they name,
	// whatever the setup does.
	auto Setup = [](UContentAttack*) {};
	const TArray<FRejectedStep> Cases = {
		{"not Instanced", [Setup](FContentClassBuilder& B) { B.Instanced(TEXT("Favourite"), UContentAttack::StaticClass(), Setup); }, TEXT("Favourite")},
		{"not an object", [Setup](FContentClassBuilder& B) { B.Instanced(TEXT("Lives"), UContentAttack::StaticClass(), Setup); }, TEXT("Lives")},
		{"unknown property", [Setup](FContentClassBuilder& B) { B.Instanced(TEXT("Shield"), UContentAttack::StaticClass(), Setup); }, TEXT("Shield")},
		{"class the property cannot hold", [](FContentClassBuilder& B) { B.Instanced(TEXT("MainAttack"), UContentHero::StaticClass(), [](UObject*) {}); }, TEXT("ContentHero")},
		{"class Setup cannot take", [](FContentClassBuilder& B) { B.Instanced(TEXT("MainAttack"), UContentAttack::StaticClass(), [](UContentHero*) {}); }, TEXT("ContentAttack")},
		{"abstract class", [Setup, AbstractAttack](FContentClassBuilder& B) { B.Instanced(TEXT("Combo"), AbstractAttack, Setup); }, TEXT("BP_AnyAttack_C")},
		{"no class", [Setup](FContentClassBuilder& B) { B.Instanced(TEXT("Combo"), nullptr, Setup); }, TEXT("None")},
	};
	ExpectEveryStepRejected(Cases, UContentHero::StaticClass());
}

// Function adds a new named function shaped like a delegate's signature, so that a delegate can
// find it by name on the target object.
TEST_F(FContentClassTest, ContentFunctionIsBoundByNameFromADynamicDelegate)
{
	FContentClassBuilder Builder(TEXT("/Game/Characters/BP_Listener"), UContentHero::StaticClass());
	Builder.Function(TEXT("HandleHit"), FOnContentHit::GetDelegateSignature(), [](UContentHero* Self, UObject* Instigator, float Damage) {
		Self->MaxHealth -= Damage;
		Self->Favourite = Instigator;
	});
	UClass* Listener = Builder.Register();
	ASSERT_NE(Listener, nullptr) << Describe(Builder);

	UContentHero* Target = Spawn(Listener);
	UContentHero* Source = Spawn(UContentHero::StaticClass());
	ASSERT_NE(Target->FindFunction(FName(TEXT("HandleHit"))), nullptr);
	// The function belongs to the built class alone; the native parent must not find it.
	EXPECT_EQ(Source->FindFunction(FName(TEXT("HandleHit"))), nullptr);
	FScriptDelegate Binding;
	Binding.BindUFunction(Target, FName(TEXT("HandleHit")));
	Source->OnHit.Add(Binding);
	// The listener starts at 100 health, so 100 - 30 = 70 shows that the broadcast reached it with
	// its arguments intact.
	Source->OnHit.Broadcast(Source, 30.f);
	EXPECT_EQ(Target->MaxHealth, 70.f);
	EXPECT_EQ(Target->Favourite, Source);

	UFunction* Signature = FOnContentHit::GetDelegateSignature();
	// Heal serves twice: as an existing function that isn't a delegate signature, and as a name
	// that can't be reused. The last case takes int32 where the signature has a float Damage.
	const TArray<FRejectedStep> Cases = {
		{"no signature", [](FContentClassBuilder& B) { B.Function(TEXT("HandleHit"), nullptr, [](UContentHero*) {}); }, TEXT("signature")},
		{"not a signature", [](FContentClassBuilder& B) { B.Function(TEXT("HandleHit"), UContentHero::StaticClass()->FindFunctionByName(FName(TEXT("Heal"))), [](UContentHero*, float) {}); }, TEXT("signature")},
		{"name of an existing function", [Signature](FContentClassBuilder& B) { B.Function(TEXT("Heal"), Signature, [](UContentHero*, UObject*, float) {}); }, TEXT("Heal")},
		{"callable of another signature", [Signature](FContentClassBuilder& B) { B.Function(TEXT("HandleHit"), Signature, [](UContentHero*, UObject*, int32) {}); }, TEXT("Damage")},
	};
	ExpectEveryStepRejected(Cases, UContentHero::StaticClass());
}
