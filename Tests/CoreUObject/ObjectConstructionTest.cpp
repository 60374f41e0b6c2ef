/*
 * Creates objects through NewObject and DuplicateObject and checks their names, owners, flags and
 * sub-objects. A new object starts from an archetype, normally its class's default object, so
 * several tests edit that default first and then look for the values in fresh instances. Owned
 * sub-objects are copied for each instance and links between them are redirected into the copy,
 * while other references stay shared. Duplication goes further and copies whatever sits inside the
 * source.
 */
#include "GearItem.h"
#include "ObjectTestFixture.h"

namespace
{
	using FObjectConstructionTest = FObjectSystemTest;
}

// Each refusal is a null result, so callers can test the pointer.
TEST_F(FObjectConstructionTest, NewObjectRefusesClassesItCannotMake)
{
	struct FCase
	{
		const char* What;
		UClass* Class;
	};	UClass* AbstractContent = MakeContentClass(UGearPart::StaticClass(), TEXT("AbstractPart"));
	// Set by hand after the class is made, so the check has to read the live flag and can't depend
	// on the class being native.
	AbstractContent->ClassFlags |= CLASS_Abstract;
	const FCase Cases[] = {
		{"null class", nullptr},
		{"abstract class", UGearBlueprintBase::StaticClass()},
		{"interface class", UWearable::StaticClass()},
		{"abstract content class", AbstractContent},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(NewObject<UObject>(GetTransientPackage(), Case.Class), nullptr) << Case.What;
	}
	// The class itself can be instantiated but isn't a UGearPart, so returning it under that type
	// would be wrong.
	EXPECT_EQ(NewObject<UGearPart>(GetTransientPackage(), UGearListener::StaticClass()), nullptr) << "not derived from the requested type";
	UGearPart* Derived = NewObject<UGearPart>(GetTransientPackage(), UReinforcedGearPart::StaticClass());
	ASSERT_NE(Derived, nullptr);
	EXPECT_EQ(Derived->GetClass(), UReinforcedGearPart::StaticClass());
	EXPECT_EQ(NewObject<UGearPart>(nullptr)->GetOuter(), GetTransientPackage()) << "no outer means the transient package";
}

// Unnamed objects get the class name and a number counted separately for each outer, so Second
// starts again at 0.
TEST_F(FObjectConstructionTest, NamesAreUniquePerOuter)
{
	UPackage* First = CreatePackage(TEXT("/Game/First"));
	UPackage* Second = CreatePackage(TEXT("/Game/Second"));
	const TCHAR* Expected[] = {TEXT("GearPart_0"), TEXT("GearPart_1"), TEXT("GearPart_2")};
	for (const TCHAR* Name : Expected)
	{
		EXPECT_EQ(NewObject<UGearPart>(First)->GetName(), Name);
	}
	EXPECT_EQ(NewObject<UGearPart>(Second)->GetName(), TEXT("GearPart_0"));

	UGearPart* Named = NewObject<UGearPart>(First, TEXT("Bolt"));
	// A taken name gets a numbered suffix instead of replacing the older object, which FindObject
	// still returns under the plain name.
	UGearPart* Clash = NewObject<UGearPart>(First, TEXT("Bolt"));
	EXPECT_EQ(Named->GetName(), TEXT("Bolt"));
	EXPECT_EQ(Clash->GetName(), TEXT("Bolt_0"));
	EXPECT_EQ(NewObject<UGearPart>(First, TEXT("Bolt"))->GetName(), TEXT("Bolt_1"));
	EXPECT_EQ(FindObject<UGearPart>(First, TEXT("Bolt")), Named);

	// A name handed out by hand is skipped by the counter.
	NewObject<UGearPart>(Second, TEXT("GearPart_1"));
	// Second already holds GearPart_0 from the counter and GearPart_1 from the line above, so the
	// next free name is GearPart_2.
	EXPECT_EQ(NewObject<UGearPart>(Second)->GetName(), TEXT("GearPart_2"));
}

