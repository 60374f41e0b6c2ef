/*
 * Checks casts, class tests, class-restricted pointers and interface lookups on small gear
 * classes. Class questions are answered from the chain of super classes, interface questions from
 * the list of interfaces a class carries. An interface may be implemented natively, which gives
 * the object an address to cast to, or by content alone, which gives none and leaves Execute_ as
 * the way to call it. The fixture is shared with other object tests through an alias, and tables
 * hold the expected answers for each kind of object.
 */
#include "GearItem.h"
#include "ObjectTestFixture.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "UObject/ScriptInterface.h"

namespace
{
	using FCastAndInterfaceTest = FObjectSystemTest;

	// Reflected properties read TObjectPtr members as plain pointers.
	static_assert(sizeof(TObjectPtr<UGearPart>) == sizeof(UGearPart*) && alignof(TObjectPtr<UGearPart>) == alignof(UGearPart*));
}

TEST_F(FCastAndInterfaceTest, CastFollowsTheClassChain)
{
	UObject* Part = NewObject<UReinforcedGearPart>();
	UObject* Listener = NewObject<UGearListener>();
	const TObjectPtr<UObject> Held = Part;

	EXPECT_EQ(Cast<UGearPart>(Part), Part);
	EXPECT_EQ(Cast<UReinforcedGearPart>(Held), Part);
	EXPECT_EQ(Cast<UGearPart>(Listener), nullptr);
	EXPECT_EQ(Cast<UGearPart>(static_cast<UObject*>(nullptr)), nullptr);
	// ExactCast accepts nothing but the object's own class, so a reinforced part fails here
	// although Cast finds it to be a UGearPart.
	EXPECT_EQ(ExactCast<UGearPart>(Part), nullptr);
	EXPECT_EQ(ExactCast<UReinforcedGearPart>(Part), Part);
	EXPECT_EQ(CastChecked<UGearPart>(Part), Part);
	EXPECT_TRUE(Part->IsA<UGearPart>());
	EXPECT_TRUE(Part->IsA(UObject::StaticClass()));
	EXPECT_FALSE(Part->IsA(UGearListener::StaticClass()));
	EXPECT_FALSE(Part->IsA(nullptr));

	// Depth-indexed IsChildOf agrees with walking the chain, for every pair of these classes.
	UClass* Classes[] = {UObject::StaticClass(), UGearPart::StaticClass(), UReinforcedGearPart::StaticClass(),
		UGearItem::StaticClass(), UStraplessGearItem::StaticClass(), UClass::StaticClass(), UStruct::StaticClass()};
	// Seven classes give 49 pairs. The walk starts at the child itself, so a class counts as a
	// child of itself.
	for (UClass* Child : Classes)
	{
		for (UClass* Base : Classes)
		{
			bool bWalked = false;
			for (UClass* Class = Child; Class; Class = Class->GetSuperClass())
			{
				bWalked |= Class == Base;
			}
			EXPECT_EQ(Child->IsChildOf(Base), bWalked) << Utf8(Child->GetName()) << " / " << Utf8(Base->GetName());
		}
	}
}

TEST_F(FCastAndInterfaceTest, SubclassOfHoldsOnlyDerivedClasses)
{
	const TSubclassOf<UGearPart> Derived = UReinforcedGearPart::StaticClass();
	const TSubclassOf<UGearPart> Unrelated = UGearListener::StaticClass();
	// UObject is the parent of UGearPart rather than a child, so it is refused just like the
	// unrelated class and reads as null.
	const TSubclassOf<UGearPart> Base = UObject::StaticClass();
	EXPECT_EQ(Derived.Get(), UReinforcedGearPart::StaticClass());
	EXPECT_EQ(Unrelated.Get(), nullptr);
	EXPECT_EQ(Base.Get(), nullptr);
	EXPECT_FALSE(Unrelated);
	EXPECT_EQ(Derived.GetDefaultObject(), UReinforcedGearPart::StaticClass()->GetDefaultObject());
	EXPECT_EQ(Unrelated.GetDefaultObject(), nullptr);
	EXPECT_TRUE(Derived == UReinforcedGearPart::StaticClass());
	// Widening works because whatever derives from UGearPart also derives from UObject.
	const TSubclassOf<UObject> Widened = Derived;
	EXPECT_EQ(Widened.Get(), UReinforcedGearPart::StaticClass());
}

