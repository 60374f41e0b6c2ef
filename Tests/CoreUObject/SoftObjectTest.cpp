/*
 * Checks soft references, which name an object by path and find or load it later. The path tests
 * work on text alone: parsing, normalising, comparing and hashing. The fixture tests add live
 * objects and the content registry, where a load request is counted, may be refused, and runs a
 * registered factory if no live object answers to the path. Reading a soft pointer with Get looks
 * in memory and leaves the registry's counts alone, while LoadSynchronous, LoadObject and
 * LoadClass may build. The registry and the object system are shared by the whole process, so the
 * fixture clears both after each test.
 */
#include "Content/ContentRegistry.h"
#include "ContentTestTypes.h"
#include "UObject/Package.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	std::string Utf8(const FString& Text)
	{
		// The conversion macro yields a temporary that lasts until the end of the expression, so
		// the text is copied into a std::string before returning.
		return std::string(TCHAR_TO_UTF8(*Text));
	}

	/** An asset as content has it: a package of its own holding an object of the same name. */
	template<class T>
	T* MakeAsset(const TCHAR* PackageName, const TCHAR* AssetName)
	{
		// The object's path becomes package, dot, name, as in /Game/Attacks/Slash.Slash. A factory
		// that uses this must pass names that agree with the path it is registered under.
		return NewObject<T>(CreatePackage(PackageName), FName(AssetName));
	}

	class FSoftObjectTest : public ::testing::Test
	{
	protected:
		// The registry goes first because it can refer to objects that the shutdown then takes
		// away. Without both steps, counts, refusals and live objects would leak into the next
		// test.
		void TearDown() override
		{
			FContentRegistry::Get().Reset();
			UE::CoreUObject::ShutdownObjectSystem();
		}

		FContentRegistry& Registry = FContentRegistry::Get();
	};
}

TEST(SoftObjectPathTest, ReadsTheEngineForms)
{
	struct FCase
	{
		const TCHAR* Text;
		const char* Path;
		const char* Package;
		const char* Asset;
		const char* SubPath;
	};
	// Each row gives the input, then the normalised path and its three parts. Blanks, paired
	// quotes and a leading class name with its single quotes are stripped. A second dot is read as
	// the sub-object separator, so /Game/Map.Map.PersistentLevel comes back with a colon before
	// PersistentLevel. A package path without an asset is valid and has an empty asset name.
	const FCase Cases[] = {
		{TEXT("/Game/Dir/Asset.Asset"), "/Game/Dir/Asset.Asset", "/Game/Dir/Asset", "Asset", ""},
		{TEXT("/Game/Characters/BP_Hero.BP_Hero_C"), "/Game/Characters/BP_Hero.BP_Hero_C", "/Game/Characters/BP_Hero", "BP_Hero_C", ""},
		{TEXT("/Game/Map.Map:PersistentLevel.Door"), "/Game/Map.Map:PersistentLevel.Door", "/Game/Map", "Map", "PersistentLevel.Door"},
		{TEXT("/Game/Map.Map.PersistentLevel"), "/Game/Map.Map:PersistentLevel", "/Game/Map", "Map", "PersistentLevel"},
		{TEXT("/Script/CoreUObject.Object"), "/Script/CoreUObject.Object", "/Script/CoreUObject", "Object", ""},
		{TEXT("/Game/Dir/Asset"), "/Game/Dir/Asset", "/Game/Dir/Asset", "", ""},
		{TEXT("  /Game/A.A\t"), "/Game/A.A", "/Game/A", "A", ""},
		{TEXT("\"/Game/A.A\""), "/Game/A.A", "/Game/A", "A", ""},
		{TEXT("BlueprintGeneratedClass'/Game/B.B_C'"), "/Game/B.B_C", "/Game/B", "B_C", ""},
	};
	for (const FCase& Case : Cases)
	{
		const FSoftObjectPath Path(Case.Text);
		SCOPED_TRACE(Utf8(Case.Text));
		EXPECT_TRUE(Path.IsValid());
		EXPECT_EQ(Utf8(Path.ToString()), Case.Path);
		EXPECT_EQ(Utf8(Path.GetLongPackageName()), Case.Package);
		EXPECT_EQ(Utf8(Path.GetAssetName()), Case.Asset);
		EXPECT_EQ(Utf8(Path.GetSubPathString()), Case.SubPath);
		EXPECT_EQ(FSoftObjectPath(Path.ToString()), Path) << "ToString reads back as the same path";
	}
}

