// Includes nothing of the test module on purpose: its types must be found through their registrars alone.
#include "CoreTestPrinters.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

// The lookups go by path text and load nothing, so they succeed only for types that registration
// has already put in place.
TEST(CompiledInRegistrationTest, TypesOfALibraryNothingReferencesAreFoundByPath)
{
	UClass* Class = FindObject<UClass>(nullptr, TEXT("/Script/CoreUObjectTestModule.GearItem"));
	// Fatal, because the checks below dereference the class.
	ASSERT_NE(Class, nullptr);
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Native));
	EXPECT_EQ(Class->GetSuperClass(), UObject::StaticClass());
	EXPECT_NE(Class->FindFunctionByName(TEXT("CanEquip")), nullptr);

	EXPECT_NE(FindObject<UScriptStruct>(nullptr, TEXT("/Script/CoreUObjectTestModule.GearStats")), nullptr);
	EXPECT_NE(FindObject<UEnum>(nullptr, TEXT("/Script/CoreUObjectTestModule.EGearSlot")), nullptr);
	// A delegate's signature is a function placed directly in the package rather than in a class,
	// and the suffix is part of its name.
	EXPECT_NE(FindObject<UFunction>(nullptr, TEXT("/Script/CoreUObjectTestModule.OnGearEquipped__DelegateSignature")), nullptr);
	EXPECT_NE(FindPackage(nullptr, TEXT("/Script/CoreUObjectTestModule")), nullptr);

	for (const TCHAR* Path : {TEXT("/Script/CoreUObject.Object"), TEXT("/Script/CoreUObject.Class"), TEXT("/Script/CoreUObject.Interface"),
			 TEXT("/Script/CoreUObject.Vector"), TEXT("/Script/CoreUObject.SoftObjectPath")})
	{
		EXPECT_NE(StaticFindObject(nullptr, nullptr, Path), nullptr) << TCHAR_TO_UTF8(Path);
	}
	// The two ends of the type graph: the super chain stops at UObject, and UClass is an instance
	// of itself.
	EXPECT_EQ(UObject::StaticClass()->GetSuperClass(), nullptr);
	EXPECT_EQ(UClass::StaticClass()->GetClass(), UClass::StaticClass());
}