TEST_F(FCastAndInterfaceTest, NativeAndContentOnlyImplementersDifferOnlyInTheInterfaceAddress)
{
	UClass* ContentImplementer = MakeContentClass(UGearListener::StaticClass(), TEXT("WearableListener"));
	// The null second value leaves this entry without a native address, so the class implements
	// the interface but a cast to IWearable gives null.
	ContentImplementer->Interfaces.Add(FImplementedInterface{UWearable::StaticClass(), nullptr});
	// GetWeight takes no arguments, so its int32 result sits at the very start of the parameter
	// block.
	ContentImplementer->SetScriptEventOverride(TEXT("GetWeight"), [](UObject*, void* Parms) { *static_cast<int32*>(Parms) = 77; });

	UGearItem* Native = NewObject<UGearItem>();
	UObject* Content = NewObject<UObject>(GetTransientPackage(), ContentImplementer);
	UObject* Neither = NewObject<UGearListener>();

	struct FCase
	{
		const char* What;
		UObject* Object;
		bool bImplements;
		bool bHasAddress;
		int32 Weight;
	};
	// The rows separate implementing from having an address: only the native object has both.
	// Execute_GetWeight on an object that does not implement the interface returns 0.
	const FCase Cases[] = {
		{"native implementer", Native, true, true, 3},
		{"content-only implementer", Content, true, false, 77},
		{"not an implementer", Neither, false, false, 0},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Object->GetClass()->ImplementsInterface(UWearable::StaticClass()), Case.bImplements) << Case.What;
		EXPECT_EQ(Case.Object->Implements<UWearable>(), Case.bImplements) << Case.What;
		EXPECT_EQ(Case.Object->GetInterfaceAddress(UWearable::StaticClass()) != nullptr, Case.bHasAddress) << Case.What;
		EXPECT_EQ(Cast<IWearable>(Case.Object) != nullptr, Case.bHasAddress) << Case.What;
		EXPECT_EQ(IWearable::Execute_GetWeight(Case.Object), Case.Weight) << Case.What;

		const TScriptInterface<IWearable> Interface(Case.Object);
		// The wrapper keeps an object only if it implements the interface. For the content-only
		// one it holds the object with a null interface pointer, so code must test GetObject to
		// learn whether it is set.
		EXPECT_EQ(Interface.GetObject(), Case.bImplements ? Case.Object : nullptr) << Case.What;
		EXPECT_EQ(Interface.GetInterface() != nullptr, Case.bHasAddress) << Case.What;
	}

	IWearable* Wearable = Cast<IWearable>(Native);
	ASSERT_NE(Wearable, nullptr);
	EXPECT_EQ(Wearable->GetWeight(), 3) << "the I-class wrapper goes through Execute_";
	// The cast also works backwards, from the interface pointer to the object that contains it.
	EXPECT_EQ(Cast<UGearItem>(Wearable), Native);
	// The lookup on the object yields the interface's own function, since the native class adds
	// none of that name.
	EXPECT_EQ(Native->FindFunction(TEXT("GetWeight")), UWearable::StaticClass()->FindFunctionByName(TEXT("GetWeight")));
	// Neither the root interface class nor an ordinary class counts as an implemented interface.
	EXPECT_FALSE(Native->GetClass()->ImplementsInterface(UInterface::StaticClass()));
	EXPECT_FALSE(Native->GetClass()->ImplementsInterface(UGearPart::StaticClass()));
}