TEST(SoftObjectPathTest, TextThatIsNotAPathGivesTheNullPath)
{
	// A malformed text is rejected whole; no valid front part is kept, so /Game/A.A: gives the
	// null path and not /Game/A.A. The cases cover a missing leading slash, empty segments, a
	// separator with nothing after it, a sub path without an asset, an unclosed quote and
	// characters that names may not hold.
	const TCHAR* Cases[] = {
		TEXT(""), TEXT("None"), TEXT("Game/A.A"), TEXT("/"), TEXT("/Game/"), TEXT("/Game//A.A"), TEXT("/Game/A."),
		TEXT("/Game/A.A:"), TEXT("/Game/A:Sub"), TEXT("/Game/A B.A"), TEXT("/Game/A.B/C"), TEXT("/Game/A.A:Sub Object"),
		TEXT("\"/Game/A.A"), TEXT("/Game/A,B.A"), TEXT("/Game/(A).A"),
	};
	for (const TCHAR* Text : Cases)
	{
		const FSoftObjectPath Path(Text);
		EXPECT_TRUE(Path.IsNull()) << Utf8(Text);
		EXPECT_TRUE(Path.ToString().IsEmpty()) << Utf8(Text);
	}
	// The cast picks the text constructor; a bare nullptr would fit the object constructor just as
	// well.
	EXPECT_TRUE(FSoftObjectPath(static_cast<const TCHAR*>(nullptr)).IsNull());
	EXPECT_EQ(FSoftObjectPath(TEXT("")), FSoftObjectPath());

	FSoftObjectPath Reset(TEXT("/Game/A.A:Sub"));
	Reset.Reset();
	EXPECT_TRUE(Reset.IsNull());
	EXPECT_EQ(Reset, FSoftObjectPath());
}

TEST(SoftObjectPathTest, EqualityAndHashIgnoreCaseSoPointersWorkAsMapKeys)
{
	const FSoftObjectPath Upper(TEXT("/Game/Dir/Asset.Asset:Sub"));
	const FSoftObjectPath Lower(TEXT("/game/dir/asset.ASSET:sub"));
	EXPECT_EQ(Upper, Lower);
	// A hash map looks for a key by its hash first, so paths that compare equal must hash equal or
	// lookups would miss them.
	EXPECT_EQ(GetTypeHash(Upper), GetTypeHash(Lower));
	EXPECT_NE(Upper, FSoftObjectPath(TEXT("/Game/Dir/Asset.Asset")));
	EXPECT_NE(Upper, FSoftObjectPath(TEXT("/Game/Dir/Asset.Asset:Other")));
	EXPECT_NE(FSoftObjectPath(TEXT("/Game/A.A")), FSoftObjectPath(TEXT("/Game/B.B")));

	TMap<TSoftObjectPtr<UContentAttack>, int32> Objects;
	Objects.Add(TSoftObjectPtr<UContentAttack>(FSoftObjectPath(TEXT("/Game/Attacks/Slash.Slash"))), 1);
	Objects.Add(TSoftObjectPtr<UContentAttack>(FSoftObjectPath(TEXT("/Game/Attacks/Thrust.Thrust"))), 2);
	// Differs from the first key in case alone, so it replaces the value 1 with 3 and the map
	// stays at two entries.
	Objects.Add(TSoftObjectPtr<UContentAttack>(FSoftObjectPath(TEXT("/game/attacks/slash.slash"))), 3);
	EXPECT_EQ(Objects.Num(), 2);
	EXPECT_EQ(Objects.FindRef(TSoftObjectPtr<UContentAttack>(FSoftObjectPath(TEXT("/GAME/ATTACKS/SLASH.SLASH")))), 3);

	TMap<TSoftClassPtr<UContentHero>, FString> Classes;
	Classes.Add(TSoftClassPtr<UContentHero>(FSoftObjectPath(TEXT("/Game/BP_Hero.BP_Hero_C"))), TEXT("Hero"));
	EXPECT_TRUE(Classes.Contains(TSoftClassPtr<UContentHero>(FSoftObjectPath(TEXT("/Game/bp_hero.bp_hero_c")))));
	// Without the _C suffix the path names another object in the same package, so it is a
	// different key.
	EXPECT_FALSE(Classes.Contains(TSoftClassPtr<UContentHero>(FSoftObjectPath(TEXT("/Game/BP_Hero.BP_Hero")))));
}

