/*
 * Checks when an object stops being reachable: after it is marked as garbage, after the object
 * system shuts down, and while iterating or listing by outer. Weak pointers are taken before each
 * such change and asked again afterwards, so the tests can tell a marked object from a destroyed
 * one without dereferencing freed memory. Expected counts and orders include the parts that a gear
 * item creates along with itself.
 */
#include "GearItem.h"
#include "ObjectTestFixture.h"
#include "UObject/UObjectIterator.h"
#include "UObject/WeakObjectPtr.h"

namespace
{
	using FObjectLifetimeTest = FObjectSystemTest;
}

TEST_F(FObjectLifetimeTest, GarbageIsInvalidAtOnceForEveryone)
{
	UGearPart* Part = NewObject<UGearPart>(GetTransientPackage(), TEXT("Doomed"));
	const FWeakObjectPtr Weak(Part);
	const TWeakObjectPtr<UGearPart> TypedWeak(Part);
	EXPECT_TRUE(IsValid(Part));
	EXPECT_EQ(TypedWeak.Get(), Part);

	Part->MarkAsGarbage();
	EXPECT_FALSE(IsValid(Part));
	EXPECT_TRUE(Part->IsGarbage());
	EXPECT_EQ(Weak.Get(), nullptr);
	// Marking does not free the object. A plain Get already returns null, while passing true still
	// reaches it; IsStale likewise counts garbage unless told not to.
	EXPECT_EQ(Weak.Get(/*bEvenIfGarbage*/ true), Part);
	EXPECT_TRUE(Weak.IsStale());
	EXPECT_FALSE(Weak.IsStale(/*bIncludingGarbage*/ false));
	EXPECT_FALSE(TypedWeak.IsValid());
	// Lookup by name skips the marked object, yet creating under the same name must not hand back
	// its memory.
	EXPECT_EQ(FindObject<UGearPart>(GetTransientPackage(), TEXT("Doomed")), nullptr);
	EXPECT_NE(NewObject<UGearPart>(GetTransientPackage(), TEXT("Doomed")), Part) << "the name stays taken";

	// Clearing the mark revives weak pointers taken earlier. They equal and hash like fresh ones,
	// so they keep working as keys.
	Part->ClearGarbage();
	EXPECT_EQ(Weak.Get(), Part);
	EXPECT_EQ(FWeakObjectPtr(Part), Weak);
	EXPECT_EQ(GetTypeHash(FWeakObjectPtr(Part)), GetTypeHash(Weak));
	EXPECT_NE(FWeakObjectPtr(GetTransientPackage()), Weak);

	EXPECT_FALSE(IsValid(nullptr));
	EXPECT_EQ(FWeakObjectPtr().Get(), nullptr);
	// Stale means that the pointer once referred to something, so one that was never set is null
	// but not stale.
	EXPECT_FALSE(FWeakObjectPtr().IsStale());
}

TEST_F(FObjectLifetimeTest, DefaultObjectsAndCompiledInTypesCannotBeMarkedAsGarbage)
{
	UGearItem* Default = GetMutableDefault<UGearItem>();
	Default->MarkAsGarbage();
	UGearItem::StaticClass()->MarkAsGarbage();
	EXPECT_TRUE(IsValid(Default));
	EXPECT_TRUE(IsValid(UGearItem::StaticClass()));
}