TEST_F(FObjectConstructionTest, ClassDefaultObjectIsTheTemplateOfItsClass)
{
	UGearItem* Default = GetMutableDefault<UGearItem>();
	ASSERT_NE(Default, nullptr);
	EXPECT_EQ(Default, UGearItem::StaticClass()->GetDefaultObject());
	EXPECT_TRUE(Default->HasAllFlags(RF_ClassDefaultObject | RF_Public));
	EXPECT_EQ(Default->GetFName(), UGearItem::StaticClass()->GetDefaultObjectName());
	EXPECT_EQ(Default->GetPathName(), TEXT("/Script/CoreUObjectTestModule.Default__GearItem"));
	EXPECT_TRUE(Default->IsTemplate());
	// A default object's archetype is the default object of its parent class, here UObject.
	EXPECT_EQ(Default->GetArchetype(), GetDefault<UObject>());

	// Its sub-objects are templates too.
	ASSERT_NE(Default->Frame, nullptr);
	EXPECT_TRUE(Default->Frame->HasAllFlags(RF_DefaultSubObject | RF_ArchetypeObject));
	EXPECT_TRUE(Default->Frame->IsTemplate());

	UGearItem* Item = NewObject<UGearItem>();
	EXPECT_FALSE(Item->IsTemplate());
	// The sub-object flag stays on in ordinary instances, so the flag alone doesn't make something
	// a template; what counts is whether the owner is one.
	EXPECT_TRUE(Item->Frame->HasAnyFlags(RF_DefaultSubObject));
	EXPECT_FALSE(Item->Frame->IsTemplate());
	EXPECT_EQ(Item->GetArchetype(), Default);
	// Archetypes pair up at the sub-object level too: an instance's Frame looks to the default
	// object's Frame.
	EXPECT_EQ(Item->Frame->GetArchetype(), Default->Frame);
	EXPECT_EQ(Item->PostInitPropertiesCalls, 1);

	// An abstract class still has a default object.
	EXPECT_NE(UGearBlueprintBase::StaticClass()->GetDefaultObject(), nullptr);
}

TEST_F(FObjectConstructionTest, SubclassesReplaceAndSuppressTheirParentsSubobjects)
{
	UGearItem* Plain = NewObject<UGearItem>();
	ASSERT_NE(Plain->Frame, nullptr);
	EXPECT_EQ(Plain->Frame->GetClass(), UGearPart::StaticClass());
	ASSERT_NE(Plain->Strap, nullptr);
	EXPECT_EQ(Plain->Frame->GetOuter(), Plain);
	EXPECT_EQ(Plain->Frame->GetName(), TEXT("Frame"));

	// This subclass swaps the class used for Frame and leaves Strap out, while the parent's
	// constructor stays the same for plain items.
	UStraplessGearItem* Strapless = NewObject<UStraplessGearItem>();
	ASSERT_NE(Strapless->Frame, nullptr);
	EXPECT_EQ(Strapless->Frame->GetClass(), UReinforcedGearPart::StaticClass());
	EXPECT_EQ(Strapless->Strap, nullptr);
	// Frame normally links to Strap; with Strap suppressed the link must be null and not point at
	// a part from elsewhere.
	EXPECT_EQ(Strapless->Frame->Linked, nullptr);

	// Outside a constructor there is nothing to create sub-objects for.
	EXPECT_EQ(Plain->CreateDefaultSubobject<UGearPart>(TEXT("Late")), nullptr);
}

TEST_F(FObjectConstructionTest, EveryInstanceOwnsItsOwnCopiesOfTheArchetypesSubobjects)
{
	UGearItem* Default = GetMutableDefault<UGearItem>();
	// Edits the default object before anything is spawned, because instances take their values
	// from it when they are created.
	Default->Weight = 7;
	Default->Frame->Durability = 42;
	// An Instanced template and a plain reference to another object the default object owns.
	Default->Charm = NewObject<UGearPart>(Default, TEXT("Charm"), RF_ArchetypeObject);
	Default->Charm->Durability = 5;
	// A link between two owned parts, which must lead to the instance's own Frame after copying.
	Default->Charm->Linked = Default->Frame;
	Default->Spare = NewObject<UGearPart>(Default, TEXT("Spare"), RF_ArchetypeObject);

	UGearItem* A = NewObject<UGearItem>();
	UGearItem* B = NewObject<UGearItem>();
	EXPECT_EQ(A->Weight, 7);
	for (UGearItem* Item : {A, B})
	{
		EXPECT_EQ(Item->Frame->GetOuter(), Item);
		EXPECT_EQ(Item->Frame->Durability, 42) << "sub-objects start from the archetype's sub-object";
		// If the link were copied as it stands, changing one item through it would alter the
		// default object's Strap.
		EXPECT_EQ(Item->Frame->Linked, Item->Strap) << "references between sub-objects point inside the instance";
		ASSERT_NE(Item->Charm, nullptr);
		EXPECT_NE(Item->Charm, Default->Charm);
		EXPECT_EQ(Item->Charm->GetOuter(), Item);
		EXPECT_EQ(Item->Charm->GetName(), TEXT("Charm"));
		EXPECT_EQ(Item->Charm->Durability, 5);
		EXPECT_EQ(Item->Charm->Linked, Item->Frame);
		EXPECT_FALSE(Item->Charm->IsTemplate());
		// Spare is owned by the default object just like Charm, so ownership doesn't decide this;
		// only Instanced properties are copied per instance.
		EXPECT_EQ(Item->Spare, Default->Spare) << "a reference that is not Instanced stays shared";
	}
	EXPECT_NE(A->Frame, B->Frame);
	EXPECT_NE(A->Charm, B->Charm);

	// An explicit template plays the archetype's part.
	A->Frame->Durability = 99;
	// Passing A as the template makes its values the starting point, so Frame durability is 99 and
	// not the 42 of the default object.
	UGearItem* FromA = NewObject<UGearItem>(GetTransientPackage(), UGearItem::StaticClass(), NAME_None, RF_NoFlags, A);
	EXPECT_EQ(FromA->Frame->Durability, 99);
	EXPECT_EQ(FromA->Frame->Linked, FromA->Strap);
	EXPECT_NE(FromA->Charm, A->Charm);
}

