/*
 * Tests how an event call finds its body and how parameters travel to it and back. Calling an
 * event on an item first looks for an override on its content class and that class's content
 * parents, then for a native body, and otherwise leaves the results alone. Overrides receive the
 * object and an untyped parameter block, which they cast to the structs declared here. Later tests
 * change classes after events have already run, so a remembered dispatch result must not outlive
 * the change.
 */
#include "GearItem.h"
#include "ObjectTestFixture.h"

namespace
{
	class FProcessEventTest : public FObjectSystemTest
	{
	protected:
		/** An item whose content class overrides the given functions with the given bodies. */
		UGearItem* MakeItem(std::initializer_list<TPair<const TCHAR*, UClass::FScriptEventOverride>> Overrides)
		{
			UClass* Class = MakeContentClass(UGearItem::StaticClass(), TEXT("ScriptedItem"));
			for (const TPair<const TCHAR*, UClass::FScriptEventOverride>& Override : Overrides)
			{
				Class->SetScriptEventOverride(Override.Key, Override.Value);
			}
			return NewObject<UGearItem>(GetTransientPackage(), Class);
		}
	};

	// The parameter blocks of the test module's events, as the overrides see them.
	struct FCanEquipParms
	{
		// The overrides cast a raw pointer to these structs, so members must keep the order and
		// types of the event's parameters, with the return value last.
		EGearSlot InSlot;
		bool ReturnValue;
	};
	struct FRepairParms
	{
		int32 Amount;
		// The block holds an out-parameter by value: it arrives with the caller's number, and what
		// the override leaves here is copied back to the caller.
		int32 OutDurability;
	};
	struct FRollLuckParms
	{
		float ReturnValue;
	};
}

TEST_F(FProcessEventTest, OverridesRunFirstThenNativeBodiesThenNothing)
{
	UGearItem* Native = NewObject<UGearItem>();
	UGearItem* Plain = MakeItem({});
	// Set by the CanEquip override, to prove that the context it is handed is the item the event
	// was called on.
	UObject* OverrideContext = nullptr;
	UGearItem* Scripted = MakeItem({
		{TEXT("CanEquip"), [&OverrideContext](UObject* Context, void* Parms) {
			 OverrideContext = Context;
			 auto& P = *static_cast<FCanEquipParms*>(Parms);
			 P.ReturnValue = P.InSlot == EGearSlot::Hands;
		 }},
		{TEXT("ReceiveRepair"), [](UObject*, void* Parms) { auto& P = *static_cast<FRepairParms*>(Parms); P.OutDurability += P.Amount; }},
		{TEXT("RollLuck"), [](UObject*, void* Parms) { static_cast<FRollLuckParms*>(Parms)->ReturnValue = 0.5f; }},
	});

	struct FCase
	{
		const char* What;
		UGearItem* Item;
		bool bCanEquipHead;
		int32 Durability;
		float Luck;
	};
	// In the last row, Head is not Hands, so CanEquip gives false; ReceiveRepair makes 8 + 2 = 10;
	// RollLuck gives 0.5. The first two rows reach the native CanEquip, while the other two events
	// have no body there, so 8 stays and luck is 0.
	const FCase Cases[] = {
		{"native class", Native, true, 8, 0.f},
		{"content class without overrides", Plain, true, 8, 0.f},
		{"content class with overrides", Scripted, false, 10, 0.5f},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Item->CanEquip(EGearSlot::Head), Case.bCanEquipHead) << Case.What;
		// Started afresh for each case, because ReceiveRepair changes it in place.
		int32 Durability = 8;
		Case.Item->ReceiveRepair(2, Durability);
		EXPECT_EQ(Durability, Case.Durability) << Case.What << ": an event nobody implements leaves out-parameters alone";
		EXPECT_EQ(Case.Item->RollLuck(), Case.Luck) << Case.What << ": and leaves the return value at its default";
	}
	EXPECT_EQ(OverrideContext, Scripted);
	EXPECT_TRUE(Scripted->CanEquip(EGearSlot::Hands));
	// Shows that the native body really looks at its argument and does not just return true, as
	// the Head case alone might suggest.
	EXPECT_FALSE(Native->CanEquip(EGearSlot::None));
}