TEST_F(FObjectLifetimeTest, ShutdownDestroysRunTimeObjectsAndKeepsCompiledInTypes)
{
	UClass* ItemClass = UGearItem::StaticClass();
	UGearItem* Item = NewObject<UGearItem>();
	const FWeakObjectPtr WeakItem(Item);
	const FWeakObjectPtr WeakDefault(GetDefault<UGearItem>());
	int32 LiveParts = 0;
	// RF_NoFlags excludes nothing, so default objects are counted too: 2 + 2 + 1 = 5.
	for (TObjectIterator<UGearPart> It(RF_NoFlags); It; ++It)
	{
		++LiveParts;
	}
	EXPECT_EQ(LiveParts, 5) << "the item's two parts, the default item's two and the default part";
	// The counters are static and may already have been raised by other tests, so only their
	// growth is compared.
	const int32 BeginDestroyBefore = UGearPart::BeginDestroyCalls;
	const int32 DestructorsBefore = UGearPart::DestructorCalls;

	// TearDown shuts the system down again, so a second shutdown must work on whatever is created
	// below.
	UE::CoreUObject::ShutdownObjectSystem();
	EXPECT_EQ(UGearPart::BeginDestroyCalls - BeginDestroyBefore, LiveParts);
	EXPECT_EQ(UGearPart::DestructorCalls - DestructorsBefore, LiveParts);
	EXPECT_TRUE(WeakItem.IsStale());
	EXPECT_TRUE(WeakDefault.IsStale());

	// New objects may take the freed slots; old weak pointers must not see them.
	for (int32 Index = 0; Index < 16; ++Index)
	{
		NewObject<UGearPart>();
	}
	// Garbage is allowed here, so null means the pointer no longer matches whatever occupies its
	// slot.
	EXPECT_EQ(WeakItem.Get(/*bEvenIfGarbage*/ true), nullptr);

	EXPECT_EQ(UGearItem::StaticClass(), ItemClass);
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/CoreUObjectTestModule.GearItem")), ItemClass);
	UGearItem* Fresh = NewObject<UGearItem>();
	EXPECT_NE(Fresh->Frame, nullptr);
	EXPECT_NE(GetDefault<UGearItem>(), nullptr);
}

TEST_F(FObjectLifetimeTest, ObjectIteratorSkipsGarbageAndTemplates)
{
	UGearPart* Kept = NewObject<UGearPart>();
	UReinforcedGearPart* Derived = NewObject<UReinforcedGearPart>();
	NewObject<UGearPart>()->MarkAsGarbage();
	GetDefault<UGearPart>();

	TArray<UGearPart*> Found;
	for (UGearPart* Part : TObjectRange<UGearPart>())
	{
		Found.Add(Part);
	}
	EXPECT_EQ(Found, (TArray<UGearPart*>{Kept, Derived}));

	int32 ExactCount = 0;
	// Excluding templates and derived classes leaves Kept alone: Derived fails the exact class
	// match and the marked part is skipped.
	for (TObjectIterator<UGearPart> It(RF_ClassDefaultObject, /*bIncludeDerivedClasses*/ false); It; ++It)
	{
		EXPECT_EQ(It->GetClass(), UGearPart::StaticClass());
		++ExactCount;
	}
	EXPECT_EQ(ExactCount, 1);
}

TEST_F(FObjectLifetimeTest, ObjectsWithOuterAreListedInCreationOrder)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Shelf"));
	UGearItem* First = NewObject<UGearItem>(Package, TEXT("First"));
	UGearPart* Second = NewObject<UGearPart>(Package, TEXT("Second"));
	NewObject<UGearPart>(Package, TEXT("Gone"))->MarkAsGarbage();

	TArray<UObject*> Direct;
	GetObjectsWithOuter(Package, Direct, /*bIncludeNestedObjects*/ false);
	EXPECT_EQ(Direct, (TArray<UObject*>{First, Second}));

	TArray<UObject*> Nested;
	GetObjectsWithOuter(Package, Nested);
	// First's parts exist before Second does, yet they come after it: direct children are listed
	// ahead of nested objects.
	EXPECT_EQ(Nested, (TArray<UObject*>{First, Second, First->Frame, First->Strap}));

	TArray<UObject*> Visited;
	ForEachObjectWithOuter(First, [&Visited](UObject* Object) { Visited.Add(Object); });
	EXPECT_EQ(Visited, (TArray<UObject*>{First->Frame, First->Strap}));
}
