/*
 * Checks that engine enums and trace functions can be looked up at run time by the names content
 * uses. The first test compares the UEnum that StaticEnum returns with the one found by path, then
 * checks its form, its C++ type name and one value. The second finds each trace function by name
 * on UKismetSystemLibrary and looks for its draw type property. Neither test sets up a world,
 * since only type data is read.
 */
#include "Engine/CollisionResponseTypes.h"
#include "Engine/EngineTypes.h"
#include "Kismet/KismetSystemLibrary.h"
#include "UObject/Enum.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

// Content names these by path and by value name, as it does any reflected enum.
TEST(FEngineEnumReflectionTest, NamespacedEngineEnumsAreReflectedUnderTheirNamespace)
{
	struct FCase
	{
		UEnum* Enum;
		const TCHAR* Path;
		const TCHAR* CppType;
		const TCHAR* ValueName;
		int64 Value;
	};
	const FCase Cases[] = {
		{StaticEnum<ECollisionEnabled::Type>(), TEXT("/Script/Engine.ECollisionEnabled"), TEXT("ECollisionEnabled::Type"),
			TEXT("ECollisionEnabled::QueryOnly"), ECollisionEnabled::QueryOnly},
		{StaticEnum<EEndPlayReason::Type>(), TEXT("/Script/Engine.EEndPlayReason"), TEXT("EEndPlayReason::Type"),
			TEXT("EEndPlayReason::RemovedFromWorld"), EEndPlayReason::RemovedFromWorld},
		{StaticEnum<EDrawDebugTrace::Type>(), TEXT("/Script/Engine.EDrawDebugTrace"), TEXT("EDrawDebugTrace::Type"),
			TEXT("EDrawDebugTrace::ForDuration"), EDrawDebugTrace::ForDuration},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Path));
		ASSERT_NE(Case.Enum, nullptr);
		// With a null outer the whole path has to be in the string. Comparing pointers shows that
		// both lookups reach the same UEnum.
		EXPECT_EQ(StaticFindObject(UEnum::StaticClass(), nullptr, Case.Path), Case.Enum);
		EXPECT_EQ(Case.Enum->GetCppForm(), UEnum::ECppForm::Namespaced);
		EXPECT_EQ(Case.Enum->CppType, Case.CppType);
		// The lookup uses the qualified name, such as ECollisionEnabled::QueryOnly, not the bare
		// QueryOnly.
		EXPECT_EQ(Case.Enum->GetValueByName(FName(Case.ValueName)), Case.Value);
	}
}

// Content graphs call the traces by name, with the debug draw type as a reflected parameter.
TEST(FEngineEnumReflectionTest, TheTraceFunctionsAreReflectedWithTheirDrawTypeParameter)
{
	for (const TCHAR* Name : {TEXT("LineTraceSingle"), TEXT("LineTraceMulti"), TEXT("SphereTraceSingle"), TEXT("SphereTraceMulti"),
			 TEXT("CapsuleTraceSingle"), TEXT("CapsuleTraceMulti"), TEXT("BoxTraceSingle"), TEXT("BoxTraceMulti")})
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Name));
		const UFunction* Function = UKismetSystemLibrary::StaticClass()->FindFunctionByName(FName(Name));
		ASSERT_NE(Function, nullptr);
		EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_Static | FUNC_BlueprintCallable));
		EXPECT_NE(FindFProperty<FProperty>(Function, TEXT("DrawDebugType")), nullptr);
	}
}