TEST_F(FProcessEventTest, DerivedContentOverridesWin)
{
	UClass* Parent = MakeContentClass(UGearItem::StaticClass(), TEXT("ParentItem"));
	Parent->SetScriptEventOverride(TEXT("RollLuck"), [](UObject*, void* Parms) { static_cast<FRollLuckParms*>(Parms)->ReturnValue = 1.f; });
	Parent->SetScriptEventOverride(TEXT("CanEquip"), [](UObject*, void* Parms) { static_cast<FCanEquipParms*>(Parms)->ReturnValue = false; });
	UClass* Child = MakeContentClass(Parent, TEXT("ChildItem"));
	// The search is made per function: RollLuck stops at the child, while CanEquip passes it by
	// and stops at the parent, before the native body that would accept Head.
	Child->SetScriptEventOverride(TEXT("RollLuck"), [](UObject*, void* Parms) { static_cast<FRollLuckParms*>(Parms)->ReturnValue = 2.f; });

	UGearItem* Item = NewObject<UGearItem>(GetTransientPackage(), Child);
	EXPECT_EQ(Item->RollLuck(), 2.f);
	EXPECT_FALSE(Item->CanEquip(EGearSlot::Head)) << "inherited from the content parent";
}

TEST_F(FProcessEventTest, CallableFunctionsRunByNameWithAParameterBlock)
{
	UGearItem* Item = NewObject<UGearItem>();
	UFunction* AddWeight = Item->FindFunction(TEXT("AddWeight"));
	ASSERT_NE(AddWeight, nullptr);
	// The out-parameter counts as a parameter and takes space in the block, but it is not a return
	// property.
	EXPECT_EQ(AddWeight->NumParms, 2);
	EXPECT_EQ(AddWeight->ParmsSize, sizeof(int32) * 2);
	EXPECT_EQ(AddWeight->GetReturnProperty(), nullptr);
	EXPECT_TRUE(AddWeight->HasAllFunctionFlags(FUNC_Native | FUNC_BlueprintCallable));

	struct
	{
		int32 Amount = 4;
		int32 OutTotal = 0;
	} Parms;
	Item->ProcessEvent(AddWeight, &Parms);
	// The item starts at weight 3, so adding 4 gives 7, both in the object and in the block.
	EXPECT_EQ(Parms.OutTotal, 7);
	EXPECT_EQ(Item->Weight, 7);

	// A static function runs on its class's default object, whatever object is asked.
	UFunction* CountDefaults = Item->FindFunction(TEXT("CountDefaults"));
	ASSERT_NE(CountDefaults, nullptr);
	ASSERT_NE(CountDefaults->GetReturnProperty(), nullptr);
	// The return value lies right after the single int32 argument, which is the layout StaticParms
	// mirrors.
	EXPECT_EQ(CountDefaults->ReturnValueOffset, sizeof(int32));
	struct
	{
		int32 Extra = 10;
		int32 ReturnValue = 0;
	} StaticParms;
	// The listener is no gear item, so this call works only because the function is static. Extra
	// is 10 and the function adds 3 to it.
	NewObject<UGearListener>()->ProcessEvent(CountDefaults, &StaticParms);
	EXPECT_EQ(StaticParms.ReturnValue, 13);
}

TEST_F(FProcessEventTest, CallsThatCannotRunDoNothing)
{
	UGearItem* Item = NewObject<UGearItem>();
	UGearListener* Listener = NewObject<UGearListener>();
	struct
	{
		int32 Amount = 4;
		// A call that did run would store 3 + 4 = 7 here, so a surviving -1 shows that nothing was
		// written.
		int32 OutTotal = -1;
	} Parms;

	// In turn: no function, no block for a function that needs one, an object that is not of the
	// function's class, and a delegate signature, which has no body to run.
	Item->ProcessEvent(nullptr, &Parms);
	Item->ProcessEvent(Item->FindFunction(TEXT("AddWeight")), nullptr);
	Listener->ProcessEvent(Item->FindFunction(TEXT("AddWeight")), &Parms);
	Item->ProcessEvent(FOnGearEquipped::GetDelegateSignature(), &Parms);
	EXPECT_EQ(Parms.OutTotal, -1);
	EXPECT_EQ(Item->Weight, 3);
	EXPECT_EQ(Item->FindFunction(TEXT("NoSuchFunction")), nullptr);
}

