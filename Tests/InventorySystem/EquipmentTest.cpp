/*
 * Pins which stacks equipment slots accept, how stacks merge, move and leave, and which notices go
 * out in which order. The fixture builds an item class whose Equip, Select and TakeOff write to
 * the same log that watches the slots and the container, so one list of strings shows item calls
 * and broadcasts interleaved. Tests lay out slots by tag, act on the container or directly on a
 * slot, and compare what the log then holds. Taking the log also empties it, which is why many
 * tests take it once after their setup and ignore the result.
 */
#include "EquipSlotBase.h"
#include "EquipableInterface.h"
#include "EquipmentContainer.h"
#include "InventoryInvariants.h"
#include "InventoryTestFixture.h"
#include "InventoryTestItems.h"
#include "InventoryTestTags.h"
#include "ItemBase.h"

namespace
{
	class FEquipmentTest : public FInventoryTest
	{
	protected:
		void SetUp() override
		{
			FInventoryTest::SetUp();
			// A lambda cannot capture a member by name, so the pointer is copied to a local; the
			// overrides then hold the log itself and not the fixture.
			UInventoryEventLog* const EventLog = Log;
			// An item of the content that tells the log what it hears.
			Blade = FContentClassBuilder(TEXT("/Game/Items/BP_Blade"), UItemBase::StaticClass())
				.Implements(UEquipableInterface::StaticClass())
				.Override(TEXT("Equip"), [EventLog](UItemBase*, UObject* Instigator) { EventLog->Record(TEXT("Equip by ") + EventLog->NameOf(Instigator)); })
				.Override(TEXT("Select"), [EventLog](UItemBase*) { EventLog->Record(TEXT("Select")); })
				.Override(TEXT("TakeOff"), [EventLog](UItemBase*) { EventLog->Record(TEXT("TakeOff")); })
				.Build();
			// A fatal failure in SetUp keeps the test body from running, so no test goes on
			// without the class.
			ASSERT_NE(Blade, nullptr);
			// Potion is left out on purpose: its slot still announces, but no item call appears in
			// the log, which lets tests tell the two apart.
			for (UItemData* Weapon : {Sword, Axe, Knives})
			{
				Weapon->ItemInstanceClass = Blade;
			}
			// Serves only as a named object here; its label is what turns up as "Equip by Owner".
			Owner = NewObject<UInventoryEventLog>();
			Log->Label(Owner, TEXT("Owner"));
		}

		// Tag becomes the slot's key in the container and Type the item type it requires. An empty
		// Type makes a slot that takes nothing.
		struct FSlotLayout
		{
			FGameplayTag Tag;
			FGameplayTag Type;
		};

		/** Slots in this order, registered as the component does at begin-play, each watched under its tag's name. */
		UEquipmentContainer* MakeEquipment(const TArray<FSlotLayout>& Layouts, bool bRegister = true)
		{
			UEquipmentContainer* const Equipment = MakeContainer<UEquipmentContainer>();
			for (const FSlotLayout& Layout : Layouts)
			{
				UEquipSlotBase* const Slot = NewObject<UEquipSlotBase>(Equipment);
				Slot->SlotTag = Layout.Tag;
				Slot->RequiredItemType = Layout.Type;
				Equipment->InstancedSlots.Add(Slot);
				Log->WatchSlot(Slot, *Layout.Tag.ToString());
			}
			// Without registration the owner stays unset and the slots have no link back to the
			// container, the state one test needs to examine.
			if (bRegister)
			{
				// The container passes its owner to the item as instigator when it equips a stack;
				// a direct call to a slot names its own instigator instead.
				Equipment->Owner = Owner;
				Equipment->RegisterSlots();
			}
			// The container's notices are logged apart from the slots' own: "EquipedToSlot" and
			// "TakeOffFromSlot" come from the container, "Equiped" and "TakeOff" with a tag from
			// the slot.
			Log->WatchEquipment(Equipment);
			return Equipment;
		}

		// Two slots of the same type in a row let tests see a stack overflow from the first into
		// the second, and the belt gives them a slot of another type.
		UEquipmentContainer* MakeHands()
		{
			return MakeEquipment({{TAG_Test_Slot_MainHand, TAG_Test_Item_Weapon}, {TAG_Test_Slot_OffHand, TAG_Test_Item_Weapon}, {TAG_Test_Slot_Belt, TAG_Test_Item_Potion}});
		}

