/*
 * Checks what properties do with live values: copy, compare, hash, construct, visit object
 * references, convert numbers and refuse objects of the wrong class. Each test builds its own
 * holder objects, changes them through a property and then reads the C++ members directly, or the
 * other way round, so that both views must agree. The fixture derives from the object system
 * fixture because the tests create objects. Property values are addressed either through their
 * container or by a direct pointer to the member, and the two kinds of call must not be mixed up.
 */
#include "PropertyTestTypes.h"

#include "ObjectTestFixture.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
	class PropertyValueTest : public FObjectSystemTest
	{
	protected:
		// The default type accepts properties of whatever kind. A narrower type gives access to
		// its own functions, and a property of another kind then comes back as null.
		template<class T = FProperty>
		static const T* Property(const TCHAR* Name)
		{
			return FindFProperty<T>(UPropTestHolder::StaticClass(), FName(Name));
		}
	};
}

TEST_F(PropertyValueTest, CopyAndIdenticalFollowTheValueNotItsStorage)
{
	UPropTestHolder* A = NewObject<UPropTestHolder>();
	UPropTestHolder* B = NewObject<UPropTestHolder>();
	A->PointsByPlatform.Add(EPropTestPlatform::Linux, {1, 2, TEXT("l")});
	A->PointsByPlatform.Add(EPropTestPlatform::Console, {3, 4, TEXT("c")});
	A->Loadout.Items = {TEXT("Sword")};
	A->StringValue = TEXT("Case");

	// B still holds defaults, so each of the three starts out different from A. The copy takes the
	// destination first and the source second.
	for (const TCHAR* Name : {TEXT("PointsByPlatform"), TEXT("Loadout"), TEXT("StringValue")})
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Name));
		EXPECT_FALSE(Property(Name)->Identical_InContainer(A, B));
		Property(Name)->CopyCompleteValue_InContainer(B, A);
		EXPECT_TRUE(Property(Name)->Identical_InContainer(A, B));
	}
	// Compares the members in C++ as well, so the result does not rest on the property's own
	// comparison alone.
	EXPECT_EQ(B->Loadout.Items, A->Loadout.Items);

	// Maps compare by key, whatever order the pairs were added in.
	B->PointsByPlatform.Empty();
	// A received Linux first and Console second; here the order is reversed with the same
	// contents.
	B->PointsByPlatform.Add(EPropTestPlatform::Console, {3, 4, TEXT("c")});
	B->PointsByPlatform.Add(EPropTestPlatform::Linux, {1, 2, TEXT("l")});
	EXPECT_TRUE(Property(TEXT("PointsByPlatform"))->Identical_InContainer(A, B));
	// One letter in one value is enough: "l" against "L" makes the maps differ, so the comparison
	// goes down into the struct and its string, and keeps case there too.
	B->PointsByPlatform[EPropTestPlatform::Linux].Label = TEXT("L");
	EXPECT_FALSE(Property(TEXT("PointsByPlatform"))->Identical_InContainer(A, B));

	// Strings compare with case, unlike FString's operator==.
	B->StringValue = TEXT("case");
	EXPECT_FALSE(Property(TEXT("StringValue"))->Identical_InContainer(A, B));

	// Without a second value the comparison is with a default-constructed one.
	EXPECT_TRUE(Property(TEXT("Numbers"))->Identical(&B->Numbers, nullptr));
	EXPECT_FALSE(Property(TEXT("Loadout"))->Identical(&A->Loadout, nullptr));
}

TEST_F(PropertyValueTest, ScratchValuesAreConstructedAndDestroyedWithTheirType)
{
	const FProperty* Map = Property(TEXT("PointsByPlatform"));
	// The element allocates and constructs a value of the property's type and destroys it when it
	// goes out of scope. The string added below owns heap memory, so it would leak if the map's
	// destructor did not run.
	const FDefaultConstructedPropertyElement Scratch(Map);
	auto& Value = *static_cast<TMap<EPropTestPlatform, FPropTestPoint>*>(Scratch.GetObjAddress());
	EXPECT_EQ(Value.Num(), 0);
	Value.Add(EPropTestPlatform::Linux, {1, 2, TEXT("a string that owns heap memory")});
	// The cast above is valid only if the property's size and alignment agree with the C++ map
	// type.
	EXPECT_EQ(Map->GetSize(), int32(sizeof(Value)));
	EXPECT_EQ(Map->GetMinAlignment(), int32(alignof(TMap<EPropTestPlatform, FPropTestPoint>)));
}

