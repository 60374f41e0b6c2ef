/*
 * Tests the operations between two stacks: merging, splitting, swapping, and the combined merge or
 * swap. Stacks made by MakeListedStack sit in a list that agrees to exchanges, while the weapon
 * equipment supplies a container that can refuse one. The tests compare amounts, kinds and item
 * instances on both sides, and the log shows which stack changed first. A test that needs a quiet
 * start takes the log once and throws the result away.
 */
#include "EquipSlotBase.h"
#include "EquipmentContainer.h"
#include "InventoryTestFixture.h"
#include "InventoryTestTags.h"
#include "ItemBase.h"
#include "ListItemsContainer.h"

namespace
{
	class FContainerItemMergeTest : public FInventoryTest
	{
	protected:
		/** A watched stack in a list of its own, named for the log. */
		UContainerItemBase* MakeListedStack(UItemData* ItemData, int32 Amount, const TCHAR* Name)
		{
			UContainerItemBase* const Stack = MakeStack(ItemData, Amount);
			MakeContainer<UListItemsContainer>()->AddContainerItem(Stack);
			Log->Label(Stack, Name);
			// Watched only after the stack was added and named, so joining the list leaves nothing
			// in the log.
			Log->Watch(Stack);
			return Stack;
		}

		/** Equipment with one registered weapon slot, which refuses to exchange its stack for one of another kind. */
		UEquipmentContainer* MakeWeaponEquipment()
		{
			UEquipmentContainer* const Equipment = MakeContainer<UEquipmentContainer>();
			UEquipSlotBase* const Slot = NewObject<UEquipSlotBase>(Equipment);
			Slot->SlotTag = TAG_Test_Slot_MainHand;
			Slot->RequiredItemType = TAG_Test_Item_Weapon;
			Equipment->InstancedSlots.Add(Slot);
			// The slot has its tag and its required type before it is registered, so the equipment
			// takes up a finished slot.
			Equipment->RegisterSlots();
			return Equipment;
		}

		// These initializers run while the fixture is constructed, which is before SetUp, so
		// MakeItemData must not depend on anything that SetUp prepares.
		UItemData* Potion = MakeItemData(TEXT("Potion"), 5);
		UItemData* Sword = MakeItemData(TEXT("Sword"), 5, FGameplayTagContainer(TAG_Test_Item_Weapon_Sword));
	};
}

