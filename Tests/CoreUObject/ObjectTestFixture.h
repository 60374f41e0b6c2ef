#pragma once

#include "CoreTestPrinters.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <string>

/** Every test starts from an empty object system: whatever it made is destroyed afterwards. */
class FObjectSystemTest : public ::testing::Test
{
protected:
	void TearDown() override { UE::CoreUObject::ShutdownObjectSystem(); }

	/** A class made at run time below a native parent, the way content classes are. */
	static UClass* MakeContentClass(UClass* Parent, const TCHAR* Name)
	{
		UPackage* Package = CreatePackage(*(FString(TEXT("/Game/Tests/")) + Name));
		UClass* Class = NewObject<UClass>(Package, UClass::StaticClass(), FName(*(FString(Name) + TEXT("_C"))), RF_Public);
		Class->ClassFlags |= CLASS_CompiledFromBlueprint;
		Class->SetSuperStruct(Parent);
		return Class;
	}

	static std::string Utf8(const FString& Text) { return std::string(TCHAR_TO_UTF8(*Text)); }
};