TEST_F(PropertyValueTest, EqualKeysHashAlike)
{
	const FMapProperty* Map = Property<FMapProperty>(TEXT("TargetsByKey"));
	FPropTestKey A{TEXT("Ability.Jump")};
	FPropTestKey B{TEXT("ABILITY.JUMP")};
	// The keys differ in case alone. If equal keys had different hashes, a map could miss an entry
	// that it holds.
	EXPECT_EQ(Map->KeyProp->GetValueTypeHash(&A), Map->KeyProp->GetValueTypeHash(&B));
	// The hash taken through the property has to equal the native one, so that lookups through
	// reflection and from C++ agree on where a key belongs.
	EXPECT_EQ(Map->KeyProp->GetValueTypeHash(&A), GetTypeHash(A));
}

TEST_F(PropertyValueTest, ObjectReferencesAreVisitedWhereverTheyAreStored)
{
	UPropTestHolder* Holder = NewObject<UPropTestHolder>();
	UPropTestTarget* Targets[6];
	for (UPropTestTarget*& Target : Targets)
	{
		Target = NewObject<UPropTestTarget>();
	}
	// Each target goes into a different kind of storage: a direct reference, a struct member, an
	// array element, a map value, a weak pointer and a script interface. The class reference makes
	// a seventh case.
	Holder->Target = Targets[0];
	Holder->Loadout.Owner = Targets[1];
	Holder->InstancedTargets = {Targets[2]};
	Holder->TargetsByKey.Add(FPropTestKey{TEXT("Key")}, Targets[3]);
	Holder->WeakTarget = Targets[4];
	Holder->Usable = Targets[5];
	Holder->ServiceClass = UPropTestService::StaticClass();

	TArray<UObject*> Seen;
	for (const FProperty* Property : TFieldRange<FProperty>(Holder->GetClass()))
	{
		// The visitor receives a reference to the pointer, so it can read or replace it. Unset
		// members are visited as null too, hence the test before adding.
		Property->VisitObjectReferences(Property->ContainerPtrToValuePtr<void>(Holder), [&Seen](UObject*& Reference, const FProperty*) {
			if (Reference)
			{
				Seen.Add(Reference);
			}
		});
	}
	for (UPropTestTarget* Target : Targets)
	{
		EXPECT_TRUE(Seen.Contains(Target));
	}
	EXPECT_TRUE(Seen.Contains(UPropTestService::StaticClass()));

	// Writes through the visitor land, also where the value is not a plain pointer.
	UPropTestTarget* Replacement = NewObject<UPropTestTarget>();
	// ServiceClass is left out because the replacement is an ordinary object and not a class.
	for (const TCHAR* Name : {TEXT("Target"), TEXT("Loadout"), TEXT("InstancedTargets"), TEXT("TargetsByKey"), TEXT("WeakTarget"), TEXT("Usable")})
	{
		const FProperty* Property = FindFProperty<FProperty>(Holder->GetClass(), FName(Name));
		Property->VisitObjectReferences(Property->ContainerPtrToValuePtr<void>(Holder), [Replacement](UObject*& Reference, const FProperty*) { Reference = Replacement; });
	}
	EXPECT_EQ(Holder->Target, Replacement);
	EXPECT_EQ(Holder->Loadout.Owner, Replacement);
	EXPECT_EQ(Holder->InstancedTargets[0], Replacement);
	// The entry is still found under its old key, since only the value was replaced.
	EXPECT_EQ(Holder->TargetsByKey.FindRef(FPropTestKey{TEXT("Key")}), Replacement);
	EXPECT_EQ(Holder->WeakTarget.Get(), Replacement);
	EXPECT_EQ(Holder->Usable.GetObject(), Replacement);
}

