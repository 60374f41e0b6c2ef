/*
 * Checks the containers that keep stacks in a simple sequence: the native list with its item
 * limit, and the base container, whose storage is supplied by content overrides. A test usually
 * adds or removes stacks, then compares both the resulting array and the notices in the event log.
 * Log->Take returns what was recorded and clears it, so setup steps are followed by a bare Take
 * when their notices are of no interest. Watching and labelling come before the action under test,
 * otherwise its notices would be missing or carry object names.
 */
#include "InventoryTestFixture.h"
#include "ItemBase.h"
#include "ListItemsContainer.h"

namespace
{
	class FListContainerTest : public FInventoryTest
	{
	protected:
		// The default of -1 sets no limit. Watching starts before the list is returned, so even
		// the first add is recorded.
		UListItemsContainer* MakeWatchedList(int32 MaxItems = -1)
		{
			UListItemsContainer* const List = MakeContainer<UListItemsContainer>();
			List->MaxItems = MaxItems;
			Log->Watch(List);
			return List;
		}

		UContainerItemBase* MakeNamedStack(UItemData* ItemData, int32 Amount, const TCHAR* Name)
		{
			UContainerItemBase* const Stack = MakeStack(ItemData, Amount);
			Log->Label(Stack, Name);
			return Stack;
		}

		// Potion stacks hold up to 5 units, which the merge test relies on. Both definitions are
		// created with the fixture object, so tests do not share them.
		UItemData* Potion = MakeItemData(TEXT("Potion"), 5);
		UItemData* Sword = MakeItemData(TEXT("Sword"));
	};
}

TEST_F(FListContainerTest, MaxItemsAdmitsOneStackMoreThanItSays)
{
	struct FCase
	{
		int32 MaxItems;
		int32 Accepted;
	};
	// A stack is accepted while the count does not exceed MaxItems. With 2, the third stack still
	// goes in and the fourth is refused, giving 3; with 0, one goes in. Negative values lift the
	// limit, so all 10 offers succeed. The offered stacks are of one kind with room to spare,
	// which also shows that the list does not merge on add.
	const FCase Cases[] = {{2, 3}, {0, 1}, {-1, 10}, {-7, 10}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.MaxItems);
		UListItemsContainer* const List = MakeContainer<UListItemsContainer>();
		List->MaxItems = Case.MaxItems;
		int32 Accepted = 0;
		for (int32 Index = 0; Index < 10; ++Index)
		{
			Accepted += List->AddContainerItem(MakeStack(Potion, 1)) ? 1 : 0;
		}
		EXPECT_EQ(Accepted, Case.Accepted);
		EXPECT_EQ(List->Items.Num(), Case.Accepted);
	}
}

TEST_F(FListContainerTest, AddingSetsTheContainerAndAnnouncesTheStack)
{
	// A limit of 0 leaves room for exactly one stack, so A fills the list and B is refused.
	UListItemsContainer* const List = MakeWatchedList(0);
	UContainerItemBase* const Stack = MakeNamedStack(Potion, 2, TEXT("A"));
	EXPECT_TRUE(List->AddContainerItem(Stack));
	EXPECT_EQ(Stack->Container, List);
	EXPECT_FALSE(List->AddContainerItem(MakeNamedStack(Potion, 1, TEXT("B"))));
	EXPECT_FALSE(List->AddContainerItem(nullptr));
	EXPECT_EQ(Log->Take(), (TArray<FString>{"Added A"})) << "a refused add raises nothing";
}

TEST_F(FListContainerTest, RemovalTakesEveryEntryOfTheStackAndAnnouncesTheEmptyList)
{
	UListItemsContainer* const List = MakeWatchedList();
	UContainerItemBase* const Twice = MakeNamedStack(Potion, 2, TEXT("A"));
	UContainerItemBase* const Other = MakeNamedStack(Sword, 1, TEXT("B"));
	List->AddContainerItem(Twice);
	List->AddContainerItem(Other);
	// Adding the same stack again is accepted and gives it a second entry. The list therefore
	// cannot be read as a set of distinct stacks.
	List->AddContainerItem(Twice);
	EXPECT_EQ(List->Items, (TArray<UContainerItemBase*>{Twice, Other, Twice}));
	Log->Take();

	// One call clears both entries of A but raises a single notice. "Empty" must wait until B has
	// left as well.
	EXPECT_TRUE(List->RemoveContainerItem(Twice));
	EXPECT_EQ(List->Items, (TArray<UContainerItemBase*>{Other}));
	EXPECT_TRUE(List->RemoveContainerItem(Other));
	EXPECT_EQ(Log->Take(), (TArray<FString>{"Removed A", "Removed B", "Empty"}));

	EXPECT_FALSE(List->RemoveContainerItem(Other)) << "a stack the list does not hold";
	EXPECT_FALSE(List->RemoveContainerItem(nullptr));
	EXPECT_EQ(Log->Take(), TArray<FString>());
}