TEST_F(FSoftObjectTest, PathOfAnObjectResolvesOnlyWhileItLives)
{
	UContentAttack* Slash = MakeAsset<UContentAttack>(TEXT("/Game/Attacks/Slash"), TEXT("Slash"));
	// The outer decides the separator: Slash sits directly in a package and is joined by a dot,
	// while Part sits inside Slash and is joined by a colon.
	UContentAttack* Part = NewObject<UContentAttack>(Slash, FName(TEXT("Part")));
	const FSoftObjectPath Path(Slash);
	const FSoftObjectPath PartPath(Part);

	EXPECT_EQ(Utf8(Path.ToString()), "/Game/Attacks/Slash.Slash");
	EXPECT_EQ(Utf8(PartPath.ToString()), "/Game/Attacks/Slash.Slash:Part");
	EXPECT_EQ(Path.ResolveObject(), Slash);
	EXPECT_EQ(PartPath.ResolveObject(), Part);
	EXPECT_EQ(FSoftObjectPath(Slash->GetClass()).ToString(), UContentAttack::StaticClass()->GetPathName());
	EXPECT_TRUE(FSoftObjectPath(static_cast<UObject*>(nullptr)).IsNull());

	// Marking alone ends resolution, with no garbage collection needed in between, and it does not
	// spread to the outer.
	Part->MarkAsGarbage();
	EXPECT_EQ(PartPath.ResolveObject(), nullptr);
	EXPECT_EQ(Path.ResolveObject(), Slash);
}

TEST_F(FSoftObjectTest, GetNeverLoadsAndLoadSynchronousLoadsOnce)
{
	const TCHAR* SlashPath = TEXT("/Game/Attacks/Slash.Slash");
	// Registering builds nothing; the lambda runs when a load finds no live object at this path.
	Registry.RegisterFactory(SlashPath, [] { return MakeAsset<UContentAttack>(TEXT("/Game/Attacks/Slash"), TEXT("Slash")); });
	// The braces matter: with parentheses this line would declare a function taking a parameter
	// named SlashPath.
	const TSoftObjectPtr<UContentAttack> Soft{FSoftObjectPath(SlashPath)};

	EXPECT_EQ(Soft.Get(), nullptr);
	EXPECT_TRUE(Soft.IsPending());
	EXPECT_FALSE(Soft.IsValid());
	// Pending means a path is set but no live object answers to it, so the pointer is neither
	// valid nor null.
	EXPECT_FALSE(Soft.IsNull());
	EXPECT_EQ(Registry.GetFactoryRunCount(SlashPath), 0);
	EXPECT_EQ(Registry.GetLoadRequestCount(SlashPath), 0);

	UContentAttack* Loaded = Soft.LoadSynchronous();
	ASSERT_NE(Loaded, nullptr);
	EXPECT_EQ(Loaded->GetPathName(), FString(SlashPath));
	EXPECT_EQ(Soft.Get(), Loaded);
	EXPECT_TRUE(Soft.IsValid());
	EXPECT_FALSE(Soft.IsPending());

	const TSoftObjectPtr<UContentAttack> SecondReference{FSoftObjectPath(TEXT("/game/attacks/slash.slash"))};
	EXPECT_EQ(SecondReference.Get(), Loaded) << "in memory now, so found without loading";
	EXPECT_EQ(SecondReference.LoadSynchronous(), Loaded);
	EXPECT_EQ(LoadObject<UContentAttack>(nullptr, SlashPath), Loaded);
	// Three requests: two LoadSynchronous calls and one LoadObject, counted together although one
	// spelled the path in lower case. The Get calls add none, and the factory ran for the first
	// request alone because the later ones found the live object.
	EXPECT_EQ(Registry.GetLoadRequestCount(SlashPath), 3);
	EXPECT_EQ(Registry.GetFactoryRunCount(SlashPath), 1);

	EXPECT_EQ(Utf8(Soft.GetAssetName()), "Slash");
	EXPECT_EQ(Utf8(Soft.GetLongPackageName()), "/Game/Attacks/Slash");
	EXPECT_EQ(Soft, TSoftObjectPtr<UContentAttack>(Loaded));
}