TEST_F(PropertyValueTest, ObjectSettersRefuseObjectsOfTheWrongClass)
{
	UPropTestHolder* Holder = NewObject<UPropTestHolder>();
	UPropTestTarget* Target = NewObject<UPropTestTarget>();
	UPropTestService* Service = NewObject<UPropTestService>();
	Holder->Target = Target;
	// A service is not a target, so the setter leaves the earlier value in place instead of
	// clearing it.
	Property<FObjectPropertyBase>(TEXT("Target"))->SetObjectPropertyValue_InContainer(Holder, Service);
	EXPECT_EQ(Holder->Target, Target);
	// For a class property the test is on the meta class: UPropTestTarget does not derive from
	// UPropTestService, so the value stays null, while the save service class below is accepted.
	Property<FObjectPropertyBase>(TEXT("ServiceClass"))->SetObjectPropertyValue_InContainer(Holder, UPropTestTarget::StaticClass());
	EXPECT_EQ(Holder->ServiceClass.Get(), nullptr);
	Property<FObjectPropertyBase>(TEXT("ServiceClass"))->SetObjectPropertyValue_InContainer(Holder, UPropTestSaveService::StaticClass());
	EXPECT_EQ(Holder->ServiceClass.Get(), UPropTestSaveService::StaticClass());
}

TEST_F(PropertyValueTest, NumericSettersSaturateInsteadOfOverflowing)
{
	UPropTestHolder* Holder = NewObject<UPropTestHolder>();
	const FNumericProperty* Int8 = Property<FNumericProperty>(TEXT("Int8Value"));
	const FNumericProperty* UInt64 = Property<FNumericProperty>(TEXT("UInt64Value"));
	const FNumericProperty* Float = Property<FNumericProperty>(TEXT("FloatValue"));
	// An int8 holds -128 to 127, so 1e9 ends at 127 and -1e9 at -128.
	Int8->SetFloatingPointPropertyValue(&Holder->Int8Value, 1e9);
	EXPECT_EQ(Holder->Int8Value, 127);
	Int8->SetFloatingPointPropertyValue(&Holder->Int8Value, -1e9);
	EXPECT_EQ(Holder->Int8Value, -128);
	// NaN has no nearest integer, so it is stored as 0.
	Int8->SetFloatingPointPropertyValue(&Holder->Int8Value, std::numeric_limits<double>::quiet_NaN());
	EXPECT_EQ(Holder->Int8Value, 0);
	// The largest uint64 is about 1.8e19, far below 1e30.
	UInt64->SetFloatingPointPropertyValue(&Holder->UInt64Value, 1e30);
	EXPECT_EQ(Holder->UInt64Value, std::numeric_limits<uint64>::max());
	// A float ends near 3.4e38. Unlike the integers, it goes to infinity and not to its largest
	// finite value.
	Float->SetFloatingPointPropertyValue(&Holder->FloatValue, 1e300);
	EXPECT_EQ(Holder->FloatValue, std::numeric_limits<float>::infinity());
	Holder->FloatValue = -1e30f;
	// Reading converts with the same care as writing: -1e30 lies below the int64 minimum of about
	// -9.2e18 and is clamped to it.
	EXPECT_EQ(Float->GetSignedIntPropertyValue(&Holder->FloatValue), std::numeric_limits<int64>::lowest());
	EXPECT_TRUE(Int8->IsInteger());
	EXPECT_TRUE(Float->IsFloatingPoint());
}

TEST_F(PropertyValueTest, SpecifierMetadataIsKeptOnTheProperty)
{
	const FProperty* Int32 = Property(TEXT("Int32Value"));
	EXPECT_EQ(Int32->GetMetaData(TEXT("Category")), FString(TEXT("Combat")));
	EXPECT_EQ(Int32->GetMetaData(TEXT("ClampMin")), FString(TEXT("0")));
	// The specifier is kept as metadata and also sets the edit flag, which the next line checks.
	EXPECT_TRUE(Int32->HasMetaData(TEXT("EditAnywhere")));
	EXPECT_TRUE(Int32->HasAnyPropertyFlags(CPF_Edit));
	EXPECT_FALSE(Int32->HasMetaData(TEXT("ClampMax")));
	// GetMetaData gives an empty string for a missing key, which looks the same as a key with an
	// empty value. HasMetaData or FindMetaData tells them apart.
	EXPECT_TRUE(Int32->GetMetaData(TEXT("ClampMax")).IsEmpty());
	EXPECT_EQ(Int32->FindMetaData(TEXT("ClampMax")), nullptr);
}
