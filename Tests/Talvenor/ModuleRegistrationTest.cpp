// Includes none of the game module's headers: what is found here was registered by the library itself.
#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "Misc/App.h"
#include "Modules/ModuleManager.h"
#include "UObject/Class.h"
#include "UObject/Enum.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

TEST(TalvenorModule, RegistersItsTypesUnderItsPackage)
{
	// The path is the module's script package, a dot and the type's name. Classes are registered
	// without their C++ prefix letter, while the enum below keeps its E.
	const UClass* PickupItem = FindObject<UClass>(nullptr, TEXT("/Script/Talvenor.PickupItem"));
	ASSERT_NE(PickupItem, nullptr);
	EXPECT_TRUE(PickupItem->HasAnyClassFlags(CLASS_Interface));
	EXPECT_NE(PickupItem->FindFunctionByName(TEXT("GetType")), nullptr);

	const UEnum* PickupType = FindObject<UEnum>(nullptr, TEXT("/Script/Talvenor.EPickupItemType"));
	ASSERT_NE(PickupType, nullptr);
	// Pins the number behind the name, so reordering the enumerators in a way that moves Use fails
	// here.
	EXPECT_EQ(PickupType->GetValueByNameString(TEXT("Use")), 2);
}

TEST(TalvenorModule, IsThePrimaryGameModule)
{
	TArray<FName> Modules;
	FModuleManager::Get().GetModuleNames(Modules);
	EXPECT_TRUE(Modules.Contains(FName(TEXT("Talvenor"))));
	// A listed name only shows that the module was registered; loading it must also produce an
	// instance.
	EXPECT_NE(FModuleManager::Get().LoadModule(TEXT("Talvenor")), nullptr);
	EXPECT_EQ(FString(FApp::GetProjectName()), FString(TEXT("Talvenor")));
}

TEST(TalvenorModule, NativeTagsExistBeforeAnyContentLoads)
{
	const TCHAR* Tags[] = {TEXT("Character.Pellimer"), TEXT("Character.Enemy"), TEXT("Character.Player"), TEXT("Character.Brannok"),
		TEXT("Character.State.Carry"), TEXT("Damage.Direction.Back"), TEXT("Damage.Direction.Front"), TEXT("Damage.Type.Fall")};
	for (const TCHAR* Tag : Tags)
	{
		// With false, a missing tag comes back invalid instead of raising an error, so the loop
		// goes on and names each one that is absent.
		EXPECT_TRUE(FGameplayTag::RequestGameplayTag(FName(Tag), false).IsValid()) << TCHAR_TO_UTF8(Tag);
	}
}