TEST_F(FSoftObjectTest, AnObjectOfAnotherClassReadsAsNull)
{
	UContentHero* Hero = MakeAsset<UContentHero>(TEXT("/Game/Heroes/Knight"), TEXT("Knight"));
	const FSoftObjectPath HeroPath(Hero);
	const FSoftObjectPath HeroClassPath(UContentHero::StaticClass());

	// The path resolves to a live hero, but the pointer asks for an attack. The class check turns
	// the mismatch into null, where an unchecked cast would hand out a pointer of the wrong type.
	const TSoftObjectPtr<UContentAttack> AsAttack{HeroPath};
	EXPECT_EQ(AsAttack.Get(), nullptr);
	EXPECT_EQ(AsAttack.LoadSynchronous(), nullptr);
	EXPECT_EQ(TSoftObjectPtr<UObject>(HeroPath).Get(), Hero);
	EXPECT_EQ(LoadObject<UContentAttack>(nullptr, *HeroPath.ToString()), nullptr);
	EXPECT_EQ(LoadObject<UContentHero>(nullptr, *HeroPath.ToString()), Hero);

	EXPECT_EQ(TSoftClassPtr<UContentAttack>(HeroClassPath).Get(), nullptr);
	EXPECT_EQ(TSoftClassPtr<UContentAttack>(HeroClassPath).LoadSynchronous(), nullptr);
	EXPECT_EQ(TSoftClassPtr<UObject>(HeroClassPath).Get(), UContentHero::StaticClass());
	EXPECT_EQ(TSoftClassPtr<UContentHero>(HeroPath).LoadSynchronous(), nullptr) << "an object, not a class";
	EXPECT_EQ(LoadClass<UContentAttack>(nullptr, *HeroClassPath.ToString()), nullptr);
	EXPECT_EQ(FSoftClassPath(UContentHero::StaticClass()).TryLoadClass<UContentHero>(), UContentHero::StaticClass());
	EXPECT_EQ(FSoftClassPath(UContentHero::StaticClass()).TryLoadClass<UContentAttack>(), nullptr);
	EXPECT_EQ(FSoftClassPath(Hero).TryLoadClass<UObject>(), nullptr);
	EXPECT_EQ(LoadClass<UObject>(nullptr, *HeroPath.ToString()), nullptr);
	// Without a class to check against the result is null, even though the same path loads as a
	// UContentHero above.
	EXPECT_EQ(StaticLoadObject(nullptr, nullptr, *HeroPath.ToString()), nullptr);
	EXPECT_EQ(StaticLoadClass(nullptr, nullptr, *HeroClassPath.ToString()), nullptr);
}

TEST_F(FSoftObjectTest, NativeClassesLoadByTheirScriptPath)
{
	// Nothing is registered for these paths; native classes are found by module and class name,
	// without the U prefix and regardless of case.
	EXPECT_EQ(LoadClass<UObject>(nullptr, TEXT("/Script/CoreUObjectTestModule.ContentHero")), UContentHero::StaticClass());
	EXPECT_EQ(LoadClass<UContentHero>(nullptr, TEXT("/script/coreuobjecttestmodule.contenthero")), UContentHero::StaticClass());
	EXPECT_EQ(TSoftClassPtr<UContentHero>(UContentHero::StaticClass()).Get(), UContentHero::StaticClass());
	EXPECT_EQ(LoadClass<UObject>(nullptr, TEXT("/Script/CoreUObjectTestModule.Missing")), nullptr);
	EXPECT_EQ(LoadObject<UObject>(nullptr, TEXT("not a path")), nullptr);
	EXPECT_EQ(LoadObject<UObject>(nullptr, nullptr), nullptr);
}