TEST_F(FObjectConstructionTest, ContentClassDefaultsStartFromTheParentsDefaults)
{
	// Set before the content class exists, so that its default object starts from 11.
	GetMutableDefault<UGearItem>()->Weight = 11;
	UClass* Content = MakeContentClass(UGearItem::StaticClass(), TEXT("HeavyItem"));
	UGearItem* ContentDefault = static_cast<UGearItem*>(Content->GetDefaultObject());
	ASSERT_NE(ContentDefault, nullptr);
	EXPECT_EQ(ContentDefault->GetClass(), Content);
	EXPECT_EQ(ContentDefault->Weight, 11);
	// From here the content default differs from its parent, and the instance below must follow
	// the nearer one: 20 and not 11.
	ContentDefault->Weight = 20;
	ContentDefault->Frame->Durability = 3;

	UGearItem* Item = NewObject<UGearItem>(GetTransientPackage(), Content);
	ASSERT_NE(Item, nullptr);
	EXPECT_EQ(Item->GetClass(), Content);
	EXPECT_TRUE(Item->IsA<UGearItem>());
	EXPECT_EQ(Item->Weight, 20);
	EXPECT_EQ(Item->Frame->Durability, 3);
	EXPECT_EQ(Item->Frame->GetOuter(), Item);
	// The content class's own name, which ends in _C, supplies the base for numbering.
	EXPECT_EQ(Item->GetName(), TEXT("HeavyItem_C_0"));
}

// Copies the source together with everything whose chain of outers leads back to it, then
// redirects links among those objects to the copies.
TEST_F(FObjectConstructionTest, DuplicateObjectCopiesEverythingInsideTheSource)
{
	UGearItem* Source = NewObject<UGearItem>(GetTransientPackage(), TEXT("Source"));
	Source->Weight = 9;
	Source->Frame->Durability = 31;
	Source->Charm = NewObject<UGearPart>(Source, TEXT("Charm"));
	Source->Charm->Linked = Source->Strap;
	// Not Instanced, and not a default sub-object: still inside the source, so still copied.
	Source->Spare = NewObject<UGearPart>(Source, TEXT("Spare"));
	// No property points to this part and it sits two levels down, so only a walk over owned
	// objects can find it.
	UGearPart* Unreferenced = NewObject<UGearPart>(Source->Spare, TEXT("Loose"));
	// Lives outside the source, so the copy must keep pointing at this same object.
	UGearPart* Outside = NewObject<UGearPart>(GetTransientPackage(), TEXT("Outside"));
	Source->Strap->Linked = Outside;

	UGearItem* Copy = DuplicateObject(Source, GetTransientPackage(), TEXT("Copy"));
	ASSERT_NE(Copy, nullptr);
	EXPECT_EQ(Copy->GetName(), TEXT("Copy"));
	EXPECT_EQ(Copy->Weight, 9);
	EXPECT_EQ(Copy->PostDuplicateCalls, 1);
	// Get unwraps the pointer fields, so the list has one plain pointer type to loop over.
	for (UGearPart* Part : {Copy->Frame.Get(), Copy->Strap.Get(), Copy->Charm.Get(), Copy->Spare.Get()})
	{
		ASSERT_NE(Part, nullptr);
		EXPECT_EQ(Part->GetOuter(), Copy);
		// The notification reaches each copied part once, not just the top object.
		EXPECT_EQ(Part->PostDuplicateCalls, 1);
	}
	EXPECT_NE(Copy->Frame, Source->Frame);
	EXPECT_EQ(Copy->Frame->Durability, 31);
	EXPECT_EQ(Copy->Frame->Linked, Copy->Strap);
	EXPECT_EQ(Copy->Charm->Linked, Copy->Strap);
	EXPECT_NE(Copy->Spare, Source->Spare);
	EXPECT_EQ(Copy->Strap->Linked, Outside) << "references out of the source are kept";

	// Looks by name under the copied Spare, which also proves that the nesting was kept.
	UGearPart* LooseCopy = FindObject<UGearPart>(Copy->Spare, TEXT("Loose"));
	ASSERT_NE(LooseCopy, nullptr);
	EXPECT_NE(LooseCopy, Unreferenced);

	// A null source gives null. The type is spelled out because it can't be deduced from nullptr.
	EXPECT_EQ(DuplicateObject<UGearItem>(nullptr, GetTransientPackage()), nullptr);
}