		UContainerItemBase* MakeNamedStack(UItemData* ItemData, int32 Amount, const TCHAR* Name)
		{
			UContainerItemBase* const Stack = MakeStack(ItemData, Amount);
			Log->Label(Stack, Name);
			return Stack;
		}

		// Null for a tag that has no registered slot, so it cannot be used on equipment made with
		// bRegister false.
		static UEquipSlotBase* SlotOf(UEquipmentContainer* Equipment, FGameplayTag Tag) { return Equipment->Slots.FindRef(Tag); }

		UClass* Blade = nullptr;
		UObject* Owner = nullptr;
		// These initializers run while the fixture is constructed, before SetUp, which therefore
		// can set the item class on the weapons.
		UItemData* Sword = MakeItemData(TEXT("Sword"), 1, FGameplayTagContainer(TAG_Test_Item_Weapon_Sword));
		UItemData* Axe = MakeItemData(TEXT("Axe"), 1, FGameplayTagContainer(TAG_Test_Item_Weapon));
		UItemData* Knives = MakeItemData(TEXT("Knives"), 5, FGameplayTagContainer(TAG_Test_Item_Weapon));
		UItemData* Potion = MakeItemData(TEXT("Potion"), 5, FGameplayTagContainer(TAG_Test_Item_Potion));
	};
}

TEST_F(FEquipmentTest, ASlotTakesItemsOfItsTypeOrOfATypeBelowIt)
{
	UClass* const AbstractItem = FContentClassBuilder(TEXT("/Game/Items/BP_AnyItem"), UItemBase::StaticClass()).Abstract().Build();
	UItemData* const Trinket = MakeItemData(TEXT("Trinket"), 1, FGameplayTagContainer(TAG_Test_Item));
	UItemData* const Untyped = MakeItemData(TEXT("Untyped"));
	// The tag alone would fit the slot, so the abstract item class is the one reason left to
	// refuse it.
	UItemData* const Phantom = MakeItemData(TEXT("Phantom"), 1, FGameplayTagContainer(TAG_Test_Item_Weapon));
	Phantom->ItemInstanceClass = AbstractItem;
	UEquipmentContainer* const Equipment = MakeEquipment({{TAG_Test_Slot_MainHand, TAG_Test_Item_Weapon}});
	UEquipSlotBase* const Weapon = SlotOf(Equipment, TAG_Test_Slot_MainHand);
	struct FCase
	{
		const char* What;
		UItemData* ItemData;
		bool bFits;
	};
	const FCase Cases[] = {
		{"a type below the required one", Sword, true},
		{"the required type", Axe, true},
		{"only a type above it", Trinket, false},
		{"another type", Potion, false},
		{"no type", Untyped, false},
		{"no definition", nullptr, false},
		{"items that cannot be made", Phantom, false},
	};
	// Asks the same question by definition, by stack and by a real add; the three answers must
	// agree.
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		EXPECT_EQ(Weapon->CanEquip(Case.ItemData), Case.bFits);
		UContainerItemBase* const Stack = MakeStack(Case.ItemData, 1);
		EXPECT_EQ(Weapon->CanEquipContainerItem(Stack), Case.bFits);
		EXPECT_EQ(Equipment->AddContainerItem(Stack), Case.bFits);
		// Frees the slot for the next case. If the sword stayed, the axe would be refused for want
		// of room and not for its type.
		if (Case.bFits)
		{
			EXPECT_TRUE(Equipment->RemoveContainerItem(Stack));
		}
	}
	UEquipmentContainer* const Unset = MakeEquipment({{TAG_Test_Slot_OffHand, FGameplayTag()}});
	EXPECT_FALSE(SlotOf(Unset, TAG_Test_Slot_OffHand)->CanEquip(Sword)) << "a slot that requires no type takes nothing";
	EXPECT_FALSE(Unset->AddContainerItem(MakeStack(Sword, 1)));
	EXPECT_FALSE(Weapon->CanEquipContainerItem(nullptr));
	EXPECT_FALSE(Equipment->AddContainerItem(nullptr));
}