TEST_F(FSoftObjectTest, RefusedPathFailsLikeAMissingAsset)
{
	const TCHAR* BuiltPath = TEXT("/Game/Attacks/Slash.Slash");
	Registry.RegisterFactory(BuiltPath, [] { return MakeAsset<UContentAttack>(TEXT("/Game/Attacks/Slash"), TEXT("Slash")); });
	// The refusal outranks the factory: the request is counted once, but the factory count stays
	// at 0.
	Registry.RefuseLoad(BuiltPath);
	EXPECT_EQ(TSoftObjectPtr<UContentAttack>(FSoftObjectPath(BuiltPath)).LoadSynchronous(), nullptr);
	EXPECT_EQ(Registry.GetLoadRequestCount(BuiltPath), 1);
	EXPECT_EQ(Registry.GetFactoryRunCount(BuiltPath), 0);

	UContentAttack* InMemory = MakeAsset<UContentAttack>(TEXT("/Game/Attacks/Thrust"), TEXT("Thrust"));
	Registry.RegisterObject(FSoftObjectPath(InMemory), InMemory);
	// Refusal also comes before the memory lookup, so LoadObject gives null for an object that is
	// alive and registered.
	Registry.RefuseLoad(FSoftObjectPath(InMemory));
	EXPECT_EQ(LoadObject<UContentAttack>(nullptr, TEXT("/Game/Attacks/Thrust.Thrust")), nullptr);
	EXPECT_EQ(TSoftObjectPtr<UContentAttack>(InMemory).Get(), InMemory) << "Get only looks in memory";

	const TCHAR* Unknown = TEXT("/Game/Attacks/Missing.Missing");
	EXPECT_EQ(LoadObject<UObject>(nullptr, Unknown), nullptr);
	// A path the registry knows nothing about is still counted when asked for.
	EXPECT_EQ(Registry.GetLoadRequestCount(Unknown), 1);
}

TEST_F(FSoftObjectTest, LoadsByPackageNameAndBySubObjectPath)
{
	// Registered under the package name alone, yet the counts below are read with
	// /Game/Items/Sword.Sword: both spellings lead to the same entry.
	Registry.RegisterFactory(TEXT("/Game/Items/Sword"), [] {
		UContentAttack* Sword = MakeAsset<UContentAttack>(TEXT("/Game/Items/Sword"), TEXT("Sword"));
		NewObject<UContentAttack>(Sword, FName(TEXT("Edge")));
		return Sword;
	});

	// The asset before the colon is loaded first, which creates Edge as a side effect, and the
	// sub-object is then looked up inside it.
	UContentAttack* Edge = LoadObject<UContentAttack>(nullptr, TEXT("/Game/Items/Sword.Sword:Edge"));
	ASSERT_NE(Edge, nullptr);
	EXPECT_EQ(Edge->GetName(), FString(TEXT("Edge")));
	EXPECT_EQ(LoadObject<UContentAttack>(nullptr, TEXT("/Game/Items/Sword")), Edge->GetOuter());
	EXPECT_EQ(LoadObject<UContentAttack>(nullptr, TEXT("/Game/Items/Sword.Sword:Hilt")), nullptr);
	// Edge, the bare package name and the absent Hilt each made a request for the same asset. Hilt
	// gives null because the sword has no such part, and its failure does not build the sword
	// again.
	EXPECT_EQ(Registry.GetLoadRequestCount(TEXT("/Game/Items/Sword.Sword")), 3);
	EXPECT_EQ(Registry.GetFactoryRunCount(TEXT("/Game/Items/Sword.Sword")), 1);
	EXPECT_EQ(LoadObject<UContentAttack>(Edge->GetOuter(), TEXT("Edge")), Edge) << "a name relative to an outer";
}

TEST_F(FSoftObjectTest, FactoryFailuresGiveNullWithoutRecursing)
{
	const TCHAR* Failing = TEXT("/Game/Broken/Null.Null");
	// The cast gives the lambda a UObject* return type; a plain nullptr would make it
	// std::nullptr_t.
	Registry.RegisterFactory(Failing, [] { return static_cast<UObject*>(nullptr); });
	EXPECT_EQ(LoadObject<UObject>(nullptr, Failing), nullptr);
	EXPECT_EQ(LoadObject<UObject>(nullptr, Failing), nullptr);
	EXPECT_EQ(Registry.GetFactoryRunCount(Failing), 2) << "nothing was built, so each load tries again";

	const TCHAR* SelfLoading = TEXT("/Game/Broken/Loop.Loop");
	// The factory asks for the very path it is building. The inner request is counted, making 2,
	// but gets null instead of starting the factory again, so the factory count is 1 and the load
	// ends.
	Registry.RegisterFactory(SelfLoading, [SelfLoading] { return LoadObject<UObject>(nullptr, SelfLoading); });
	EXPECT_EQ(LoadObject<UObject>(nullptr, SelfLoading), nullptr);
	EXPECT_EQ(Registry.GetFactoryRunCount(SelfLoading), 1);
	EXPECT_EQ(Registry.GetLoadRequestCount(SelfLoading), 2);
}

