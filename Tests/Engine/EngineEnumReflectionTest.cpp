#include "Engine/CollisionResponseTypes.h"
#include "Engine/EngineTypes.h"
#include "UObject/Enum.h"
#include "UObject/UObjectGlobals.h"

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
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Path));
		ASSERT_NE(Case.Enum, nullptr);
		EXPECT_EQ(StaticFindObject(UEnum::StaticClass(), nullptr, Case.Path), Case.Enum);
		EXPECT_EQ(Case.Enum->GetCppForm(), UEnum::ECppForm::Namespaced);
		EXPECT_EQ(Case.Enum->CppType, Case.CppType);
		EXPECT_EQ(Case.Enum->GetValueByName(FName(Case.ValueName)), Case.Value);
	}
}