TEST_F(FContainerItemMergeTest, MergeFillsThisStackAndLeavesTheRestInTheOther)
{
	enum class EOther : uint8
	{
		SameKind,
		OtherKind,
		WithoutKind,
		Itself,
		Null
	};
	struct FCase
	{
		const char* What;
		int32 StackSize;
		int32 This;
		int32 Other;
		EOther Kind;
		// Applies to this stack, whereas Kind describes the other one.
		bool bThisWithoutKind;
		bool bResult;
		int32 ExpectedThis;
		int32 ExpectedOther;
		TArray<FString> Events;
	};
	// 3 + 4 is 7, so this stack takes 5 and 2 stay behind; the result is false because the other
	// was not emptied. With MAX_int32 - 1 and 5 the sum is MAX_int32 + 4, which would wrap in an
	// int32, and 4 must remain. The other stack is reduced before this one grows, as the events
	// show, and a refused merge sends none.
	const FCase Cases[] = {
		{"overflow stays in the other", 5, 3, 4, EOther::SameKind, false, false, 5, 2, {"Amount O 2", "Amount T 5"}},
		{"everything fits; the other leaves first", 5, 1, 2, EOther::SameKind, false, true, 3, 0, {"Amount O 0", "Removed O", "Empty", "Amount T 3"}},
		{"amounts past int32 are summed wide", MAX_int32, MAX_int32 - 1, 5, EOther::SameKind, false, false, MAX_int32, 4,
			{"Amount O 4", FString::Printf(TEXT("Amount T %d"), MAX_int32)}},
		{"the other is of another kind", 5, 3, 2, EOther::OtherKind, false, false, 3, 2, {}},
		{"the other has no kind", 5, 3, 2, EOther::WithoutKind, false, false, 3, 2, {}},
		{"this has no kind", 5, 3, 2, EOther::SameKind, true, false, 3, 2, {}},
		{"with itself", 5, 3, 3, EOther::Itself, false, false, 3, 3, {}},
		{"with nothing", 5, 3, 0, EOther::Null, false, false, 3, 0, {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// New data for each case, because StackSize differs between them.
		UItemData* const ItemData = MakeItemData(TEXT("Potion"), Case.StackSize);
		UContainerItemBase* const This = MakeListedStack(Case.bThisWithoutKind ? nullptr : ItemData, Case.This, TEXT("T"));
		UContainerItemBase* Other = nullptr;
		switch (Case.Kind)
		{
			case EOther::SameKind: Other = MakeListedStack(ItemData, Case.Other, TEXT("O")); break;
			case EOther::OtherKind: Other = MakeListedStack(MakeItemData(TEXT("Elixir"), Case.StackSize), Case.Other, TEXT("O")); break;
			case EOther::WithoutKind: Other = MakeListedStack(nullptr, Case.Other, TEXT("O")); break;
			case EOther::Itself: Other = This; break;
			case EOther::Null: break;
		}
		if (Other && Other != This)
		{
			// The other stack's list is watched so that its Empty event shows up when a merge
			// takes the last unit. The check leaves out the case where both are the same stack.
			Log->Watch(Other->Container.Get());
		}
		EXPECT_EQ(This->MergeWithOther(Other), Case.bResult);
		EXPECT_EQ(This->GetAmount(), Case.ExpectedThis);
		if (Other)
		{
			EXPECT_EQ(Other->GetAmount(), Case.ExpectedOther);
		}
		EXPECT_EQ(Log->Take(), Case.Events);
	}
}

TEST_F(FContainerItemMergeTest, SplitTakesUnitsIntoANewStackThatNoContainerHolds)
{
	UContainerItemBase* const Stack = MakeListedStack(Potion, 5, TEXT("S"));
	// A split must leave at least one unit on both sides, so a stack of 5 accepts 1 to 4. Taking
	// all 5 is refused just like taking too many.
	for (const int32 Refused : {0, -1, 5, 6})
	{
		EXPECT_EQ(Stack->Split(Refused), nullptr) << Refused;
	}
	EXPECT_EQ(Stack->GetAmount(), 5);

	// Asking for the item first makes sure that the original has an instance of its own to compare
	// with the piece's.
	UItemBase* const OwnItem = Stack->GetItem();
	UContainerItemBase* const Piece = Stack->Split(2);
	ASSERT_NE(Piece, nullptr);
	EXPECT_EQ(Piece->GetAmount(), 2);
	EXPECT_EQ(Stack->GetAmount(), 3);
	EXPECT_EQ(Piece->GetItemData(), Potion);
	EXPECT_EQ(Piece->GetOuter(), Stack->GetOuter());
	// The piece points to the original's container although the list does not contain it, so
	// whoever splits still has to place the piece.
	EXPECT_EQ(Piece->Container, Stack->Container);
	EXPECT_FALSE(Cast<UListItemsContainer>(Stack->Container)->Items.Contains(Piece));
	UItemBase* const PieceItem = PropertyValue<TObjectPtr<UItemBase>>(Piece, TEXT("Item"));
	ASSERT_NE(PieceItem, nullptr);
	EXPECT_NE(PieceItem, OwnItem);
	// The copy belongs to the piece and not to the stack it came from.
	EXPECT_EQ(PieceItem->GetOuter(), Piece);

	// An item the stack adopted from elsewhere is copied as well: two stacks never share one instance.
	UContainerItemBase* const Adopter = MakeStack(Potion, 4);
	// Its outer is a package and not the stack, unlike an item that the stack made for itself.
	UItemBase* const Foreign = UItemData::ConstructItemInstance(CreatePackage(TEXT("/Game/Pickup")), Potion);
	PropertyValue<TObjectPtr<UItemBase>>(Adopter, TEXT("Item")) = Foreign;
	UContainerItemBase* const AdoptedPiece = Adopter->Split(1);
	ASSERT_NE(AdoptedPiece, nullptr);
	UItemBase* const CopiedItem = PropertyValue<TObjectPtr<UItemBase>>(AdoptedPiece, TEXT("Item"));
	ASSERT_NE(CopiedItem, nullptr);
	EXPECT_NE(CopiedItem, Foreign);
	EXPECT_EQ(CopiedItem->ItemData, Potion);
}

TEST_F(FContainerItemMergeTest, ASplitOffStackHasNoListenersOfItsOwn)
{
	UContainerItemBase* const Stack = MakeListedStack(Potion, 5, TEXT("S"));
	UContainerItemBase* const Piece = Stack->Split(2);
	ASSERT_NE(Piece, nullptr);
	// Throws away what the split itself announced, so that only the changes below count.
	Log->Take();
	Piece->SetAmount(1);
	Piece->SetItemData(Sword, 1);
	EXPECT_EQ(Log->Take(), TArray<FString>()) << "the listeners of the original hear only the original";
	Stack->SetAmount(4);
	EXPECT_EQ(Log->Take(), (TArray<FString>{"Amount S 4"}));
}

TEST_F(FContainerItemMergeTest, SplitOfAStackWithoutItemDataMakesNoUnits)
{
	// Five units would allow a split of 2, but without item data nothing can be taken off, so
	// there is no piece and the amount stays 5.
	UContainerItemBase* const Bare = MakeStack(nullptr, 5);
	EXPECT_EQ(Bare->Split(2), nullptr);
	EXPECT_EQ(Bare->GetAmount(), 5);
}

TEST_F(FContainerItemMergeTest, SwapExchangesItemKindAndAmountTheOtherStackFirst)
{
	UContainerItemBase* const First = MakeListedStack(Potion, 5, TEXT("First"));
	UContainerItemBase* const Second = MakeListedStack(Sword, 2, TEXT("Second"));
	// Both instances are fetched before the swap, so that the checks below can follow each one to
	// its new stack.
	UItemBase* const PotionItem = First->GetItem();
	UItemBase* const SwordItem = Second->GetItem();
	UItemsContainerBase* const FirstList = First->Container;

	EXPECT_TRUE(First->Swap(Second));
	EXPECT_EQ(First->GetItemData(), Sword);
	EXPECT_EQ(First->GetAmount(), 2);
	EXPECT_EQ(Second->GetItemData(), Potion);
	EXPECT_EQ(Second->GetAmount(), 5);
	EXPECT_EQ(First->GetItem(), SwordItem) << "the instances change hands, not copies of them";
	EXPECT_EQ(Second->GetItem(), PotionItem);
	EXPECT_EQ(First->Container, FirstList) << "both stacks stay where they were";
	// For each stack the amount is announced before the update, and the stack passed as the
	// argument is finished before the one that was called.
	EXPECT_EQ(Log->Take(), (TArray<FString>{"Amount Second 5", "Updated Second", "Amount First 2", "Updated First"}));
}

TEST_F(FContainerItemMergeTest, SwapNeedsBothContainersConsent)
{
	UEquipmentContainer* const Equipment = MakeWeaponEquipment();
	UContainerItemBase* const Blade = MakeStack(Sword, 1);
	ASSERT_TRUE(Equipment->AddContainerItem(Blade));
	UContainerItemBase* const Listed = MakeListedStack(Potion, 3, TEXT("Listed"));
	// Never added to a container, so it has nobody to agree on its behalf.
	UContainerItemBase* const Loose = MakeStack(Potion, 2);
	Log->Watch(Blade);
	// Clears what setting up has logged; the refused swaps below must add nothing.
	Log->Take();

	EXPECT_FALSE(Blade->Swap(Listed)) << "the slot refuses a potion";
	// The slot also refuses when the call starts from the list's side, so both containers are
	// asked whichever stack begins.
	EXPECT_FALSE(Listed->Swap(Blade)) << "asked as the other container too";
	EXPECT_FALSE(Listed->Swap(Loose)) << "a stack without a container cannot consent";
	EXPECT_FALSE(Loose->Swap(Listed));
	EXPECT_FALSE(Listed->Swap(nullptr));
	EXPECT_EQ(Blade->GetItemData(), Sword);
	EXPECT_EQ(Listed->GetAmount(), 3);
	EXPECT_EQ(Log->Take(), TArray<FString>());
}

TEST_F(FContainerItemMergeTest, MergeOrSwapAnswersWithWhatItDid)
{
	UEquipmentContainer* const Equipment = MakeWeaponEquipment();
	UContainerItemBase* const Blade = MakeStack(Sword, 1);
	ASSERT_TRUE(Equipment->AddContainerItem(Blade));

	UContainerItemBase* const Three = MakeListedStack(Potion, 3, TEXT("Three"));
	UContainerItemBase* const Four = MakeListedStack(Potion, 4, TEXT("Four"));
	// Units did move, 3 + 4 becoming 5 and 2, yet the answer is false: for a merge, true means
	// that the other stack was emptied.
	EXPECT_FALSE(Three->MergeOrSwap(Four)) << "a merge that left units behind";
	EXPECT_EQ(Three->GetAmount(), 5);
	EXPECT_EQ(Four->GetAmount(), 2);
	// Three is already full at 5, but an other stack with 0 units has nothing left over, so this
	// counts as a complete merge.
	EXPECT_TRUE(Three->MergeOrSwap(MakeListedStack(Potion, 0, TEXT("None")))) << "a merge of everything";

	UContainerItemBase* const Listed = MakeListedStack(Sword, 1, TEXT("ListedSword"));
	EXPECT_TRUE(Four->MergeOrSwap(Listed)) << "two kinds, both lists agree: swapped";
	EXPECT_EQ(Four->GetItemData(), Sword);
	// The kinds differ, so this is tried as a swap, and the slot would get a potion where it
	// requires a weapon. Both stacks keep what they had.
	EXPECT_FALSE(Three->MergeOrSwap(Blade)) << "the slot refused the swap";
	EXPECT_EQ(Three->GetItemData(), Potion);
	EXPECT_EQ(Blade->GetItemData(), Sword);
	EXPECT_FALSE(Three->MergeOrSwap(nullptr));
}