TEST_F(FSoftObjectTest, AssetThatDiedIsBuiltAgainOnTheNextLoad)
{
	const TCHAR* SlashPath = TEXT("/Game/Attacks/Slash.Slash");
	Registry.RegisterFactory(SlashPath, [] { return MakeAsset<UContentAttack>(TEXT("/Game/Attacks/Slash"), TEXT("Slash")); });
	const TSoftObjectPtr<UContentAttack> Soft{FSoftObjectPath(SlashPath)};
	UContentAttack* First = Soft.LoadSynchronous();
	ASSERT_NE(First, nullptr);

	// The path stays set while nothing live answers to it, so the pointer goes back to pending,
	// and the next load runs the factory a second time instead of handing out First.
	First->MarkAsGarbage();
	EXPECT_EQ(Soft.Get(), nullptr);
	EXPECT_TRUE(Soft.IsPending());
	UContentAttack* Second = Soft.LoadSynchronous();
	ASSERT_NE(Second, nullptr);
	EXPECT_NE(Second, First);
	EXPECT_EQ(Registry.GetFactoryRunCount(SlashPath), 2);
}

TEST_F(FSoftObjectTest, ResetForgetsAssetsCountsAndRefusals)
{
	const TCHAR* SlashPath = TEXT("/Game/Attacks/Slash.Slash");
	Registry.RegisterFactory(SlashPath, [] { return MakeAsset<UContentAttack>(TEXT("/Game/Attacks/Slash"), TEXT("Slash")); });
	Registry.RefuseLoad(TEXT("/Game/Attacks/Thrust.Thrust"));
	ASSERT_NE(LoadObject<UObject>(nullptr, SlashPath), nullptr);

	Registry.Reset();
	// Needed as well as the reset: a Slash still in memory would be found by the load below and
	// hide that its factory is gone. TearDown repeats both calls, so each has to tolerate running
	// twice.
	UE::CoreUObject::ShutdownObjectSystem();
	EXPECT_EQ(Registry.GetLoadRequestCount(SlashPath), 0);
	EXPECT_EQ(LoadObject<UObject>(nullptr, SlashPath), nullptr) << "the factory is gone";
	// Made in memory and not registered, so the load succeeds by finding the live object; a
	// refusal left over from before the reset would have blocked it.
	UContentAttack* Thrust = MakeAsset<UContentAttack>(TEXT("/Game/Attacks/Thrust"), TEXT("Thrust"));
	EXPECT_EQ(LoadObject<UObject>(nullptr, TEXT("/Game/Attacks/Thrust.Thrust")), Thrust) << "no longer refused";
}

TEST_F(FSoftObjectTest, NullAndResetPointers)
{
	UContentAttack* Slash = MakeAsset<UContentAttack>(TEXT("/Game/Attacks/Slash"), TEXT("Slash"));
	TSoftObjectPtr<UContentAttack> Soft(Slash);
	TSoftObjectPtr<UObject> AsBase(Soft);
	EXPECT_EQ(AsBase.Get(), Slash);
	Soft.Reset();
	EXPECT_TRUE(Soft.IsNull());
	// A null pointer has no path and so nothing to wait for, which keeps it apart from a pointer
	// whose asset is not loaded yet.
	EXPECT_FALSE(Soft.IsPending());
	EXPECT_EQ(Soft.Get(), nullptr);
	EXPECT_EQ(Soft.LoadSynchronous(), nullptr);
	EXPECT_EQ(Soft, TSoftObjectPtr<UContentAttack>(nullptr));
	EXPECT_TRUE(TSoftClassPtr<UObject>().IsNull());
	EXPECT_EQ(FSoftObjectPtr().Get(), nullptr);
}
