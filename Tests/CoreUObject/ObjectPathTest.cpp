/*
 * Checks that an object's path name and the lookup by path are inverses of each other. One test
 * builds a small tree of package, asset and subobjects, compares each path with its expected text
 * and resolves that text back to the same object. The other feeds the lookup functions broken
 * paths, wrong classes and names in different case, to fix when they must return null.
 */
#include "GearItem.h"
#include "ObjectTestFixture.h"

namespace
{
	using FObjectPathTest = FObjectSystemTest;
}

TEST_F(FObjectPathTest, PathNamesFollowTheEngineForm)
{
	UPackage* Map = CreatePackage(TEXT("/Game/Maps/Arena"));
	UGearItem* Asset = NewObject<UGearItem>(Map, TEXT("Arena"));
	UGearPart* Level = NewObject<UGearPart>(Asset, TEXT("PersistentLevel"));
	UGearPart* Actor = NewObject<UGearPart>(Level, TEXT("Crate"));

	struct FCase
	{
		const UObject* Object;
		const TCHAR* Path;
	};
	// A dot separates the package from its top-level object, a colon separates that object from
	// its first subobject, and deeper levels use dots again. Crate therefore reads
	// package.Arena:PersistentLevel.Crate. Functions follow the same rule, with their class as the
	// top-level object.
	const FCase Cases[] = {
		{UGearItem::StaticClass(), TEXT("/Script/CoreUObjectTestModule.GearItem")},
		{UObject::StaticClass(), TEXT("/Script/CoreUObject.Object")},
		{Map, TEXT("/Game/Maps/Arena")},
		{Asset, TEXT("/Game/Maps/Arena.Arena")},
		{Level, TEXT("/Game/Maps/Arena.Arena:PersistentLevel")},
		{Actor, TEXT("/Game/Maps/Arena.Arena:PersistentLevel.Crate")},
		{Asset->Frame, TEXT("/Game/Maps/Arena.Arena:Frame")},
		{UGearItem::StaticClass()->FindFunctionByName(TEXT("CanEquip")), TEXT("/Script/CoreUObjectTestModule.GearItem:CanEquip")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Object->GetPathName(), Case.Path);
		EXPECT_EQ(StaticFindObject(nullptr, nullptr, Case.Path), Case.Object) << Utf8(Case.Path);
	}
	EXPECT_EQ(Actor->GetFullName(), TEXT("GearPart /Game/Maps/Arena.Arena:PersistentLevel.Crate"));
	// The path stops below the given outer, so Asset's own name and the colon after it are left
	// out.
	EXPECT_EQ(Actor->GetPathName(Asset), TEXT("PersistentLevel.Crate"));
	EXPECT_EQ(Actor->GetOutermost(), Map);
	EXPECT_EQ(Actor->GetTypedOuter<UGearItem>(), Asset);
	EXPECT_TRUE(Actor->IsIn(Map));
	EXPECT_FALSE(Map->IsIn(Actor));
}

TEST_F(FObjectPathTest, LookupsMissOnMalformedPathsAndWrongClasses)
{
	UPackage* Map = CreatePackage(TEXT("/Game/Maps/Arena"));
	UGearItem* Asset = NewObject<UGearItem>(Map, TEXT("Arena"));

	// These include doubled and trailing separators, an unknown object in a known package and an
	// unknown package. The bare name also misses, although an object called Arena exists, because
	// no outer is given.
	const TCHAR* Misses[] = {TEXT(""), TEXT("."), TEXT("/Game/Maps/Arena..Arena"), TEXT("/Game/Maps/Arena.Arena."),
		TEXT("/Game/Maps/Arena.Nothing"), TEXT("/Game/Nowhere.Arena"), TEXT("Arena")};
	for (const TCHAR* Path : Misses)
	{
		EXPECT_EQ(StaticFindObject(nullptr, nullptr, Path), nullptr) << Utf8(Path);
	}
	EXPECT_EQ(StaticFindObject(nullptr, nullptr, nullptr), nullptr);

	EXPECT_EQ(FindObject<UGearItem>(Map, TEXT("Arena")), Asset);
	EXPECT_EQ(FindObject<UGearItem>(Map, TEXT("Arena:Frame")), nullptr) << "Frame is a GearPart";
	EXPECT_EQ(FindObject<UGearPart>(Map, TEXT("Arena:Frame")), Asset->Frame.Get());
	EXPECT_EQ(FindObject<UObject>(nullptr, TEXT("/game/maps/ARENA.arena")), Asset) << "names compare without case";
	// An exact class match rejects the item when UObject is asked for, although UGearItem derives
	// from it; asking for its own class finds it.
	EXPECT_EQ(StaticFindObject(UObject::StaticClass(), Map, TEXT("Arena"), /*ExactClass*/ true), nullptr);
	EXPECT_EQ(StaticFindObjectFast(UGearItem::StaticClass(), Map, TEXT("Arena"), true), Asset);
	EXPECT_EQ(FindPackage(nullptr, TEXT("/Game/Maps/Arena")), Map);
	// Creating a package whose name is taken returns the existing one, so callers may use this as
	// find-or-create.
	EXPECT_EQ(CreatePackage(TEXT("/Game/Maps/Arena")), Map);
	EXPECT_EQ(CreatePackage(TEXT("")), nullptr);
	EXPECT_EQ(GetTransientPackage()->GetPathName(), TEXT("/Engine/Transient"));
}
