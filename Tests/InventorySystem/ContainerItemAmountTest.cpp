/*
 * Tests how a single stack changes its amount, its kind (the item data) and its item instance, and
 * which events it sends while doing so. The fixture builds a stack class whose Receive events
 * write to the same log as the announcements of watched stacks and lists, so one list of strings
 * shows the order of both. Most tests run a table of cases: build a stack, perform one action,
 * then compare the state and the events taken from the log. Taking the events also empties the log
 * for the next case.
 */
#include "InventoryTestFixture.h"
#include "InventoryTestItems.h"
#include "ItemBase.h"
#include "ListItemsContainer.h"

#include <functional>

namespace
{
	class FContainerItemAmountTest : public FInventoryTest
	{
	protected:
		void SetUp() override
		{
			FInventoryTest::SetUp();
			// A content stack class that reports its Receive events to the log.
			UInventoryEventLog* const EventLog = Log;
			// The handlers capture the log pointer by value, so they do not depend on the fixture
			// object itself.
			StackClass = FContentClassBuilder(TEXT("/Game/Inventory/BP_Stack"), UContainerItemBase::StaticClass())
				.Override(TEXT("ReceiveRemove"), [EventLog](UContainerItemBase*, int32 Amount) { EventLog->Record(FString::Printf(TEXT("ReceiveRemove %d"), Amount)); })
				.Override(TEXT("ReceiveDrop"), [EventLog](UContainerItemBase*, int32 Amount) { EventLog->Record(FString::Printf(TEXT("ReceiveDrop %d"), Amount)); })
				.Override(TEXT("ReceiveAddItem"), [EventLog](UContainerItemBase*, UItemBase* Item) { EventLog->Record(TEXT("ReceiveAddItem ") + EventLog->NameOf(Item)); })
				.Build();
			// A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
			// class.
			ASSERT_NE(StackClass, nullptr);
		}

		/** A watched stack named S, held by a watched list of its own. */
		UContainerItemBase* MakeListedStack(UItemData* ItemData, int32 Amount)
		{
			UContainerItemBase* const Stack = MakeStack(ItemData, Amount, StackClass);
			UListItemsContainer* const List = MakeContainer<UListItemsContainer>();
			List->AddContainerItem(Stack);
			Log->Label(Stack, TEXT("S"));
			// Watching begins after the stack has joined its list, so whatever the joining
			// announces stays out of the events that a case compares.
			Log->Watch(Stack);
			Log->Watch(List);
			return Stack;
		}

		UClass* StackClass = nullptr;
	};

	bool IsListed(UContainerItemBase* Stack)
	{
		// Container must still point to a UListItemsContainer, even for a stack that has just left
		// its list, because the result of the cast is used directly.
		return Cast<UListItemsContainer>(Stack->Container)->Items.Contains(Stack);
	}
}

