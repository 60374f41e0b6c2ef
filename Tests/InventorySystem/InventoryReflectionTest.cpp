/*
 * Checks that the inventory module's types can be found through Unreal's reflection and look there
 * as content expects. The first test walks a table of class names and flags, then looks up a
 * struct, an enum and the delegate signatures; the second inspects properties of UItemData and
 * some of its defaults. FindScriptObject gives null for a name that is missing, and the casts pass
 * that null on to the assertions.
 */
#include "InventoryTestFixture.h"
#include "ItemBase.h"
#include "Templates/SubclassOf.h"
#include "UObject/Class.h"
#include "UObject/Enum.h"
#include "UObject/Function.h"
#include "UObject/ScriptStruct.h"

namespace
{
	using FInventoryReflectionTest = FInventoryTest;

	UObject* FindScriptObject(const FString& Name)
	{
		// With no outer given, the name must be a full path such as
		// /Script/InventorySystem.ItemBase; reflected names drop the U prefix of the C++ class.
		return StaticFindObject(nullptr, nullptr, *(FString(TEXT("/Script/InventorySystem.")) + Name));
	}
}

// Looked up by path only, as content finds them, so a type the linker dropped or the tool missed shows.
TEST_F(FInventoryReflectionTest, EveryTypeIsRegisteredWithThePackageAndItsClassFlags)
{
	struct FClassCase
	{
		const TCHAR* Name;
		EClassFlags Flags;
	};
	const EClassFlags Inline = CLASS_EditInlineNew | CLASS_DefaultToInstanced;
	const FClassCase Classes[] = {
		{TEXT("ItemData"), CLASS_None},
		{TEXT("ItemMetadata"), CLASS_Abstract | Inline},
		{TEXT("ItemBase"), Inline},
		{TEXT("ContainerItemBase"), Inline},
		{TEXT("ItemsContainerBase"), CLASS_Abstract | Inline},
		{TEXT("ListItemsContainer"), Inline},
		{TEXT("InventoryComponentBase"), CLASS_None},
		{TEXT("GridItemsContainerBase"), CLASS_Abstract | Inline},
		{TEXT("GridItemsContainer"), Inline},
		{TEXT("TetrisContainerSlotMetadata"), Inline},
		{TEXT("TetrisItemsContainer"), Inline},
		{TEXT("EquipSlotBase"), Inline},
		{TEXT("EquipmentContainer"), Inline},
		{TEXT("EquipmentComponentBase"), CLASS_Config},
		{TEXT("EquipableInterface"), CLASS_Interface | CLASS_Abstract},
		{TEXT("UsableInterface"), CLASS_Interface | CLASS_Abstract},
	};
	for (const FClassCase& Case : Classes)
	{
		const UClass* const Class = Cast<UClass>(FindScriptObject(Case.Name));
		ASSERT_NE(Class, nullptr) << TCHAR_TO_UTF8(Case.Name);
		EXPECT_TRUE(Class->HasAllClassFlags(Case.Flags)) << TCHAR_TO_UTF8(Case.Name);
		// The check above passes trivially for CLASS_None and does not notice extra flags;
		// CLASS_Abstract alone is compared both ways, so a class that becomes abstract by mistake
		// fails.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Abstract), EnumHasAnyFlags(Case.Flags, CLASS_Abstract)) << TCHAR_TO_UTF8(Case.Name);
	}
	// The config name picks the ini family that the class's config properties are read from.
	EXPECT_EQ(Cast<UClass>(FindScriptObject(TEXT("EquipmentComponentBase")))->ClassConfigName, FName(TEXT("Engine")));
	EXPECT_NE(Cast<UScriptStruct>(FindScriptObject(TEXT("TetrisContainerSlot"))), nullptr);
	const UEnum* const Direction = Cast<UEnum>(FindScriptObject(TEXT("EGridContainerDirection")));
	ASSERT_NE(Direction, nullptr);
	EXPECT_EQ(Direction->GetValueByName(TEXT("EGridContainerDirection::Vertical")), 1);

	for (const TCHAR* Signature : {TEXT("ContainerItemAmountChanges"), TEXT("ContainerItemUpdated"), TEXT("ContainerOpened"), TEXT("ContainerClosed"),
			 TEXT("OnContainerItemAdded"), TEXT("OnContainerItemRemoved"), TEXT("OnContainerEmpty"), TEXT("OnGridContainerItemAdded"),
			 TEXT("OnGridContainerItemRemoved"), TEXT("OnEquipedToSlot"), TEXT("OnTakeOffFromSlot"), TEXT("OnEquiped"), TEXT("OnTakeOff")})
	{
		// Unreal registers a delegate's signature as a function with this suffix, so
		// ContainerOpened is found as ContainerOpened__DelegateSignature.
		EXPECT_NE(Cast<UFunction>(FindScriptObject(FString(Signature) + TEXT("__DelegateSignature"))), nullptr) << TCHAR_TO_UTF8(Signature);
	}
}

TEST_F(FInventoryReflectionTest, ContentSeesTheItemDefinitionsPropertiesAndTheirTypes)
{
	const UClass* const ItemData = UItemData::StaticClass();
	const FClassProperty* const InstanceClass = FindFProperty<FClassProperty>(ItemData, TEXT("ItemInstanceClass"));
	ASSERT_NE(InstanceClass, nullptr);
	// MetaClass limits what the editor offers for this property to UItemBase and its subclasses.
	EXPECT_EQ(InstanceClass->MetaClass, UItemBase::StaticClass());
	EXPECT_EQ(GetDefault<UItemData>()->ItemInstanceClass.Get(), UItemBase::StaticClass());
	EXPECT_EQ(GetDefault<UItemData>()->StackSize, 1);
	const FArrayProperty* const Entries = FindFProperty<FArrayProperty>(ItemData, TEXT("MetadataEntries"));
	ASSERT_NE(Entries, nullptr);
	// Instanced entries belong to the item data that lists them, so a duplicate gets entries of
	// its own.
	EXPECT_TRUE(Entries->HasAnyPropertyFlags(CPF_InstancedReference));
	for (const TCHAR* Name : {TEXT("ID"), TEXT("DisplayName"), TEXT("Description"), TEXT("Type"), TEXT("ItemPickupClass"), TEXT("ItemActorClass"), TEXT("Icon")})
	{
		EXPECT_NE(FindFProperty<FProperty>(ItemData, Name), nullptr) << TCHAR_TO_UTF8(Name);
	}
}