TEST_F(FEquipmentTest, StacksGoToTheFirstSlotThatTakesThemInSlotOrder)
{
	UEquipmentContainer* const Equipment = MakeHands();
	UContainerItemBase* const First = MakeNamedStack(Sword, 1, TEXT("First"));
	UContainerItemBase* const Second = MakeNamedStack(Axe, 1, TEXT("Second"));
	UContainerItemBase* const Flask = MakeNamedStack(Potion, 2, TEXT("Flask"));
	EXPECT_TRUE(Equipment->AddContainerItem(First));
	EXPECT_TRUE(Equipment->AddContainerItem(Second));
	// Both hands are taken and swords do not stack, so there is neither a free slot nor a merge;
	// the belt wants another type.
	EXPECT_FALSE(Equipment->AddContainerItem(MakeNamedStack(Sword, 1, TEXT("Third"))));
	EXPECT_TRUE(Equipment->AddContainerItem(Flask));
	EXPECT_EQ(SlotOf(Equipment, TAG_Test_Slot_MainHand)->ContainerItem, First);
	EXPECT_EQ(SlotOf(Equipment, TAG_Test_Slot_OffHand)->ContainerItem, Second);
	EXPECT_EQ(First->Container, Equipment);
	EXPECT_EQ(Equipment->GetContainerItems(), (TArray<UContainerItemBase*>{First, Second, Flask}));
	// The item hears first, then the slot announces, then the container. That makes three entries
	// for each weapon and two for the potion, eight in all.
	EXPECT_EQ(Log->Take(), (TArray<FString>{"Equip by Owner", "Equiped Test.Slot.MainHand", "EquipedToSlot Test.Slot.MainHand", "Equip by Owner",
							   "Equiped Test.Slot.OffHand", "EquipedToSlot Test.Slot.OffHand", "Equiped Test.Slot.Belt", "EquipedToSlot Test.Slot.Belt"}))
		<< "a potion is no equipable item; its slot still announces it";
	EXPECT_TRUE(IsConsistentEquipment(Equipment));
}

TEST_F(FEquipmentTest, WhatASlotCannotTakeOfAMergeGoesOnToTheNextSlot)
{
	UEquipmentContainer* const Equipment = MakeHands();
	UContainerItemBase* const Held = MakeNamedStack(Knives, 3, TEXT("Held"));
	ASSERT_TRUE(Equipment->AddContainerItem(Held));
	Log->Take();

	UContainerItemBase* const Added = MakeNamedStack(Knives, 4, TEXT("Added"));
	// The main hand holds 3 of 5 and takes 2 of the 4; the remaining 2 go to the off hand as the
	// added stack itself.
	EXPECT_TRUE(Equipment->AddContainerItem(Added));
	EXPECT_EQ(Held->GetAmount(), 5);
	EXPECT_EQ(Added->GetAmount(), 2);
	EXPECT_EQ(SlotOf(Equipment, TAG_Test_Slot_OffHand)->ContainerItem, Added);
	// Only the slot that received the stack is announced; the part merged into the main hand
	// leaves no entry.
	EXPECT_EQ(Log->Take(), (TArray<FString>{"Equip by Owner", "Equiped Test.Slot.OffHand", "EquipedToSlot Test.Slot.OffHand"}));

	UContainerItemBase* const Last = MakeNamedStack(Knives, 3, TEXT("Last"));
	// The main hand is full at 5, so all 3 go to the off hand, 2 + 3 = 5. The add succeeds
	// although the stack passed in ends up empty and is in no slot.
	EXPECT_TRUE(Equipment->AddContainerItem(Last)) << "merged whole into the off hand";
	EXPECT_EQ(Added->GetAmount(), 5);
	EXPECT_EQ(Last->GetAmount(), 0);
	EXPECT_EQ(Log->Take(), (TArray<FString>{"EquipedToSlot Test.Slot.OffHand"})) << "a merge tells the item nothing";
	EXPECT_TRUE(IsConsistentEquipment(Equipment));
}