TEST_F(FContainerItemAmountTest, AmountUpdatesStayWithinStackSizeAndLeaveTheContainerAtZero)
{
	struct FCase
	{
		const char* What;
		int32 StackSize;
		int32 Start;
		// Gets the stack and the item data it was built with, so that a case can add the stack's
		// own kind.
		std::function<void(UContainerItemBase*, UItemData*)> Act;
		int32 Expected;
		// Compared as a whole, so the order of the events counts as much as their presence.
		TArray<FString> Events;
	};
	// Reaching zero announces the new amount first, then the removal from the list, then that the
	// list is empty.
	const TArray<FString> Emptied = {"Amount S 0", "Removed S", "Empty"};
	// With a StackSize of 5 and a start of 3, setting 7 stops at 5 and adding -2 gives 1. Removing
	// MIN_int32 means adding 2147483648 to 3, which does not fit an int32; the sum saturates and
	// is then cut to 5. The Receive events come after the announcements and carry the amount asked
	// for, not the amount that changed, which is why that case reports MIN_int32. RemoveAll and
	// DropAll ask for the current amount, here 3.
	const FCase Cases[] = {
		{"past StackSize stops at it", 5, 3, [](UContainerItemBase* S, UItemData*) { S->SetAmount(7); }, 5, {"Amount S 5"}},
		{"below 0 empties", 5, 3, [](UContainerItemBase* S, UItemData*) { S->SetAmount(-3); }, 0, Emptied},
		{"the same value is still announced", 5, 3, [](UContainerItemBase* S, UItemData*) { S->SetAmount(3); }, 3, {"Amount S 3"}},
		{"a StackSize of 0 allows nothing", 0, 1, [](UContainerItemBase* S, UItemData*) { S->SetAmount(4); }, 0, Emptied},
		{"adding the kind fills up to StackSize", 5, 3, [](UContainerItemBase* S, UItemData* D) { S->AddItemData(D, 4); }, 5, {"Amount S 5"}},
		{"adding a negative amount takes units", 5, 3, [](UContainerItemBase* S, UItemData* D) { S->AddItemData(D, -2); }, 1, {"Amount S 1"}},
		{"adding near the int32 limit saturates", MAX_int32, MAX_int32 - 1, [](UContainerItemBase* S, UItemData* D) { S->AddItemData(D, MAX_int32); }, MAX_int32,
			{FString::Printf(TEXT("Amount S %d"), MAX_int32)}},
		{"removing takes units", 5, 3, [](UContainerItemBase* S, UItemData*) { S->Remove(2); }, 1, {"Amount S 1", "ReceiveRemove 2"}},
		{"removing the lowest int32 saturates", 5, 3, [](UContainerItemBase* S, UItemData*) { S->Remove(MIN_int32); }, 5,
			{"Amount S 5", FString::Printf(TEXT("ReceiveRemove %d"), MIN_int32)}},
		{"remove all", 5, 3, [](UContainerItemBase* S, UItemData*) { S->RemoveAll(); }, 0, {"Amount S 0", "Removed S", "Empty", "ReceiveRemove 3"}},
		{"drop all", 5, 3, [](UContainerItemBase* S, UItemData*) { S->DropAll(); }, 0, {"Amount S 0", "Removed S", "Empty", "ReceiveRemove 3", "ReceiveDrop 3"}},
		{"clamping is silent and keeps the stack", 5, 3, [](UContainerItemBase* S, UItemData*) { S->ClampAmount(-4); }, 0, {}},
		{"clamping from above", 5, 3, [](UContainerItemBase* S, UItemData*) { S->ClampAmount(9); }, 5, {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UItemData* const ItemData = MakeItemData(TEXT("Potion"), Case.StackSize);
		UContainerItemBase* const Stack = MakeListedStack(ItemData, Case.Start);
		Case.Act(Stack, ItemData);
		EXPECT_EQ(Stack->GetAmount(), Case.Expected);
		EXPECT_EQ(Log->Take(), Case.Events);
		// The event decides, not the amount: clamping to 0 sends no event and leaves the stack in
		// its list.
		EXPECT_EQ(IsListed(Stack), Case.Events.Contains(TEXT("Removed S")) ? false : true);
	}
}

// Without item data there is no StackSize to measure against, so the amount stays at 1 throughout.
TEST_F(FContainerItemAmountTest, WithoutItemDataAmountsStayAndOnlyTheReceiveEventsCome)
{
	UContainerItemBase* const Stack = MakeListedStack(nullptr, 1);
	Stack->SetAmount(4);
	Stack->ClampAmount(4);
	Stack->AddItemData(nullptr, 3);
	Stack->Remove(2);
	Stack->Drop(2);
	EXPECT_EQ(Stack->GetAmount(), 1);
	// Remove(2) gives the first event. Drop(2) gives the other two, since dropping goes through
	// removing. They carry the amount asked for although nothing was taken.
	EXPECT_EQ(Log->Take(), (TArray<FString>{"ReceiveRemove 2", "ReceiveRemove 2", "ReceiveDrop 2"}));
	EXPECT_TRUE(Stack->CanAddItem());
}

TEST_F(FContainerItemAmountTest, AddItemDataTakesAKindOnlyWhenTheStackHasNone)
{
	UItemData* const Potion = MakeItemData(TEXT("Potion"), 5);
	UItemData* const Sword = MakeItemData(TEXT("Sword"), 5);
	struct FCase
	{
		const char* What;
		UItemData* StackData;
		UItemData* Given;
		UItemData* ExpectedData;
		int32 ExpectedAmount;
	};
	// The stacks start at 1 and are given 2. When the kind is taken or matches, 1 + 2 gives 3;
	// when it is ignored, the amount stays 1. If neither side has a kind, the amount stays 1 as
	// well, because there is nothing to count.
	const FCase Cases[] = {
		{"a stack without a kind takes the given one", nullptr, Potion, Potion, 3},
		{"and takes no kind as well", nullptr, nullptr, nullptr, 1},
		{"another kind is ignored", Potion, Sword, Potion, 1},
		{"no kind given to a stack of one is ignored", Potion, nullptr, Potion, 1},
		{"the stack's own kind adds", Potion, Potion, Potion, 3},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UContainerItemBase* const Stack = MakeStack(Case.StackData, 1);
		Stack->AddItemData(Case.Given, 2);
		EXPECT_EQ(Stack->GetItemData(), Case.ExpectedData);
		EXPECT_EQ(Stack->GetAmount(), Case.ExpectedAmount);
	}
}

TEST_F(FContainerItemAmountTest, AddItemAdoptsOnlyAnItemOfTheStacksKind)
{
	UItemData* const Potion = MakeItemData(TEXT("Potion"), 5);
	UItemData* const Sword = MakeItemData(TEXT("Sword"), 5);
	UItemBase* const PotionItem = UItemData::ConstructItemInstance(nullptr, Potion);
	// A second instance of the same data, to tell a stack that keeps its own item from one that
	// takes the newcomer.
	UItemBase* const OtherPotionItem = UItemData::ConstructItemInstance(nullptr, Potion);
	UItemBase* const SwordItem = UItemData::ConstructItemInstance(nullptr, Sword);
	Log->Label(PotionItem, TEXT("PotionItem"));
	Log->Label(SwordItem, TEXT("SwordItem"));
	Log->Label(OtherPotionItem, TEXT("OtherPotionItem"));

	struct FCase
	{
		const char* What;
		UItemData* StackData;
		UItemBase* HeldItem;
		UItemBase* Given;
		UItemBase* ExpectedItem;
		UItemData* ExpectedData;
		int32 ExpectedAmount;
		TArray<FString> Events;
	};
	// Adoption needs a free place and a matching kind, or a stack without a kind. If an item is
	// already held, the units still go from 1 to 3 but the held instance stays; ReceiveAddItem
	// names the item that was given, not the one that is held. A refused item sends no event at
	// all.
	const FCase Cases[] = {
		{"an empty stack adopts the item and its kind", nullptr, nullptr, PotionItem, PotionItem, Potion, 3, {"Amount S 3", "ReceiveAddItem PotionItem"}},
		{"a stack of the item's kind adopts it", Potion, nullptr, PotionItem, PotionItem, Potion, 3, {"Amount S 3", "ReceiveAddItem PotionItem"}},
		{"an item of another kind is refused", Potion, nullptr, SwordItem, nullptr, Potion, 1, {}},
		{"a held item stays and its kind is added", Potion, PotionItem, OtherPotionItem, PotionItem, Potion, 3, {"Amount S 3", "ReceiveAddItem OtherPotionItem"}},
		{"no item held and none given", Potion, nullptr, nullptr, nullptr, Potion, 1, {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UContainerItemBase* const Stack = MakeListedStack(Case.StackData, 1);
		// The property is written directly because SetItem would also change the amount and
		// announce the update.
		PropertyValue<TObjectPtr<UItemBase>>(Stack, TEXT("Item")) = Case.HeldItem;
		Stack->AddItem(Case.Given, 2);
		// Read directly as well: GetItem creates an instance when the stack has a kind but no
		// item, which would hide an empty property.
		EXPECT_EQ(PropertyValue<TObjectPtr<UItemBase>>(Stack, TEXT("Item")), Case.ExpectedItem);
		EXPECT_EQ(Stack->GetItemData(), Case.ExpectedData);
		EXPECT_EQ(Stack->GetAmount(), Case.ExpectedAmount);
		EXPECT_EQ(Log->Take(), Case.Events);
	}
}

// The order is fixed: first what the amount change brings, then Updated. Updated comes even when
// the amount fell to 0 and the stack has already left its list.
TEST_F(FContainerItemAmountTest, SetItemDataAnnouncesTheAmountThenTheUpdateAndDropsAnItemOfAnotherKind)
{
	UItemData* const Potion = MakeItemData(TEXT("Potion"), 5);
	UItemData* const Sword = MakeItemData(TEXT("Sword"), 5);

	UContainerItemBase* const Emptied = MakeListedStack(Potion, 2);
	Emptied->SetItemData(Potion, 0);
	EXPECT_EQ(Log->Take(), (TArray<FString>{"Amount S 0", "Removed S", "Empty", "Updated S"}));

	UContainerItemBase* const Changed = MakeListedStack(Potion, 2);
	// GetItem makes the stack create its instance here, so that there is one to keep or drop
	// below.
	UItemBase* const PotionItem = Changed->GetItem();
	Changed->SetItemData(Potion, 4);
	EXPECT_EQ(PropertyValue<TObjectPtr<UItemBase>>(Changed, TEXT("Item")), PotionItem) << "an item of the same kind stays";
	// 9 is past the StackSize of 5, so the stack ends at 5.
	Changed->SetItemData(Sword, 9);
	EXPECT_EQ(PropertyValue<TObjectPtr<UItemBase>>(Changed, TEXT("Item")), nullptr) << "an item of another kind goes";
	EXPECT_EQ(Changed->GetAmount(), 5);
	// The property was just empty, so this instance is newly made from the new kind.
	UItemBase* const SwordItem = Changed->GetItem();
	ASSERT_NE(SwordItem, nullptr);
	EXPECT_EQ(SwordItem->ItemData, Sword);
	Log->Take();

	// Clearing the item clears the kind too, and without a kind the 3 has no effect: the amount
	// stays 5 and only the update is announced.
	Changed->SetItem(nullptr, 3);
	EXPECT_EQ(PropertyValue<TObjectPtr<UItemBase>>(Changed, TEXT("Item")), nullptr);
	EXPECT_EQ(Changed->GetItemData(), nullptr);
	EXPECT_EQ(Changed->GetAmount(), 5);
	EXPECT_EQ(Log->Take(), (TArray<FString>{"Updated S"}));

	// The kind comes from the item, so the amount counts again and goes to 2.
	Changed->SetItem(SwordItem, 2);
	EXPECT_EQ(Changed->GetItemData(), Sword);
	EXPECT_EQ(Log->Take(), (TArray<FString>{"Amount S 2", "Updated S"}));
}

TEST_F(FContainerItemAmountTest, TypeAndRoomQueries)
{
	UItemData* const Potion = MakeItemData(TEXT("Potion"), 5);
	UItemData* const Sword = MakeItemData(TEXT("Sword"), 5);
	UContainerItemBase* const Three = MakeStack(Potion, 3);
	UContainerItemBase* const Full = MakeStack(Potion, 5);
	UContainerItemBase* const Blade = MakeStack(Sword, 1);
	UContainerItemBase* const Bare = MakeStack(nullptr, 1);
	UContainerItemBase* const OtherBare = MakeStack(nullptr, 1);
	UContainerItemBase* const Picky = MakeStack(Potion, 1);
	// Put in directly, so that this stack holds an item that refuses merges while its kind is
	// still Potion.
	PropertyValue<TObjectPtr<UItemBase>>(Picky, TEXT("Item")) = NewObject<UPickyItem>(Picky);

	EXPECT_TRUE(Three->CanAddItem());
	EXPECT_FALSE(Full->CanAddItem());
	// Without a kind there is no StackSize to be full against.
	EXPECT_TRUE(Bare->CanAddItem());

	EXPECT_TRUE(Three->IsItemSameType(Full));
	EXPECT_FALSE(Three->IsItemSameType(Blade));
	EXPECT_FALSE(Three->IsItemSameType(nullptr));
	EXPECT_TRUE(Bare->IsItemSameType(OtherBare)) << "two stacks without a kind count as one kind";

	// Three has room for 2 of the 5 units in Full. A partial fit is enough, because the query
	// looks at the kind and not at whether everything fits.
	EXPECT_TRUE(Three->CanMergeWithItem(Full));
	EXPECT_FALSE(Three->CanMergeWithItem(Blade));
	EXPECT_FALSE(Three->CanMergeWithItem(nullptr));
	EXPECT_FALSE(Picky->CanMergeWithItem(Three)) << "the item decides";
	EXPECT_TRUE(Three->CanMergeWithItem(Picky)) << "the other stack's item is not asked";
}

// The new stack has no container yet; placing it is left to the caller. Without an outer it goes
// into the transient package, and without item data it still starts at 1. An abstract or null
// class gives null instead of a stack.
TEST_F(FContainerItemAmountTest, ConstructContainerItemMakesAStackOfOneInTheOuterGiven)
{
	UItemData* const Potion = MakeItemData(TEXT("Potion"), 5);
	UClass* const AbstractStack = FContentClassBuilder(TEXT("/Game/Inventory/BP_AnyStack"), UContainerItemBase::StaticClass()).Abstract().Build();
	UPackage* const Owner = CreatePackage(TEXT("/Game/Owner"));

	UContainerItemBase* const Owned = UContainerItemBase::ConstructContainerItem(Owner, Potion, StackClass);
	ASSERT_NE(Owned, nullptr);
	EXPECT_EQ(Owned->GetOuter(), Owner);
	EXPECT_EQ(Owned->GetClass(), StackClass);
	EXPECT_EQ(Owned->GetItemData(), Potion);
	EXPECT_EQ(Owned->GetAmount(), 1);
	EXPECT_EQ(Owned->Container, nullptr);

	UContainerItemBase* const Loose = UContainerItemBase::ConstructContainerItem(nullptr, nullptr, UContainerItemBase::StaticClass());
	ASSERT_NE(Loose, nullptr);
	EXPECT_EQ(Loose->GetOuter(), GetTransientPackage());
	EXPECT_EQ(Loose->GetItemData(), nullptr);
	EXPECT_EQ(Loose->GetAmount(), 1);

	EXPECT_EQ(UContainerItemBase::ConstructContainerItem(Owner, Potion, AbstractStack), nullptr);
	EXPECT_EQ(UContainerItemBase::ConstructContainerItem(Owner, Potion, nullptr), nullptr);
}