TEST_F(FProcessEventTest, DispatchFollowsClassesAddedAndChangedAfterTheFirstEvent)
{
	// Value is captured by copy because the returned override is stored in a class and runs long
	// after this call has ended.
	const auto Luck = [](float Value) { return [Value](UObject*, void* Parms) { static_cast<FRollLuckParms*>(Parms)->ReturnValue = Value; }; };
	UClass* Parent = MakeContentClass(UGearItem::StaticClass(), TEXT("EarlyParent"));
	Parent->SetScriptEventOverride(TEXT("RollLuck"), Luck(1.f));
	UGearItem* Child = NewObject<UGearItem>(GetTransientPackage(), MakeContentClass(Parent, TEXT("EarlyChild")));
	UGearItem* Native = NewObject<UGearItem>();
	// These first events run before any of the changes below, so whatever dispatch remembers is
	// already settled and has to be refreshed by each later step.
	ASSERT_EQ(Child->RollLuck(), 1.f);
	ASSERT_EQ(Native->RollLuck(), 0.f);

	UClass* Late = MakeContentClass(UGearItem::StaticClass(), TEXT("LateItem"));
	Late->SetScriptEventOverride(TEXT("RollLuck"), Luck(3.f));
	EXPECT_EQ(NewObject<UGearItem>(GetTransientPackage(), Late)->RollLuck(), 3.f) << "a class registered after the first event";
	EXPECT_EQ(Child->RollLuck(), 1.f);

	Parent->SetScriptEventOverride(TEXT("RollLuck"), Luck(4.f));
	EXPECT_EQ(Child->RollLuck(), 4.f) << "a content parent's new override reaches its children";
	// The child now has an override of its own, which wins over the parent's 4.
	Child->GetClass()->SetScriptEventOverride(TEXT("RollLuck"), Luck(5.f));
	EXPECT_EQ(Child->RollLuck(), 5.f);

	// Moves the child's class below another parent after it has dispatched events, then overrides
	// a second event. The existing item must follow both changes, and the native item neither.
	Child->GetClass()->SetSuperStruct(Late);
	Child->GetClass()->SetScriptEventOverride(TEXT("CanEquip"), [](UObject*, void* Parms) { static_cast<FCanEquipParms*>(Parms)->ReturnValue = false; });
	EXPECT_FALSE(Child->CanEquip(EGearSlot::Head));
	EXPECT_TRUE(Native->CanEquip(EGearSlot::Head)) << "native classes never take content answers";
	EXPECT_EQ(Native->RollLuck(), 0.f);
}

TEST_F(FProcessEventTest, AnOverrideMayReplaceItselfWhileItRuns)
{
	UClass* Class = MakeContentClass(UGearItem::StaticClass(), TEXT("SelfReplacingItem"));
	const FString Captured(TEXT("kept alive until the class goes"));
	Class->SetScriptEventOverride(TEXT("RollLuck"), [Class, Captured](UObject*, void* Parms)
		{
			// This replaces the very lambda that is running. Captured is read on the next line, so
			// the old lambda has to stay alive until then; destroying it here would leave that
			// read on freed memory.
			Class->SetScriptEventOverride(TEXT("RollLuck"), [](UObject*, void* InnerParms) { static_cast<FRollLuckParms*>(InnerParms)->ReturnValue = 2.f; });
			static_cast<FRollLuckParms*>(Parms)->ReturnValue = static_cast<float>(Captured.Len());
		});
	UGearItem* Item = NewObject<UGearItem>(GetTransientPackage(), Class);

	// The first call still answers from the old body with the text's length, 31; the replacement
	// takes effect from the second call.
	EXPECT_EQ(Item->RollLuck(), static_cast<float>(Captured.Len()));
	EXPECT_EQ(Item->RollLuck(), 2.f);
}

TEST_F(FProcessEventTest, NoAnswerOutlivesTheContentClassesOfAnObjectSystem)
{
	// Both rounds use the same class names with different values, so an answer kept from the first
	// round would show up as 1 where the second expects 2.
	for (const float Value : {1.f, 2.f})
	{
		SCOPED_TRACE(Value);
		UClass* Parent = MakeContentClass(UGearItem::StaticClass(), TEXT("ShortLivedParent"));
		Parent->SetScriptEventOverride(TEXT("RollLuck"), [Value](UObject*, void* Parms) { static_cast<FRollLuckParms*>(Parms)->ReturnValue = Value; });
		UGearItem* Item = NewObject<UGearItem>(GetTransientPackage(), MakeContentClass(Parent, TEXT("ShortLivedChild")));
		EXPECT_EQ(Item->RollLuck(), Value);
		EXPECT_TRUE(Item->CanEquip(EGearSlot::Head));
		EXPECT_EQ(NewObject<UGearItem>()->RollLuck(), 0.f);
		// Destroys the content classes inside the loop, so the next round builds new ones under
		// the same names in an emptied system.
		UE::CoreUObject::ShutdownObjectSystem();
	}
}
