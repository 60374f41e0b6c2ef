/*
 * Binds handlers to dynamic delegates, fires them and checks which ones ran by the values each
 * listener collects in Received. A binding is an object plus a function name, so it can be
 * compared, removed, left pointing at a dead object or bound to a name that doesn't exist. The
 * multicast tests follow the binding list through duplicates, changes made during a broadcast and
 * dead targets. The others cover single-target delegates with return values and a delegate
 * signature declared inside a class.
 */
#include "GearDial.h"
#include "GearItem.h"
#include "ObjectTestFixture.h"
#include "UObject/UnrealType.h"

namespace
{
	using FDynamicDelegateTest = FObjectSystemTest;
}

// Received doubles as a call counter: each value is the broadcast's number, and its repeats show
// how many bindings existed then.
TEST_F(FDynamicDelegateTest, MulticastBindsByFunctionNameOnce)
{
	UGearItem* Item = NewObject<UGearItem>();
	UGearListener* Listener = NewObject<UGearListener>();

	Item->OnGearEquipped.AddDynamic(Listener, &UGearListener::HandleEquipped);
	// The same object and function are already bound, so this adds nothing and broadcast 4 arrives
	// once.
	Item->OnGearEquipped.AddUniqueDynamic(Listener, &UGearListener::HandleEquipped);
	EXPECT_TRUE(Item->OnGearEquipped.IsAlreadyBound(Listener, &UGearListener::HandleEquipped));
	EXPECT_TRUE(Item->OnGearEquipped.Contains(Listener, TEXT("HandleEquipped")));
	Item->OnGearEquipped.Broadcast(Item, 4);
	EXPECT_EQ(Listener->Received, (TArray<int32>{4}));

	// Now there are two equal bindings, so 5 arrives twice. Removing one of them below leaves the
	// other, and 6 arrives once.
	Item->OnGearEquipped.AddDynamic(Listener, &UGearListener::HandleEquipped);
	Item->OnGearEquipped.Broadcast(Item, 5);
	EXPECT_EQ(Listener->Received, (TArray<int32>{4, 5, 5})) << "AddDynamic does not check for duplicates";

	Item->OnGearEquipped.RemoveDynamic(Listener, &UGearListener::HandleEquipped);
	Item->OnGearEquipped.Broadcast(Item, 6);
	EXPECT_EQ(Listener->Received, (TArray<int32>{4, 5, 5, 6})) << "RemoveDynamic removes one binding";
	// Removes by object, whatever the function, and so empties the list.
	Item->OnGearEquipped.RemoveAll(Listener);
	EXPECT_FALSE(Item->OnGearEquipped.IsBound());
}

// Handlers may change the list while it is being broadcast. A removal takes effect at once for
// handlers still waiting, while an addition waits for the next broadcast.
TEST_F(FDynamicDelegateTest, BroadcastRunsTheBindingsItStartedWith)
{
	UGearItem* Item = NewObject<UGearItem>();
	UGearListener* First = NewObject<UGearListener>();
	UGearListener* Second = NewObject<UGearListener>();
	UGearListener* Late = NewObject<UGearListener>();
	Item->OnGearEquipped.AddDynamic(First, &UGearListener::HandleEquipped);
	Item->OnGearEquipped.AddDynamic(Second, &UGearListener::HandleEquipped);
	// Runs inside First's handler. It depends on First being bound before Second, so that Second
	// is removed before its turn comes.
	First->OnReceive = [Item, Second, Late] {
		Item->OnGearEquipped.RemoveDynamic(Second, &UGearListener::HandleEquipped);
		Item->OnGearEquipped.AddDynamic(Late, &UGearListener::HandleEquipped);
	};

	Item->OnGearEquipped.Broadcast(Item, 1);
	EXPECT_EQ(First->Received.Num(), 1);
	EXPECT_TRUE(Second->Received.IsEmpty()) << "removed before its turn";
	EXPECT_TRUE(Late->Received.IsEmpty()) << "added during the broadcast";

	// Stops the hook from editing the list again, so the second broadcast sees a steady list of
	// First and Late.
	First->OnReceive = nullptr;
	Item->OnGearEquipped.Broadcast(Item, 2);
	EXPECT_EQ(Late->Received, (TArray<int32>{2}));
}

