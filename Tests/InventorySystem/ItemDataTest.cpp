/*
 * Checks what an item definition hands on to the objects built from it: the item instance, the
 * shape metadata, and the texts and icon an item shows. Classes with content overrides are built
 * at run time, and the overrides write to locals of the test, which therefore have to outlive the
 * calls made on the built class. The stack test covers lazy creation, where a stack asks its
 * definition for an item on first use and keeps it. The metadata tests depend on order, because a
 * lookup that finds an entry is remembered while one that finds none is not.
 */
#include "EquipableInterface.h"
#include "Engine/Texture2D.h"
#include "InventoryTestFixture.h"
#include "ItemBase.h"
#include "TetrisContainerSlotMetadata.h"
#include "UsableInterface.h"

namespace
{
	using FItemDataTest = FInventoryTest;
}

TEST_F(FItemDataTest, ConstructItemInstanceMakesAnInitialisedInstanceOfTheDefinitionsClass)
{
	// Both locals are written by the override below through reference captures. The class is
	// shared by the rows, so the loop resets them before each construction.
	int32 Inits = 0;
	bool bDataSetBeforeInit = false;
	UClass* const Potion = FContentClassBuilder(TEXT("/Game/Items/BP_Potion"), UItemBase::StaticClass())
		.Override(TEXT("ReceiveInit"), [&](UItemBase* Self) {
			++Inits;
			// Sampled while the init event runs. A check after construction could not tell whether
			// the definition was assigned before or after the event.
			bDataSetBeforeInit = Self->ItemData != nullptr;
		})
		.Build();
	UClass* const AbstractItem = FContentClassBuilder(TEXT("/Game/Items/BP_AnyItem"), UItemBase::StaticClass()).Abstract().Build();
	ASSERT_TRUE(Potion && AbstractItem);
	UPackage* const Owner = CreatePackage(TEXT("/Game/Owner"));

	struct FCase
	{
		const char* What;
		UClass* InstanceClass;
		bool bWithData;
		UObject* Outer;
		UClass* ExpectedClass;
		UObject* ExpectedOuter;
	};
	const FCase Cases[] = {
		{"the definition's class, in the outer given", Potion, true, Owner, Potion, Owner},
		{"no outer: the transient package", UItemBase::StaticClass(), true, nullptr, UItemBase::StaticClass(), GetTransientPackage()},
		{"no instance class", nullptr, true, Owner, nullptr, nullptr},
		{"an abstract instance class", AbstractItem, true, Owner, nullptr, nullptr},
		{"no definition", Potion, false, Owner, nullptr, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		Inits = 0;
		bDataSetBeforeInit = false;
		UItemData* const ItemData = MakeItemData(TEXT("Potion"));
		ItemData->ItemInstanceClass = Case.InstanceClass;
		UItemBase* const Item = UItemData::ConstructItemInstance(Case.Outer, Case.bWithData ? ItemData : nullptr);
		// A null expected class marks a row that must be refused: no object, and no init event run
		// on a half-made one. The continue also keeps the checks below from reading through a null
		// item.
		if (!Case.ExpectedClass)
		{
			EXPECT_EQ(Item, nullptr);
			EXPECT_EQ(Inits, 0);
			continue;
		}
		ASSERT_NE(Item, nullptr);
		EXPECT_EQ(Item->GetClass(), Case.ExpectedClass);
		EXPECT_EQ(Item->GetOuter(), Case.ExpectedOuter);
		EXPECT_EQ(Item->ItemData, ItemData);
		// Of the classes used here, Potion alone overrides the event. The row with the native
		// class makes a valid item too, yet leaves the counter at 0 and the flag false.
		EXPECT_EQ(Inits, Case.ExpectedClass == Potion ? 1 : 0);
		EXPECT_EQ(bDataSetBeforeInit, Case.ExpectedClass == Potion);
	}
}

TEST_F(FItemDataTest, StackMakesItsItemOnceOnFirstRequest)
{
	int32 Inits = 0;
	UClass* const Potion = FContentClassBuilder(TEXT("/Game/Items/BP_Potion"), UItemBase::StaticClass())
		.Override(TEXT("ReceiveInit"), [&Inits](UItemBase*) { ++Inits; })
		.Build();
	UItemData* const ItemData = MakeItemData(TEXT("Potion"), 5);
	ItemData->ItemInstanceClass = Potion;

	UContainerItemBase* const Stack = MakeStack(ItemData, 2);
	UItemBase* const Item = Stack->GetItem();
	ASSERT_NE(Item, nullptr);
	EXPECT_EQ(Item->GetClass(), Potion);
	EXPECT_EQ(Item->GetOuter(), Stack);
	EXPECT_EQ(Item->ItemData, ItemData);
	// The second request must hand back the stored object. The count of 1 below shows that nothing
	// was initialised again on the way.
	EXPECT_EQ(Stack->GetItem(), Item);
	EXPECT_EQ(Inits, 1);

	UContainerItemBase* const Bare = MakeStack(nullptr, 1);
	EXPECT_EQ(Bare->GetItem(), nullptr);
	// Reads the stored property by name instead of asking GetItem again, so the check sees what
	// the failed request left behind.
	EXPECT_EQ(PropertyValue<TObjectPtr<UItemBase>>(Bare, TEXT("Item")), nullptr) << "nothing is stored";

	// An item that lost its definition gets the stack's back.
	UContainerItemBase* const Other = MakeStack(ItemData, 1);
	// NewObject bypasses ConstructItemInstance, so this item starts without a definition. Writing
	// it straight into the property makes GetItem meet an item it did not create.
	UItemBase* const Orphan = NewObject<UItemBase>(Other);
	PropertyValue<TObjectPtr<UItemBase>>(Other, TEXT("Item")) = Orphan;
	EXPECT_EQ(Other->GetItem(), Orphan);
	EXPECT_EQ(Orphan->ItemData, ItemData);
}

TEST_F(FItemDataTest, MetadataLookupFindsTheLastEntryOfExactlyThatClass)
{
	UClass* const FancyShape = FContentClassBuilder(TEXT("/Game/Items/BP_FancyShape"), UTetrisContainerSlotMetadata::StaticClass()).Build();
	ASSERT_NE(FancyShape, nullptr);
	UItemData* const ItemData = MakeItemData(TEXT("Sword"));
	UTetrisContainerSlotMetadata* const Earlier = NewObject<UTetrisContainerSlotMetadata>(ItemData);
	UTetrisContainerSlotMetadata* const Later = NewObject<UTetrisContainerSlotMetadata>(ItemData);
	UTetrisContainerSlotMetadata* const Fancy = NewObject<UTetrisContainerSlotMetadata>(ItemData, FancyShape);
	// The order carries the test. Earlier and Later have exactly the class looked up, so the last
	// of them wins; the null is stepped over, and Fancy, a subclass instance between them, answers
	// only to its own class.
	ItemData->MetadataEntries = {Earlier, nullptr, Fancy, Later};

	EXPECT_EQ(UTetrisContainerSlotMetadata::FindMetadata(ItemData), Later) << "a later entry of the class replaces an earlier one";
	EXPECT_EQ(ItemData->FindMetadata(FancyShape), Fancy);
	EXPECT_EQ(UTetrisContainerSlotMetadata::FindMetadata(nullptr), nullptr);

	ItemData->MetadataEntries.Empty();
	EXPECT_EQ(UTetrisContainerSlotMetadata::FindMetadata(ItemData), Later) << "the entries are read once";

	// The array is empty by now, so once the remembered entry is garbage there is nothing to fall
	// back on. The lookup then has to make a new object, which is neither Later nor Earlier.
	Later->MarkAsGarbage();
	UTetrisContainerSlotMetadata* const Replacement = UTetrisContainerSlotMetadata::FindMetadata(ItemData);
	ASSERT_NE(Replacement, nullptr);
	EXPECT_NE(Replacement, Later) << "a cached entry that died is not handed out";
	EXPECT_NE(Replacement, Earlier);
}

TEST_F(FItemDataTest, MetadataLookupWithoutAnEntryMakesANewDefaultEachTime)
{
	UClass* const FancyShape = FContentClassBuilder(TEXT("/Game/Items/BP_FancyShape"), UTetrisContainerSlotMetadata::StaticClass()).Build();
	UItemData* const ItemData = MakeItemData(TEXT("Sword"));
	ItemData->MetadataEntries = {nullptr, NewObject<UTetrisContainerSlotMetadata>(ItemData, FancyShape)};

	UTetrisContainerSlotMetadata* const First = UTetrisContainerSlotMetadata::FindMetadata(ItemData);
	UTetrisContainerSlotMetadata* const Second = UTetrisContainerSlotMetadata::FindMetadata(ItemData);
	ASSERT_TRUE(First && Second);
	// The default is not remembered, so a value written to one result would be missing from the
	// next. Callers that need a lasting entry must put it in MetadataEntries.
	EXPECT_NE(First, Second);
	EXPECT_EQ(First->GetClass(), UTetrisContainerSlotMetadata::StaticClass()) << "an entry of a subclass does not answer";
	EXPECT_EQ(First->GetOuter(), ItemData);
	EXPECT_EQ(First->Size, FVector2f(1.f, 1.f));
	EXPECT_TRUE(First->Form.IsEmpty());
}

TEST_F(FItemDataTest, ItemTextsAndIconComeFromItsDefinitionUnlessContentOverridesThem)
{
	UItemData* const ItemData = MakeItemData(TEXT("Potion"));
	ItemData->Description = FText::FromString(TEXT("Heals"));
	ItemData->Icon = NewObject<UTexture2D>();
	UItemBase* const Item = UItemData::ConstructItemInstance(nullptr, ItemData);
	EXPECT_TRUE(Item->GetDisplayName().EqualTo(ItemData->DisplayName));
	EXPECT_TRUE(Item->GetDescription().EqualTo(ItemData->Description));
	EXPECT_EQ(Item->GetIcon(), ItemData->Icon);
	EXPECT_FALSE(Item->IsDroppable()) << "content that does not answer says no";

	// This item has no definition, so the getters must give empty values without reading through a
	// null pointer.
	UItemBase* const Bare = NewObject<UItemBase>();
	EXPECT_TRUE(Bare->GetDisplayName().IsEmpty());
	EXPECT_TRUE(Bare->GetDescription().IsEmpty());
	EXPECT_EQ(Bare->GetIcon(), nullptr);

	// Description is left without an override on purpose of the check further down: the fallback
	// is decided per getter, so this class answers with its own name and still shows the
	// definition's description.
	UClass* const Fancy = FContentClassBuilder(TEXT("/Game/Items/BP_Fancy"), UItemBase::StaticClass())
		.Override(TEXT("GetDisplayName"), [](UItemBase*) { return FText::FromString(TEXT("Elixir")); })
		.Override(TEXT("ReceiveIsDroppable"), [](UItemBase*) { return true; })
		.Build();
	ItemData->ItemInstanceClass = Fancy;
	UItemBase* const FancyItem = UItemData::ConstructItemInstance(nullptr, ItemData);
	EXPECT_EQ(FancyItem->GetDisplayName().ToString(), FString(TEXT("Elixir")));
	EXPECT_TRUE(FancyItem->GetDescription().EqualTo(ItemData->Description));
	EXPECT_TRUE(FancyItem->IsDroppable());
}

TEST_F(FItemDataTest, ItemClassInterfaceTestNeedsAnItemClassAndAnInterface)
{
	UClass* const Sword = FContentClassBuilder(TEXT("/Game/Items/BP_Sword"), UItemBase::StaticClass())
		.Implements(UEquipableInterface::StaticClass())
		.Build();
	ASSERT_NE(Sword, nullptr);
	struct FCase
	{
		const char* What;
		UClass* ItemClass;
		UClass* Interface;
		bool bExpected;
	};
	// The last row matters because an interface class derives from UInterface. Sword implements
	// one such interface, but naming the common base must not count as a match.
	const FCase Cases[] = {
		{"content implementer", Sword, UEquipableInterface::StaticClass(), true},
		{"another interface", Sword, UUsableInterface::StaticClass(), false},
		{"the native base", UItemBase::StaticClass(), UEquipableInterface::StaticClass(), false},
		{"no item class", nullptr, UEquipableInterface::StaticClass(), false},
		{"no interface", Sword, nullptr, false},
		{"the interface base itself", Sword, UInterface::StaticClass(), false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(UItemBase::DoesItemClassImplementInterface(Case.ItemClass, Case.Interface), Case.bExpected) << Case.What;
	}
}