TEST_F(FEquipmentTest, SlotsTellTheItemAndThenAnnounce)
{
	UEquipmentContainer* const Equipment = MakeHands();
	UEquipSlotBase* const Hand = SlotOf(Equipment, TAG_Test_Slot_MainHand);
	UContainerItemBase* const Stack = MakeNamedStack(Knives, 2, TEXT("Stack"));
	UObject* const Instigator = NewObject<UInventoryEventLog>();
	Log->Label(Instigator, TEXT("Hero"));

	// Goes to the slot directly, so the log shows the instigator passed here and no notice from
	// the container.
	EXPECT_TRUE(Hand->Equip(Instigator, Stack));
	EXPECT_EQ(Stack->Container, Equipment);
	// Merges 2 + 1 into the held stack and adds nothing to the log, since no new item was
	// equipped.
	EXPECT_TRUE(Hand->Equip(Instigator, MakeNamedStack(Knives, 1, TEXT("More"))));
	EXPECT_EQ(Stack->GetAmount(), 3);
	EXPECT_FALSE(Hand->Equip(Instigator, Stack)) << "a stack never merges with itself";
	EXPECT_EQ(Stack->GetAmount(), 3);
	Hand->Select();
	Hand->TakeOff();
	EXPECT_FALSE(Hand->HasItem());
	// Taking off from an empty slot still announces, which is the second tagged entry below, but
	// there is no item to tell. Selecting an empty slot leaves no entry at all.
	Hand->TakeOff();
	Hand->Select();
	EXPECT_EQ(Log->Take(), (TArray<FString>{"Equip by Hero", "Equiped Test.Slot.MainHand", "Select", "TakeOff", "TakeOff Test.Slot.MainHand",
							   "TakeOff Test.Slot.MainHand"}));
	EXPECT_EQ(Stack->Container, Equipment) << "taking off leaves the stack's container to whoever takes it next";
}

TEST_F(FEquipmentTest, MoveToSlotTakesOffAndEquipsWithoutTheContainersEvents)
{
	UEquipmentContainer* const Equipment = MakeHands();
	UEquipSlotBase* const Main = SlotOf(Equipment, TAG_Test_Slot_MainHand);
	UEquipSlotBase* const Off = SlotOf(Equipment, TAG_Test_Slot_OffHand);
	UEquipSlotBase* const Belt = SlotOf(Equipment, TAG_Test_Slot_Belt);
	UContainerItemBase* const Stack = MakeNamedStack(Sword, 1, TEXT("Stack"));
	ASSERT_TRUE(Equipment->AddContainerItem(Stack));
	Log->Take();

	EXPECT_TRUE(Equipment->MoveToSlot(Main, Off));
	EXPECT_EQ(Off->ContainerItem, Stack);
	EXPECT_FALSE(Main->HasItem());
	// The old slot is finished before the new one starts. A move within the equipment is no
	// arrival or departure, so the container's own two notices are absent.
	EXPECT_EQ(Log->Take(), (TArray<FString>{"TakeOff", "TakeOff Test.Slot.MainHand", "Equip by Owner", "Equiped Test.Slot.OffHand"}));

	struct FCase
	{
		const char* What;
		UEquipSlotBase* From;
		UEquipSlotBase* To;
	};
	// These rely on the move above: the main hand is now empty and the off hand holds the sword.
	const FCase Refused[] = {
		{"from an empty slot", Main, Off},
		{"to the same slot", Off, Off},
		{"to no slot", Off, nullptr},
		{"from no slot", nullptr, Off},
		{"to a slot of another type", Off, Belt},
	};
	for (const FCase& Case : Refused)
	{
		EXPECT_FALSE(Equipment->MoveToSlot(Case.From, Case.To)) << Case.What;
	}
	// Lands in the main hand, the first free slot that fits, so both hands hold different kinds
	// for the refused exchange.
	ASSERT_TRUE(Equipment->AddContainerItem(MakeNamedStack(Axe, 1, TEXT("Other"))));
	Log->Take();
	EXPECT_FALSE(Equipment->MoveToSlot(Off, Main)) << "the slots will not exchange different items";
	EXPECT_EQ(Off->ContainerItem, Stack);
	EXPECT_EQ(Stack->GetItemData(), Sword);
	// An empty log proves that the refusal came before anything was taken off; a move undone
	// halfway would leave entries.
	EXPECT_EQ(Log->Take(), TArray<FString>());
	EXPECT_TRUE(IsConsistentEquipment(Equipment));
}