TEST_F(FListContainerTest, AStackThatRunsOutLeavesItsList)
{
	UListItemsContainer* const List = MakeWatchedList();
	UContainerItemBase* const Stack = MakeNamedStack(Potion, 2, TEXT("A"));
	List->AddContainerItem(Stack);
	Log->Take();
	// No removal is asked for here. Reaching zero makes the stack leave the container it was added
	// to, with the same two notices an explicit removal of the last stack raises.
	Stack->SetAmount(0);
	EXPECT_TRUE(List->Items.IsEmpty());
	EXPECT_TRUE(List->IsEmpty());
	EXPECT_FALSE(List->IsNotEmpty());
	EXPECT_EQ(Log->Take(), (TArray<FString>{"Removed A", "Empty"}));
}

TEST_F(FListContainerTest, AddingSeveralStopsAtTheFirstRefusal)
{
	UListItemsContainer* const List = MakeContainer<UListItemsContainer>();
	List->MaxItems = 0;
	EXPECT_TRUE(List->AddItemsData({}));
	EXPECT_TRUE(List->AddItems({}));
	// The first potion fills the list and the sword is refused, which ends the batch. There is no
	// rollback: the potion stays, so a false answer can still mean that part of the batch went in.
	EXPECT_FALSE(List->AddItemsData({Potion, Sword, Potion}));
	ASSERT_EQ(List->Items.Num(), 1);
	EXPECT_EQ(List->Items[0]->GetItemData(), Potion);

	UListItemsContainer* const Open = MakeContainer<UListItemsContainer>();
	UItemBase* const SwordItem = UItemData::ConstructItemInstance(nullptr, Sword);
	// Unlike a refusal, a null entry does not stop the batch. The sword item is wrapped in a new
	// stack that returns the very same item, with no second instance made.
	EXPECT_TRUE(Open->AddItems({SwordItem, nullptr}));
	ASSERT_EQ(Open->Items.Num(), 2);
	EXPECT_EQ(Open->Items[0]->GetItem(), SwordItem);
	EXPECT_EQ(Open->Items[1]->GetItemData(), nullptr) << "no item gives a stack without a kind";
	EXPECT_EQ(Open->Items[1]->GetAmount(), 1);

	UListItemsContainer* const Stacks = MakeContainer<UListItemsContainer>();
	Stacks->MaxItems = 0;
	EXPECT_TRUE(Stacks->AddContainerItems({}));
	EXPECT_FALSE(Stacks->AddContainerItems({MakeStack(Potion, 1), MakeStack(Sword, 1), MakeStack(Potion, 1)}));
	EXPECT_EQ(Stacks->Items.Num(), 1);
}

TEST_F(FListContainerTest, CreatedStacksBelongToTheListButAreNotInIt)
{
	UListItemsContainer* const List = MakeWatchedList();
	// Creation sets the container and the outer but adds no entry. A caller that wants the stack
	// listed still has to add it.
	UContainerItemBase* const Created = List->CreateContainerItemFromData(Potion);
	EXPECT_EQ(Created->Container, List);
	EXPECT_EQ(Created->GetOuter(), List);
	EXPECT_EQ(Created->GetAmount(), 1);
	EXPECT_TRUE(List->Items.IsEmpty());

	// A stack of a kind that holds no units asks to leave at once, before it is in the list: nothing is said then.
	EXPECT_TRUE(List->AddItemData(MakeItemData(TEXT("Nothing"), 0)));
	ASSERT_EQ(List->Items.Num(), 1);
	EXPECT_EQ(List->Items[0]->GetAmount(), 0);
	EXPECT_EQ(Log->Take(), (TArray<FString>{"Added " + List->Items[0]->GetName()}));
}

TEST_F(FListContainerTest, FindReturnsTheEarliestStackOfTheKindFullOrNot)
{
	UListItemsContainer* const List = MakeContainer<UListItemsContainer>();
	UContainerItemBase* const Dead = MakeStack(Potion, 1);
	UContainerItemBase* const Full = MakeStack(Potion, 5);
	List->AddContainerItem(Dead);
	List->AddContainerItem(MakeStack(Sword, 1));
	List->AddContainerItem(Full);
	List->AddContainerItem(MakeStack(Potion, 1));
	// Marked only after the add, so the array still has an entry for it at index 0. The search
	// must pass that entry, then returns Full although a later potion stack has room. A caller
	// looking for free space cannot rely on this result alone.
	Dead->MarkAsGarbage();
	EXPECT_EQ(List->FindContainerItem(Potion), Full);
	EXPECT_EQ(List->FindContainerItem(MakeItemData(TEXT("Bow"))), nullptr);
}