// A dead target is skipped without an error, and the broadcast that meets it also removes its
// binding.
TEST_F(FDynamicDelegateTest, DeadTargetsAreSkippedAndDropped)
{
	UGearItem* Item = NewObject<UGearItem>();
	UGearListener* Dead = NewObject<UGearListener>();
	UGearListener* Alive = NewObject<UGearListener>();
	Item->OnGearEquipped.AddDynamic(Dead, &UGearListener::HandleEquipped);
	Item->OnGearEquipped.AddDynamic(Alive, &UGearListener::HandleEquipped);
	// Marks the listener as dead without freeing it, so its Received list can still be read below.
	Dead->MarkAsGarbage();

	Item->OnGearEquipped.Broadcast(Item, 3);
	EXPECT_TRUE(Dead->Received.IsEmpty());
	EXPECT_EQ(Alive->Received, (TArray<int32>{3}));
	EXPECT_EQ(Item->OnGearEquipped.GetAllObjects(), (TArray<UObject*>{Alive}));
	EXPECT_FALSE(Item->OnGearEquipped.Contains(Dead, TEXT("HandleEquipped"))) << "compacted after the broadcast";

	// Bound by name to a function the object lacks: nothing runs.
	FScriptDelegate Missing;
	// Adding this binding is allowed and the missing function is simply passed over. Alive still
	// gets 4 only once, through its earlier valid binding.
	Missing.BindUFunction(Alive, TEXT("NoSuchHandler"));
	Item->OnGearEquipped.Add(Missing);
	Item->OnGearEquipped.Broadcast(Item, 4);
	EXPECT_EQ(Alive->Received, (TArray<int32>{3, 4}));
}

// Checks a delegate with one target in its three states: unbound, bound, and bound to an object
// that has died.
TEST_F(FDynamicDelegateTest, SingleCastExecutesWhileItsTargetLives)
{
	UGearListener* Listener = NewObject<UGearListener>();
	FOnGearNotified Notify;
	EXPECT_FALSE(Notify.ExecuteIfBound(1));
	Notify.BindDynamic(Listener, &UGearListener::HandleNotified);
	EXPECT_EQ(Notify.GetFunctionName(), TEXT("HandleNotified"));
	EXPECT_TRUE(Notify.ExecuteIfBound(2));
	Notify.Execute(3);
	EXPECT_EQ(Listener->Received, (TArray<int32>{2, 3}));

	FGearScorer Scorer;
	EXPECT_EQ(Scorer.Execute(5), 0) << "unbound: the return value keeps its default";
	Scorer.BindDynamic(Listener, &UGearListener::Score);
	// Score turns 5 into 50, which can't be mistaken for the default 0 of an unbound call.
	EXPECT_EQ(Scorer.Execute(5), 50);

	// Kills the target of both delegates at once. From here they behave as if unbound: no call is
	// made, and Scorer returns its default 0 again.
	Listener->MarkAsGarbage();
	EXPECT_FALSE(Notify.IsBound());
	EXPECT_FALSE(Notify.ExecuteIfBound(4));
	EXPECT_EQ(Scorer.Execute(5), 0);
	EXPECT_EQ(Listener->Received.Num(), 2);

	// IsBound was already false because the target died; Unbind also clears the stored target.
	Notify.Unbind();
	EXPECT_EQ(Notify.GetUObject(), nullptr);
}

// Checks that a signature declared inside a class is owned by that class and can be reached by
// path, by name and through the property that uses it, always as the same function object.
TEST_F(FDynamicDelegateTest, ClassScopedSignatureLivesInItsClassAndBroadcasts)
{
	UFunction* Signature = UGearDial::FOnDialCommitted::GetDelegateSignature();
	ASSERT_NE(Signature, nullptr);
	EXPECT_EQ(Signature->GetOuter(), UGearDial::StaticClass());
	EXPECT_EQ(Signature->GetPathName(), TEXT("/Script/CoreUObjectTestModule.GearDial:OnDialCommitted__DelegateSignature"));
	// With no outer given, the full path alone must lead to the signature.
	EXPECT_EQ(StaticFindObject(UFunction::StaticClass(), nullptr, TEXT("/Script/CoreUObjectTestModule.GearDial:OnDialCommitted__DelegateSignature")), Signature);
	EXPECT_EQ(UGearDial::StaticClass()->FindFunctionByName(TEXT("OnDialCommitted__DelegateSignature")), Signature);
	EXPECT_TRUE(Signature->HasAllFunctionFlags(FUNC_Delegate | FUNC_MulticastDelegate | FUNC_Public));
	const FEnumProperty* Method = FindFProperty<FEnumProperty>(Signature, TEXT("CommitMethod"));
	ASSERT_NE(Method, nullptr);
	// The parameter's enum is nested as EGearCommit::Type, and its property must resolve to that
	// same enum object.
	EXPECT_EQ(Method->GetEnum(), StaticEnum<EGearCommit::Type>());
	const FMulticastDelegateProperty* Property = FindFProperty<FMulticastDelegateProperty>(UGearDial::StaticClass(), TEXT("OnCommitted"));
	ASSERT_NE(Property, nullptr);
	EXPECT_EQ(Property->SignatureFunction.Get(), Signature);
	EXPECT_EQ(Property->GetCPPType(), TEXT("FOnDialCommitted"));

	UGearDial* Leader = NewObject<UGearDial>();
	UGearDial* Follower = NewObject<UGearDial>();
	Leader->OnCommitted.AddDynamic(Follower, &UGearDial::MirrorCommit);
	// The follower learns of the commit only through the broadcast. The leader is given 140, and
	// the follower must end up at MaxCharge with the same commit method.
	Leader->Commit(140, EGearCommit::OnEnter);
	EXPECT_EQ(Follower->Charge, UGearDial::MaxCharge);
	EXPECT_EQ(Follower->LastCommit, EGearCommit::OnEnter);
}