TEST_F(FEquipmentTest, MovingOntoAStackOfTheKindMergesAndTheEmptiedStackLeaves)
{
	UEquipmentContainer* const Equipment = MakeHands();
	UContainerItemBase* const Target = MakeNamedStack(Knives, 4, TEXT("Target"));
	UContainerItemBase* const Moved = MakeNamedStack(Knives, 1, TEXT("Moved"));
	// Equipped through the slots because adding to the container would merge the second stack into
	// the first, 4 + 1, and leave the off hand empty.
	ASSERT_TRUE(SlotOf(Equipment, TAG_Test_Slot_MainHand)->Equip(Owner, Target));
	ASSERT_TRUE(SlotOf(Equipment, TAG_Test_Slot_OffHand)->Equip(Owner, Moved));
	Log->Take();
	EXPECT_TRUE(Equipment->MoveToSlot(SlotOf(Equipment, TAG_Test_Slot_OffHand), SlotOf(Equipment, TAG_Test_Slot_MainHand)));
	EXPECT_EQ(Target->GetAmount(), 5);
	EXPECT_FALSE(SlotOf(Equipment, TAG_Test_Slot_OffHand)->HasItem());
	// Unlike a plain move, this one brings the container's notice, since the emptied stack leaves
	// the equipment. The target gets no equip call because it was there already.
	EXPECT_EQ(Log->Take(), (TArray<FString>{"TakeOff", "TakeOff Test.Slot.OffHand", "TakeOffFromSlot Test.Slot.OffHand"}));
	EXPECT_TRUE(IsConsistentEquipment(Equipment));
}

TEST_F(FEquipmentTest, SlotsAreKeyedByTagInTheOrderOfTheInstancedSlots)
{
	UEquipmentContainer* const Equipment = MakeEquipment(
		{{TAG_Test_Slot_MainHand, TAG_Test_Item_Potion}, {TAG_Test_Slot_OffHand, TAG_Test_Item_Weapon}, {TAG_Test_Slot_MainHand, TAG_Test_Item_Weapon}});
	// Three slots share two tags, so registration keeps two entries. The third slot replaces the
	// first under the same key and keeps its position in the order.
	ASSERT_EQ(Equipment->Slots.Num(), 2);
	TArray<UEquipSlotBase*> Ordered;
	Equipment->Slots.GenerateValueArray(Ordered);
	EXPECT_EQ(Ordered, (TArray<UEquipSlotBase*>{Equipment->InstancedSlots[2], Equipment->InstancedSlots[1]})) << "the later slot took the earlier's place";
	UContainerItemBase* const First = MakeNamedStack(Sword, 1, TEXT("First"));
	ASSERT_TRUE(Equipment->AddContainerItem(First));
	// The sword fits only because the replacing slot requires a weapon; the slot it displaced
	// wanted a potion.
	EXPECT_EQ(Equipment->GetEquipSlot(First), Equipment->InstancedSlots[2]);
	EXPECT_EQ(Equipment->GetEquipSlot(nullptr), nullptr);
	// The slot is not told, yet the lookup must treat a stack marked as garbage like no stack.
	First->MarkAsGarbage();
	EXPECT_EQ(Equipment->GetEquipSlot(First), nullptr);
}

TEST_F(FEquipmentTest, AddingAnEquippedStackOrOneThatCannotBeEquippedFails)
{
	UEquipmentContainer* const Equipment = MakeHands();
	// A full stack leaves no room to merge in the main hand while the off hand is free and fits,
	// so only the check for a stack already equipped can stop the second add.
	UContainerItemBase* const Full = MakeNamedStack(Knives, 5, TEXT("Full"));
	ASSERT_TRUE(Equipment->AddContainerItem(Full));
	Log->Take();
	EXPECT_FALSE(Equipment->AddContainerItem(Full)) << "the off hand would take it a second time";
	EXPECT_FALSE(SlotOf(Equipment, TAG_Test_Slot_OffHand)->HasItem());
	EXPECT_FALSE(Equipment->AddContainerItem(MakeNamedStack(nullptr, 1, TEXT("Kindless"))));
	EXPECT_EQ(Equipment->FindFreeEquipSlot(nullptr), nullptr);
	EXPECT_EQ(Log->Take(), TArray<FString>());
	EXPECT_TRUE(IsConsistentEquipment(Equipment));
}