TEST_F(FListContainerTest, MergeItemMergesOnlyTwoStacksOfOneKind)
{
	UListItemsContainer* const List = MakeContainer<UListItemsContainer>();
	UContainerItemBase* const Three = MakeStack(Potion, 3);
	UContainerItemBase* const Four = MakeStack(Potion, 4);
	UContainerItemBase* const Blade = MakeStack(Sword, 1);
	EXPECT_FALSE(List->MergeItem(Three, Blade));
	EXPECT_FALSE(List->MergeItem(Three, nullptr));
	EXPECT_FALSE(List->MergeItem(nullptr, Three));
	EXPECT_FALSE(List->MergeItem(Three, Three));
	EXPECT_EQ(Three->GetAmount(), 3);
	EXPECT_EQ(Blade->GetAmount(), 1);
	// The 7 units do not fit in one stack of 5, so 2 stay behind in Four. The answer is false
	// although 3 units became 5, so false does not mean that nothing changed.
	EXPECT_FALSE(List->MergeItem(Three, Four));
	EXPECT_EQ(Three->GetAmount(), 5);
	EXPECT_EQ(Four->GetAmount(), 2);
}

TEST_F(FListContainerTest, DefaultStacksAreAddedThemselvesEachTimeTheContentAsks)
{
	UListItemsContainer* const List = MakeContainer<UListItemsContainer>();
	UContainerItemBase* const Default = MakeStack(Potion, 2);
	// The null entry is skipped. The second init call adds the same stack object again instead of
	// a copy, which gives two entries for one stack.
	PropertyValue<TArray<UContainerItemBase*>>(List, TEXT("DefaultContainerItems")) = {Default, nullptr};
	List->InitDefaultItems();
	List->InitDefaultItems();
	EXPECT_EQ(List->Items, (TArray<UContainerItemBase*>{Default, Default}));
}

TEST_F(FListContainerTest, TheBaseContainerLeavesItsStacksToTheContent)
{
	// Serves as the container's whole storage. The overrides hold it by reference, so it has to
	// stay alive as long as the container is used.
	TArray<UContainerItemBase*> Held;
	// A lambda cannot capture a fixture member by name, so a local copy of the pointer is taken
	// for the two logging overrides.
	UInventoryEventLog* const EventLog = Log;
	UClass* const Chest = FContentClassBuilder(TEXT("/Game/Inventory/BP_Chest"), UItemsContainerBase::StaticClass())
		.Override(TEXT("ReceiveAddContainerItem"), [&Held](UItemsContainerBase*, UContainerItemBase* Stack) {
			if (Held.Num() >= 2)
			{
				return false;
			}
			Held.Add(Stack);
			return true;
		})
		.Override(TEXT("ReceiveRemoveContainerItem"), [&Held](UItemsContainerBase*, UContainerItemBase* Stack) { return Held.Remove(Stack) > 0; })
		.Override(TEXT("ReceiveGetContainerItems"), [&Held](UItemsContainerBase*) { return Held; })
		.Override(TEXT("ReceiveOpen"), [EventLog](UItemsContainerBase*) { EventLog->Record(TEXT("ReceiveOpen")); })
		.Override(TEXT("ReceiveClose"), [EventLog](UItemsContainerBase*) { EventLog->Record(TEXT("ReceiveClose")); })
		.Build();
	ASSERT_NE(Chest, nullptr);
	UItemsContainerBase* const Container = NewObject<UItemsContainerBase>(GetTransientPackage(), Chest);
	Log->Watch(Container);
	UContainerItemBase* const A = MakeNamedStack(Potion, 1, TEXT("A"));
	UContainerItemBase* const B = MakeNamedStack(Sword, 1, TEXT("B"));

	EXPECT_TRUE(Container->IsEmpty());
	EXPECT_FALSE(Container->AddContainerItems({A, B, MakeNamedStack(Potion, 1, TEXT("C"))})) << "one by one, up to the refusal";
	EXPECT_EQ(Container->GetContainerItems(), (TArray<UContainerItemBase*>{A, B}));
	EXPECT_EQ(Container->FindContainerItem(Sword), B);
	EXPECT_TRUE(Container->RemoveContainerItem(A));
	// A is no longer in Held, so Remove returns 0 and the override answers false. The log below
	// has a single "Removed A" to match.
	EXPECT_FALSE(Container->RemoveContainerItem(A));
	Container->Open();
	Container->Close();
	// The content event runs before the matching notice, for opening and closing alike. C leaves
	// no trace because its add was refused.
	EXPECT_EQ(Log->Take(), (TArray<FString>{"Added A", "Added B", "Removed A", "ReceiveOpen", "Open", "ReceiveClose", "Close"}))
		<< "no empty notice while the content still holds B";
	EXPECT_EQ(A->Container, nullptr) << "the base leaves the stack's container to the content";

	UItemsContainerBase* const Silent = NewObject<UItemsContainerBase>(GetTransientPackage(),
		FContentClassBuilder(TEXT("/Game/Inventory/BP_Silent"), UItemsContainerBase::StaticClass()).Build());
	EXPECT_FALSE(Silent->AddContainerItem(A)) << "content that does not answer refuses";
	EXPECT_TRUE(Silent->GetContainerItems().IsEmpty());
}