TEST_F(FEquipmentTest, AddingAsksEachSlotAtMostOnce)
{
	UEquipmentContainer* const Equipment = MakeHands();
	UContainerItemBase* const Held = MakeNamedStack(Knives, 3, TEXT("Held"));
	UContainerItemBase* const Added = MakeNamedStack(Knives, 4, TEXT("Added"));
	ASSERT_TRUE(SlotOf(Equipment, TAG_Test_Slot_MainHand)->Equip(Owner, Held));
	// A different kind fills the off hand, which leaves the main hand as the one slot where a
	// merge can happen.
	ASSERT_TRUE(SlotOf(Equipment, TAG_Test_Slot_OffHand)->Equip(Owner, MakeNamedStack(Sword, 1, TEXT("Blocker"))));
	// Listeners that undo every merge keep the main hand with room for ever.
	UAmountKeeper* const Keeper = NewObject<UAmountKeeper>();
	// The merge would bring the stacks to 5 and 2, but the keeper puts back 3 and 4. An add that
	// retried until the stack was used up would not end.
	Keeper->KeptAmounts = {{Held, 3}, {Added, 4}};
	Held->OnAmountChanges.AddDynamic(Keeper, &UAmountKeeper::Restore);
	Added->OnAmountChanges.AddDynamic(Keeper, &UAmountKeeper::Restore);
	EXPECT_FALSE(Equipment->AddContainerItem(Added));
	EXPECT_EQ(Held->GetAmount(), 3);
	// With three slots the bound is 6 restores.
	EXPECT_LE(Keeper->Restores, 2 * Equipment->Slots.Num()) << "one merge, of two amount updates, per slot at most";
}

TEST_F(FEquipmentTest, BeforeItsSlotsAreRegisteredTheContainerTakesNothing)
{
	UEquipmentContainer* const Equipment = MakeEquipment({{TAG_Test_Slot_MainHand, TAG_Test_Item_Weapon}}, false);
	EXPECT_FALSE(Equipment->AddContainerItem(MakeStack(Sword, 1)));
	// Reaches the default items by property name and gives the container one sword to equip at
	// initialization.
	PropertyValue<TArray<UContainerItemBase*>>(Equipment, TEXT("DefaultContainerItems")) = {MakeStack(Sword, 1)};
	Equipment->InitDefaultItems();
	EXPECT_TRUE(Equipment->IsEmpty());
	EXPECT_EQ(Equipment->InstancedSlots[0]->EquipmentContainer, nullptr);

	Equipment->RegisterSlots();
	// The defaults are not set again, so this passes only if the first, failed attempt left them
	// in place.
	Equipment->InitDefaultItems();
	EXPECT_TRUE(Equipment->IsNotEmpty());
	EXPECT_EQ(Equipment->InstancedSlots[0]->EquipmentContainer, Equipment);
}

TEST_F(FEquipmentTest, RemovalTakesTheStackOffItsSlot)
{
	UEquipmentContainer* const Equipment = MakeHands();
	UContainerItemBase* const Stack = MakeNamedStack(Knives, 2, TEXT("Stack"));
	UContainerItemBase* const Flask = MakeNamedStack(Potion, 2, TEXT("Flask"));
	ASSERT_TRUE(Equipment->AddContainerItem(Stack));
	ASSERT_TRUE(Equipment->AddContainerItem(Flask));
	Log->Take();
	// Same kind as the held knives but another stack: removal goes by the stack itself and must
	// neither succeed nor log anything.
	EXPECT_FALSE(Equipment->RemoveContainerItem(MakeNamedStack(Knives, 1, TEXT("Loose"))));
	EXPECT_EQ(Log->Take(), TArray<FString>());

	EXPECT_TRUE(Equipment->RemoveContainerItem(Stack));
	// Setting the amount to 0 has to clear the belt with no call to remove, by way of the stack's
	// own change.
	Flask->SetAmount(0);
	EXPECT_TRUE(Equipment->IsEmpty());
	// The knives give three entries, item, slot and container; the potion gives two, as it has no
	// item call to log.
	EXPECT_EQ(Log->Take(), (TArray<FString>{"TakeOff", "TakeOff Test.Slot.MainHand", "TakeOffFromSlot Test.Slot.MainHand", "TakeOff Test.Slot.Belt",
							   "TakeOffFromSlot Test.Slot.Belt"}))
		<< "the equipment's slot events stand in for the removed and empty notices";
}
